/*
 * Checks that Platform::windowStacking() brings a window to the front and gives it the focus,
 * which needs the xcb platform, and that the fake records such calls only while it is in scope.
 */
#include "platform/FakeWindowStacking.h"
#include "KtTestRegistry.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

// Bringing a window to the front on the X server, and the fake that tests put in its place.
class TestWindowStacking : public QObject
{
    Q_OBJECT

private slots:
    void broughtWindowTakesTheFocus();
    void fakeRecordsAndGivesBack();
};

void TestWindowStacking::broughtWindowTakesTheFocus()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QWindow behind;
    QWindow other;
    for (QWindow* window : {&behind, &other}) {
        // Both windows get the same geometry, so one covers the other completely.
        window->setGeometry(100, 100, 300, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, KtTests::kWaitMs));
    }
    // Gives the focus to the other window first; otherwise the first window might hold it already
    // and the check below would prove nothing.
    other.requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), &other);

    Platform::windowStacking().bringToFront(&behind);
    QTRY_COMPARE(QGuiApplication::focusWindow(), &behind);
    Platform::windowStacking().bringToFront(nullptr);  // nothing to bring: no crash, focus stays
    QCOMPARE(QGuiApplication::focusWindow(), &behind);
}

void TestWindowStacking::fakeRecordsAndGivesBack()
{
    QWindow window;
    {
        Platform::FakeWindowStacking fake;
        Platform::windowStacking().bringToFront(&window);
        QCOMPARE(fake.broughtToFront, (QList<QWindow*>{&window}));
    }
    // A null cast shows that the fake no longer answers once its scope has ended.
    QVERIFY(dynamic_cast<Platform::FakeWindowStacking*>(&Platform::windowStacking()) == nullptr);
}

KT_TEST(TestWindowStacking)
#include "TestWindowStacking.moc"
