// The About box and the desktop logo at the screens they size themselves from, and where the
// controller places the logo.

#include "ServerWindowWorld.h"

#include "hotkey/gui/AboutWidget.h"
#include "hotkey/gui/DesktopLogoWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestRegistry.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// Checks the sizes, texts and window flags of two windows whose measurements depend on the primary
// screen. Each data function lists screens with the expected measurements, and its test puts the
// screen override in place before it builds the window, since the sizes are checked without any
// later resize. The box is also shown and closed by a click, while the logo is examined hidden, as
// its controller made it.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void aboutBox_data();
    void aboutBox();
    void desktopLogo_data();
    void desktopLogo();
};

void TestAboutBox::aboutBox_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("icon");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(600, 268) << 20;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << QSize(1200, 536) << 40;
    // Width and height scale apart: 2560 / 1920 widens the box from 600 to 800, while the height
    // stays 268. The icon follows the width, 20 * 4 / 3 = 26.67, cut to 26.
    QTest::newRow("2560 x 1080: wider than 16:9") << QSize(2560, 1080) << QSize(800, 268) << 26;
}

void TestAboutBox::aboutBox()
{
    QFETCH(QSize, screen);
    QFETCH(int, icon);
    const ToolScreen::Override override(QRect(QPoint(0, 0), screen));
    AboutWidget about;
    QTEST(about.size(), "box");
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    // The children are looked up by object name, so renaming one in the widget breaks this test.
    QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Sprel Pro Server V2.0.1.57"));
    auto* close = about.findChild<QToolButton*>("titleCloseButton");
    QCOMPARE(close->iconSize(), QSize(icon, icon));
    QCOMPARE(about.findChild<QLabel*>("titleLabel")->text(), QStringLiteral("About"));
    QVERIFY(!about.findChild<QLabel*>("lblLogo")->pixmap(Qt::ReturnByValue).isNull());

    // The title bar (title, stretch, spacing, close) is the first row; OK ends the box.
    QCOMPARE(about.layout()->itemAt(0)->layout()->indexOf(close), 3);
    about.show();
    QTest::mouseClick(about.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(about.isHidden(), 10000);
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestAboutBox::desktopLogo_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("logo");
    QTest::addColumn<QPoint>("place");
    // x = width - 1 - logo width - 10 f, y = 20 f at 96 DPI.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(480, 96) << QPoint(1429, 20);
    // With f = 2, x = 3840 - 1 - 960 - 20 = 2859 and y = 40.
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << QSize(960, 192) << QPoint(2859, 40);
}

void TestAboutBox::desktopLogo()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, logo);
    // Comes before the controller, so that the screen is set when the logo is placed and the
    // test's folders outlast the controller.
    ServerWindowWorld world(screen);
    const MainSettingsWidget controller;
    DesktopLogoWidget* window = controller.desktopLogo();
    QVERIFY(window);
    QVERIFY(window->isHidden());
    QCOMPARE(window->findChild<QLabel*>("lblLogo")->pixmap(Qt::ReturnByValue).size(), logo);
    QTEST(window->pos(), "place");
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

KT_TEST(TestAboutBox)
#include "TestAboutBox.moc"
