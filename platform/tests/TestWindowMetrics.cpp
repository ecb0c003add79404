#include "platform/FakeWindowMetrics.h"
#include "KtTestRegistry.h"

#include <QWindow>
#include <QtTest>

// The caption height: the Linux answer without a frame, and the fake that tests put in its place.
class TestWindowMetrics : public QObject
{
    Q_OBJECT

private slots:
    void linuxAnswersWithoutAFrame();
    void fakeTakesThePlaceAndGivesItBack();
};

void TestWindowMetrics::linuxAnswersWithoutAFrame()
{
    QCOMPARE(Platform::windowMetrics().captionHeight(nullptr), 0);
    QWindow window;
    window.resize(200, 100);
    QCOMPARE(Platform::windowMetrics().captionHeight(&window), 0);  // not shown: no frame yet
    window.showFullScreen();
    QCOMPARE(Platform::windowMetrics().captionHeight(&window), 0);
    // Under a window manager a framed window reports its title bar; never a negative height.
    window.showNormal();
    QVERIFY(Platform::windowMetrics().captionHeight(&window) >= 0);
}

void TestWindowMetrics::fakeTakesThePlaceAndGivesItBack()
{
    QWindow window;
    {
        Platform::FakeWindowMetrics fake(23);
        QCOMPARE(Platform::windowMetrics().captionHeight(&window), 23);
        QCOMPARE(fake.asked, (QList<const QWindow*>{&window}));
    }
    QCOMPARE(Platform::windowMetrics().captionHeight(nullptr), 0);
}

KT_TEST(TestWindowMetrics)
#include "TestWindowMetrics.moc"
