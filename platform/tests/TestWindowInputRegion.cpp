/*
 * Sets the region of a window that takes input and reads it back through
 * Platform::windowInputRegion(). Two tests need the xcb platform, where the answer comes from the
 * X server, and skip elsewhere; the third swaps in the fake for a scope and runs on any platform.
 */
#include "platform/FakeWindowInputRegion.h"
#include "KtTestRegistry.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

// A window's input region as the X server holds it, and the fake that tests put in its place.
class TestWindowInputRegion : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this first and then runs serverHoldsTheRegion once for each row.
    void serverHoldsTheRegion_data();
    void serverHoldsTheRegion();
    void setBeforeTheWindowIsShown();
    void fakeRecordsAndGivesBack();
};

void TestWindowInputRegion::serverHoldsTheRegion_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::newRow("one rectangle (a toolbar)") << QRegion(20, 80, 60, 40);
    QTest::newRow("two apart (toolbar and popup)") << (QRegion(0, 0, 50, 50) + QRegion(200, 100, 80, 30));
    // An empty region is a value of its own, not a request for the default: it must read back as
    // empty, not as the whole window.
    QTest::newRow("empty: everything passes") << QRegion();
}

void TestWindowInputRegion::serverHoldsTheRegion()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QFETCH(QRegion, region);
    QWindow window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    // Regions are in the window's own coordinates, so the whole starts at 0, 0 although the window
    // is placed at 100, 100.
    const QRegion whole(0, 0, 300, 200);
    QCOMPARE(Platform::windowInputRegion().region(&window), whole);

    Platform::windowInputRegion().setRegion(&window, region);
    QCOMPARE(Platform::windowInputRegion().region(&window), region);
    Platform::windowInputRegion().setWhole(&window);
    QCOMPARE(Platform::windowInputRegion().region(&window), whole);
}

void TestWindowInputRegion::setBeforeTheWindowIsShown()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QWindow window;
    window.setGeometry(100, 100, 300, 200);
    QCOMPARE(Platform::windowInputRegion().region(&window), QRegion());  // no native window yet
    const QRegion corner(0, 0, 40, 40);
    // Set while the window has never been shown; the region must outlast the showing and not fall
    // back to the whole 300 by 200.
    Platform::windowInputRegion().setRegion(&window, corner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    QCOMPARE(Platform::windowInputRegion().region(&window), corner);
    Platform::windowInputRegion().setRegion(nullptr, corner);  // nothing to shape: no crash
}

void TestWindowInputRegion::fakeRecordsAndGivesBack()
{
    QWindow window;
    window.resize(300, 200);
    {
        Platform::FakeWindowInputRegion fake;
        Platform::windowInputRegion().setRegion(&window, QRegion(1, 2, 3, 4));
        QCOMPARE(Platform::windowInputRegion().region(&window), QRegion(1, 2, 3, 4));
        Platform::windowInputRegion().setWhole(&window);
        // The fake derives the whole from the window's size, so the window need not be shown.
        QCOMPARE(Platform::windowInputRegion().region(&window), QRegion(0, 0, 300, 200));
    }
    // The fake's scope has ended, so the cast must fail: another implementation answers again.
    QVERIFY(dynamic_cast<Platform::FakeWindowInputRegion*>(&Platform::windowInputRegion()) == nullptr);
}

KT_TEST(TestWindowInputRegion)
#include "TestWindowInputRegion.moc"
