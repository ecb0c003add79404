// The pick-a-student window: its first place, the panel's requests, shrinking to the floating
// button and back, the board's show and hide around the button, and the picture for the board.
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestSockets.h"

#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "KtPhopo.h"
#include "KtPhotoManage.h"
#include "ToolPictureHandOver.h"
#include "ToolProcess.h"
#include "ToolScreen.h"
#include "ToolStartup.h"
#include "platform/Folders.h"
#include "buoyButton.h"
#include "ToolPickoutProgram.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QStyleOptionButton>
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
    void firstStartInEnglishWithItsDefaultsShown();
};

void TestPickWindow::initTestCase()
{
    installToolPickout();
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
    const QDir temp(ToolProcess::boardCacheFolder() + QLatin1String(ToolPictureHandOver::kTempFolder));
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

namespace {

// The indicator of a check box or radio button as it is painted now.
QImage indicatorOf(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect box = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                            : QStyle::SE_CheckBoxIndicator, &option, button);
    return button->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
}

// How much darker the darkest pixel of one indicator is than the same pixel of the other.
int darkestDifference(const QImage& marked, const QImage& plain)
{
    int most = 0;
    for (int y = 0; y < qMin(marked.height(), plain.height()); ++y)
        for (int x = 0; x < qMin(marked.width(), plain.width()); ++x)
            most = qMax(most, qGray(plain.pixel(x, y)) - qGray(marked.pixel(x, y)));
    return most;
}

} // namespace

// Started under English (1033) the program loads its English translation from the program folder
// as every tool program does, so none of its own (Chinese) texts show; the panel's first choices
// are automatic picking, the custom range and the preset sound, each marked so that it can be seen
// on the dark panel.
void TestPickWindow::firstStartInEnglishWithItsDefaultsShown()
{
    // The tool programs' own folder, where the build ships the translations.
    Platform::setProgramFolder(KtTests::programDir());
    const auto restoreFolder = qScopeGuard([] { Platform::setProgramFolder(QString()); });
    QTranslator translator;
    const ToolStartup::TranslationLoad load =
        ToolStartup::installTranslation(translator, kToolPickoutTranslation, QStringLiteral("1033"));
    QVERIFY2(load.loaded, qPrintable(load.file));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtChosePeople window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    KtChosePeopleSetting* panel = window.settingsPanel();

    QStringList texts;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    for (const QString& text : qAsConst(texts))
        QVERIFY2(!text.contains(chinese), qPrintable(text));
    QCOMPARE(panel->autoRadio->text(), QStringLiteral("Auto"));
    QCOMPARE(panel->rangeRadio->text(), QStringLiteral("Custom range"));
    QCOMPARE(panel->repeatCheck->text(), QStringLiteral("Repeat picks"));

    const QList<QAbstractButton*> chosen{panel->autoRadio, panel->rangeRadio, panel->presetMusicRadio};
    const QList<QAbstractButton*> others{panel->manualRadio, panel->excelRadio, panel->customMusicRadio};
    for (int i = 0; i < chosen.size(); ++i) {
        QVERIFY(chosen[i]->isChecked());
        QVERIFY(!others[i]->isChecked());
        const int contrast = darkestDifference(indicatorOf(chosen[i]), indicatorOf(others[i]));
        QVERIFY2(contrast >= 100, qPrintable(QStringLiteral("'%1' shows its mark only %2 grey levels darker")
                                                 .arg(chosen[i]->text()).arg(contrast)));
    }
    QVERIFY(!panel->repeatCheck->isChecked());
    const QImage unchecked = indicatorOf(panel->repeatCheck);
    panel->repeatCheck->setChecked(true);
    QVERIFY(darkestDifference(indicatorOf(panel->repeatCheck), unchecked) >= 100);
}

KT_TEST(TestPickWindow)
#include "TestPickWindow.moc"
