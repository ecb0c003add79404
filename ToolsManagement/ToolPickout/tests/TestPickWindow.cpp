// The pick-a-student window: its first place, the panel's requests, shrinking to the floating
// button and back, the board's show and hide around the button, and the picture for the board.
#include "KtTestRegistry.h"
#include "KtTestSockets.h"

#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "KtPhopo.h"
#include "KtPhotoManage.h"
#include "ToolPictureHandOver.h"
#include "ToolProcess.h"
#include "ToolScreen.h"
#include "buoyButton.h"

#include <QDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class TestPickWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstPosition_data();
    void firstPosition();
    void panelRequests();
    void shrinkAndComeBack_data();
    void shrinkAndComeBack();
    void boardShowAndHide();
    void pictureGoesToTheBoardsTempFolder();
};

void TestPickWindow::initTestCase()
{
    // The windows' links go to a port nobody listens on, not to a board at the board's own port.
    ToolProcess::setLinkPort(KtTests::freeTcpPort());
}

void TestPickWindow::firstPosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QPoint(722, 340);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QPoint(1444, 680);
    QTest::newRow("smaller screen: no factor") << QRect(0, 0, 1280, 720) << QPoint(402, 160);
}

void TestPickWindow::firstPosition()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, position);
    ToolScreen::Override override(screen);
    KtChosePeople window;
    window.placeOnCursorScreen();
    QCOMPARE(window.pos(), position);
}

void TestPickWindow::panelRequests()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtChosePeople window;
    window.show();
    window.on_sendSettingParameter_slot(ChangeNumber, 3);
    const QList<KtPhopo*>& cards = window.resultView()->cards();
    QCOMPARE(cards.at(3)->isVisible(), true);
    QCOMPARE(cards.at(2)->isVisible(), false);
    // A manual draw through the panel, stopped by the panel's stop request.
    window.settingsPanel()->manualRadio->setChecked(true);
    window.settingsPanel()->on_start_slot();
    QVERIFY(cards.at(0)->running());
    window.on_sendSettingParameter_slot(StopSelect, -1);
    QVERIFY(!cards.at(0)->running());
    window.on_sendSettingParameter_slot(SetToolVisible, 0);
    QVERIFY(!window.isVisible());
    window.on_sendSettingParameter_slot(SettingParameter(9), 1);  // unknown kinds are ignored
    QVERIFY(!window.isVisible());
}

void TestPickWindow::shrinkAndComeBack_data()
{
    QTest::addColumn<QPoint>("dropped");
    QTest::addColumn<QPoint>("expected");  // -1: the available edge minus the window's extent
    QTest::newRow("in the middle") << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("past the right and bottom edges") << QPoint(1900, 1000) << QPoint(-1, -1);
    QTest::newRow("past the left and top edges") << QPoint(-30, -20) << QPoint(-30, -20);
}

void TestPickWindow::shrinkAndComeBack()
{
    QFETCH(QPoint, dropped);
    QFETCH(QPoint, expected);
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080), 96, QRect(0, 0, 1920, 1040));
    KtChosePeople window;
    window.move(500, 300);
    window.show();
    window.on_sendSettingParameter_slot(HideToBuoy, -1);
    QVERIFY(!window.isVisible());
    QVERIFY(window.floatButton()->isVisible());
    QCOMPARE(window.floatButton()->pos(), QPoint(500, 300));
    window.floatButton()->move(dropped);
    emit window.floatButton()->on_buoyshow_signal();
    QVERIFY(window.isVisible());
    QVERIFY(!window.floatButton()->isVisible());
    const QPoint want(expected.x() == -1 ? 1920 - window.width() : expected.x(),
                      expected.y() == -1 ? 1040 - window.height() : expected.y());
    QCOMPARE(window.pos(), want);
}

void TestPickWindow::boardShowAndHide()
{
    KtChosePeople window;
    // Show without an earlier hide: the window.
    window.onReceivePacket_Slot("1;");
    QVERIFY(window.isVisible());
    window.on_buoyhide_slot();
    window.onReceivePacket_Slot("2;");
    QVERIFY(!window.floatButton()->isVisible());
    QVERIFY(!window.isVisible());
    // The button was on screen: it comes back, not the window.
    window.onReceivePacket_Slot("1;");
    QVERIFY(window.floatButton()->isVisible());
    QVERIFY(!window.isVisible());
}

void TestPickWindow::pictureGoesToTheBoardsTempFolder()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    QVERIFY(ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2")));
    KtChosePeople window;
    window.show();
    const QDir temp(ToolProcess::boardDataFolder() + QLatin1String(ToolPictureHandOver::kTempFolder));
    const QStringList before = temp.entryList({QStringLiteral("*.png")});
    window.resultView()->on_screenshotBtn_slot();
    const QStringList after = temp.entryList({QStringLiteral("*.png")});
    QCOMPARE(after.size(), before.size() + 1);
    QString name;
    for (const QString& file : after)
        if (!before.contains(file))
            name = file;
    const QImage picture(temp.filePath(name));
    const QWidget* view = window.resultView();
    QCOMPARE(picture.size(), QSize(view->width() - 1, view->height() - 42));
}

KT_TEST(TestPickWindow)
#include "TestPickWindow.moc"
