// The settings panel of pick-a-student: the start request with its defaults, the checks before a
// start, the range boxes' input, manual start and stop, the roster import through a fake reader,
// the sound choice, folding, and the close button during a draw.
#include "KtTestRegistry.h"

#include "KtChosePeopleSetting.h"
#include "PickingSound.h"
#include "StudentRoster.h"
#include "ToolProcess.h"
#include "ToolScreen.h"

#include "platform/FakeSoundPlayer.h"
#include "platform/roster/FakeRosterWorkbook.h"
#include "ToolPickoutProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Counts quits for the whole run and is not set back between tests, so a test takes the value
// before its step and compares with that plus one.
int s_quits = 0;
void countQuit()
{
    ++s_quits;
}

using Rows = QList<QList<QVariant>>;

// The header row the import accepts, in this spelling, letter case and number of columns;
// rosterImport_data varies each of them to get a refusal.
const QList<QVariant> kHeader = {"Name", "StudentNo", "GroupNo", "Picture"};

// A panel whose messages and file dialogs are recorded and answered by the test.
struct Panel
{
    // The body runs after all members are built, so the lambdas and the reader's address can point
    // at members declared below panel. They hold this object's address, so a Panel must stay where
    // it was made and not be copied.
    explicit Panel(PickVariant variant = PickVariant::Tool)
        : panel(variant)
    {
        panel.setTeller([this](const QString& text) { told.append(text); });
        // Answers at once with the test's file name instead of opening a dialog, and keeps the
        // folder and filter it was asked with, one entry per dialog. The number of entries
        // therefore tells how often the user would have been asked.
        panel.setFileChooser([this](const QString&, const QString& folder, const QString& filter) {
            folders.append(folder);
            filters.append(filter);
            return chosen;
        });
        panel.setRosterReader(&reader);
    }

    KtChosePeopleSetting panel;
    QStringList told;
    QStringList folders;
    QStringList filters;
    // Empty until a test sets it, which stands for a cancelled dialog.
    QString chosen;
    Platform::FakeRosterWorkbook reader;
};

} // namespace

// The slots call the panel's own slots directly instead of clicking, so each step ends before the
// next check. The roster is shared by all tests and emptied by init(); the sound players and the
// screen size belong to the test object and last for all of them.
class TestPickSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultAutomaticStart();
    void checksBeforeAStart_data();
    void checksBeforeAStart();
    void rangeBoxesTakeThreeDigits();
    void manualStartAndStop();
    void numberChoiceIsSentAtOnce();
    void refilledPoolKeepsThePanelRunning();
    void rosterImport_data();
    void rosterImport();
    void loadedRosterNeedsNoDialog();
    void soundChoice();
    void folding_data();
    void folding();
    void closeDuringADraw();

private:
    Platform::FakeSoundPlayers m_sounds;
    QTemporaryDir m_dir;
    // Fixes the screen size, so the panel's measures don't depend on the monitor of the machine
    // running the tests.
    ToolScreen::Override m_screen{QRect(0, 0, 1920, 1080)};
};

void TestPickSetting::initTestCase()
{
    installToolPickout();
    // Replaces the real quit by a counter, so that closing the panel can be checked while the test
    // program runs on.
    ToolProcess::setQuitHandler(countQuit);
    // The preset sound beside the test program, as the program finds it beside itself.
    QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/Data/ToolsResource"));
    // Four bytes are enough because the fake players only note the path and decode nothing. The
    // file is flushed and closed when the object goes out of scope.
    QFile sound(QCoreApplication::applicationDirPath() + QStringLiteral("/Data/ToolsResource/chosePeople.wav"));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.write("RIFF");
}

void TestPickSetting::init()
{
    // A header without students replaces the roster by an empty one. Qt Test calls init() before
    // each data row too, so no row sees the students of the row before.
    QVERIFY(studentRoster().import({kHeader}));
}

void TestPickSetting::defaultAutomaticStart()
{
    Panel p;
    QSignalSpy starts(&p.panel, &KtChosePeopleSetting::on_start_signal);
    p.panel.on_start_slot();
    QCOMPARE(starts.size(), 1);
    const auto setting = starts.first().at(0).value<S_ChoseSetting>();
    QCOMPARE(setting.isRepeat, false);
    QCOMPARE(setting.isAuto, true);
    // The time box counts in seconds and the request in milliseconds: 5 becomes 5000.
    QCOMPARE(setting.autoTime, 5000);
    QCOMPARE(setting.number, 1);
    QCOMPARE(setting.isExcel, false);
    QCOMPARE(setting.rangeStart, 1);
    QCOMPARE(setting.rangeEnd, 40);
    QCOMPARE(setting.isPresetMusic, true);
    // An automatic draw can't be stopped by the button, so it stays disabled until the reset; a
    // manual draw keeps it enabled as the stop button.
    QVERIFY(!p.panel.startButton->isEnabled());
    QVERIFY(!p.panel.settingArea->isEnabled());
    QCOMPARE(p.panel.rangeStartEdit->styleSheet(), QStringLiteral("color:gray;"));
    QVERIFY(p.panel.resetTimer->isActive());
    QCOMPARE(p.panel.resetTimer->interval(), 5000);
    QCOMPARE(m_sounds.last()->played.last(), p.panel.presetMusicPath());
    QVERIFY(p.panel.presetMusicPath().endsWith(QStringLiteral("/Data/ToolsResource/chosePeople.wav")));
    // The timer's end is idle again; the sound stops 200 ms later.
    p.panel.on_reset_slot();
    QVERIFY(p.panel.startButton->isEnabled());
    QCOMPARE(p.panel.rangeStartEdit->styleSheet(), QStringLiteral("color:black;"));
    // Must be checked before the event loop runs again, since the delayed stop needs the loop; the
    // QTRY_VERIFY after it runs the loop and waits for the silence.
    QVERIFY(p.panel.sound->playing());
    QTRY_VERIFY(!p.panel.sound->playing());
}

void TestPickSetting::checksBeforeAStart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("roster");
    // An empty message means that the start must go through. In rows with a message autoTime is
    // not looked at, so its 0 is only a filler.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("autoTime");
    QTest::newRow("7 to 7 is one number") << "7" << "7" << "5" << false << "" << 5000;
    QTest::newRow("start after end") << "9" << "8" << "5" << false << "自订范围起始区间有误，请检查..." << 0;
    QTest::newRow("empty start") << "" << "40" << "5" << false << "自订范围不可为空！" << 0;
    QTest::newRow("empty end") << "1" << "" << "5" << false << "自订范围不可为空！" << 0;
    // With the roster chosen the range boxes don't count, so even two empty ones don't hold up the
    // start.
    QTest::newRow("empty box with the roster chosen") << "" << "" << "5" << true << "" << 5000;
    QTest::newRow("time 1 is a second") << "1" << "40" << "1" << false << "" << 1000;
    QTest::newRow("no time") << "1" << "40" << "" << false << "自动挑人时间不能为空！" << 0;
}

void TestPickSetting::checksBeforeAStart()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, time);
    QFETCH(bool, roster);
    QFETCH(QString, message);
    QFETCH(int, autoTime);
    Panel p;
    QSignalSpy starts(&p.panel, &KtChosePeopleSetting::on_start_signal);
    p.panel.rangeStartEdit->setText(first);
    p.panel.rangeEndEdit->setText(last);
    p.panel.autoTimeBox->setEditText(time);
    p.panel.manualRadio->setChecked(true);  // the time is checked in manual mode too
    // Only the radio button is set. Going through on_excleRadio_slot would ask for a file here,
    // because init() left the roster empty.
    if (roster)
        p.panel.excelRadio->setChecked(true);
    p.panel.on_start_slot();
    // Compares the whole list, so a second message for the same mistake would fail as well.
    QCOMPARE(p.told, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(starts.size(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(starts.first().at(0).value<S_ChoseSetting>().autoTime, autoTime);
        if (roster)
            QCOMPARE(starts.first().at(0).value<S_ChoseSetting>().rangeEnd, 0);  // an empty roster
    } else {
        // A refused start must leave the panel idle, so that the user can correct the boxes and
        // try again.
        QVERIFY(p.panel.startButton->isEnabled());
        QVERIFY(p.panel.settingArea->isEnabled());
    }
}

void TestPickSetting::rangeBoxesTakeThreeDigits()
{
    Panel p;
    // Removes the default 40, as typed digits would otherwise be added to it.
    p.panel.rangeEndEdit->clear();
    // Real key events pass the box's input check, which setText() would skip. A leading 0 is
    // refused and the box stays empty.
    QTest::keyClicks(p.panel.rangeEndEdit, QStringLiteral("0"));
    QCOMPARE(p.panel.rangeEndEdit->text(), QString());
    // The first three digits fill the box and the fourth is dropped: 9990 leaves 999.
    QTest::keyClicks(p.panel.rangeEndEdit, QStringLiteral("9990"));
    QCOMPARE(p.panel.rangeEndEdit->text(), QStringLiteral("999"));
}

void TestPickSetting::manualStartAndStop()
{
    Panel p;
    QSignalSpy requests(&p.panel, &KtChosePeopleSetting::on_sendSettingParameter_signal);
    p.panel.manualRadio->setChecked(true);
    p.panel.on_start_slot();
    // The button's whatsThis text shows which of its two meanings is current: the same slot starts
    // a draw at "start" and ends it at "stop".
    QCOMPARE(p.panel.startButton->whatsThis(), QStringLiteral("stop"));
    QVERIFY(p.panel.startButton->isEnabled());
    // No timer ends a manual draw; only the second call of the slot does.
    QVERIFY(!p.panel.resetTimer->isActive());
    p.panel.on_start_slot();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().at(0).value<SettingParameter>(), StopSelect);
    QCOMPARE(requests.first().at(1).toInt(), -1);
    QCOMPARE(p.panel.startButton->whatsThis(), QStringLiteral("start"));
    QVERIFY(p.panel.settingArea->isEnabled());
}

void TestPickSetting::numberChoiceIsSentAtOnce()
{
    Panel p;
    QSignalSpy requests(&p.panel, &KtChosePeopleSetting::on_sendSettingParameter_signal);
    // Choosing the current entry again still sends a request, hence two requests below. The index
    // travels unchanged: 3 arrives as 3.
    p.panel.on_setNumber_slot(0);  // also the choice it has
    p.panel.on_setNumber_slot(3);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).at(0).value<SettingParameter>(), ChangeNumber);
    QCOMPARE(requests.at(1).at(1).toInt(), 3);
}

void TestPickSetting::refilledPoolKeepsThePanelRunning()
{
    Panel p;
    p.panel.on_start_slot();
    // With false the panel stays in its running state and its timer goes on with the same 5000 ms;
    // only true ends the draw and frees the button.
    p.panel.stopSelect(false);
    QVERIFY(!p.panel.startButton->isEnabled());
    QVERIFY(p.panel.resetTimer->isActive());
    QCOMPARE(p.panel.resetTimer->interval(), 5000);
    p.panel.stopSelect(true);
    QVERIFY(p.panel.startButton->isEnabled());
    QVERIFY(!p.panel.resetTimer->isActive());
}

void TestPickSetting::rosterImport_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Rows>("rows");
    // failure is what the fake reader reports and message what the panel must tell. excel says
    // whether the roster stays chosen, and size is the roster's size afterwards, where 1 means
    // that the earlier student was kept.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("excel");
    QTest::addColumn<int>("size");
    const QList<QVariant> ada = {"Ada", 2001, "1", "ada.png"};
    const QList<QVariant> bo = {"Bo", 2002, "2", "bo.png"};
    QTest::newRow("a roster numbered 2001 on") << "class.xlsx" << Rows{kHeader, ada, bo} << "" << "" << true << 2;
    QTest::newRow("lower-case header") << "class.xlsx" << Rows{{"name", "StudentNo", "GroupNo", "Picture"}, ada}
                                       << "" << "表格格式不满足要求，导入失败！" << false << 1;
    QTest::newRow("five columns") << "class.xls" << Rows{kHeader + QList<QVariant>{"Seat"}, ada} << ""
                                  << "表格格式不满足要求，导入失败！" << false << 1;
    // The panel passes on the reader's own text and adds that the roster was not changed.
    QTest::newRow("unreadable workbook") << "class.xls" << Rows{} << "Could not read the workbook 'class.xls': it is broken."
                                         << "Could not read the workbook 'class.xls': it is broken. The roster was not changed."
                                         << false << 1;
    // No rows and no failure is no error to tell, yet nothing is imported and the choice goes back
    // to the range.
    QTest::newRow("nothing read") << "class.xlsx" << Rows{} << "" << "" << false << 1;
    // Unlike no rows at all, a lone header is a valid roster: it replaces the earlier student and
    // leaves the roster empty but chosen.
    QTest::newRow("header only") << "class.xlsx" << Rows{kHeader} << "" << "" << true << 0;
    QTest::newRow("dialog cancelled") << "" << Rows{kHeader, ada} << "" << "" << false << 1;
}

void TestPickSetting::rosterImport()
{
    QFETCH(QString, chosen);
    QFETCH(Rows, rows);
    QFETCH(QString, failure);
    QFETCH(QString, message);
    QFETCH(bool, excel);
    QFETCH(int, size);
    // One known student beforehand makes a refused import visible: Cy must still be there, and not
    // Ada.
    QVERIFY(studentRoster().import({kHeader, {"Cy", 7, "3", ""}}));
    Panel p;
    p.chosen = chosen;
    p.reader.rows = rows;
    p.reader.failure = failure;
    // Chosen before the import, so that falling back to the range is a change the test can see.
    p.panel.excelRadio->setChecked(true);
    p.panel.on_excleBtn_slot();
    QCOMPARE(p.folders.first(), QCoreApplication::applicationDirPath() + QStringLiteral("/Data/ToolsResource/"));
    QCOMPARE(p.filters.first(), QStringLiteral("excel(*.xls *.xlsx)"));
    QCOMPARE(p.told, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(p.panel.excelRadio->isChecked(), excel);
    QCOMPARE(p.panel.rangeRadio->isChecked(), !excel);
    QCOMPARE(studentRoster().size(), size);
    if (excel) {
        const S_ChoseSetting setting = p.panel.currentSetting();
        // The range counts places in the roster, not student numbers: Ada 2001 and Bo 2002 give 1
        // to 2. The header alone gives 1 to 0, an empty range.
        QCOMPARE(setting.rangeStart, 1);
        QCOMPARE(setting.rangeEnd, size);
    } else if (size == 1) {
        // Places start at 1, so at(1) is the first student.
        QCOMPARE(studentRoster().at(1)->name, QStringLiteral("Cy"));
    }
}

void TestPickSetting::loadedRosterNeedsNoDialog()
{
    Panel p;
    p.chosen = QStringLiteral("class.xlsx");
    p.reader.rows = {kHeader, {"Ada", 1, "1", ""}};
    p.panel.on_excleRadio_slot();
    // The roster is empty, so choosing it asks for a file and reads it. The second choice below
    // finds Ada loaded and the count stays at 1.
    QCOMPARE(p.reader.asked.size(), 1);
    p.panel.rangeRadio->setChecked(true);
    p.panel.on_excleRadio_slot();
    QCOMPARE(p.reader.asked.size(), 1);
    QVERIFY(p.panel.excelRadio->isChecked());
    // Cancelling the "..." dialog chooses the range; the roster stays.
    p.chosen.clear();
    // The button asks even though a roster is loaded, unlike the radio button.
    p.panel.on_excleBtn_slot();
    QVERIFY(p.panel.rangeRadio->isChecked());
    QCOMPARE(studentRoster().size(), 1);
}

void TestPickSetting::soundChoice()
{
    Panel p;
    const QString custom = m_dir.filePath(QStringLiteral("drum.wav"));
    QFile file(custom);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();
    // Cancelled: the preset sound stays chosen, and the next click asks again.
    p.panel.customMusicRadio->setChecked(true);
    p.panel.on_musicRadio_slot();
    QVERIFY(p.panel.presetMusicRadio->isChecked());
    QCOMPARE(p.filters.last(), QStringLiteral("excel(*.mp3 *.wav *.wma)"));
    p.chosen = custom;
    p.panel.on_musicRadio_slot();
    // Two dialogs so far, the cancelled one and this one; a cancelled choice is not remembered.
    QCOMPARE(p.filters.size(), 2);
    QVERIFY(p.panel.customMusicRadio->isChecked());
    p.panel.on_start_slot();
    QCOMPARE(m_sounds.last()->played.last(), custom);
    // The sound loops until the draw ends.
    m_sounds.last()->finish();
    // finish() ends the fake's playback, and the panel must then play the file again. The check
    // waits because the restart may need the event loop.
    QTRY_COMPARE(m_sounds.last()->played.size(), 2);
    p.panel.on_preMusicRadio_slot();
    p.panel.on_musicRadio_slot();
    QCOMPARE(p.filters.size(), 2);  // chosen before: no dialog
}

void TestPickSetting::folding_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("folded");
    QTest::addColumn<QSize>("unfolded");
    // Sizes grow with the screen: 3840 is twice 1920, so 200 x 100 becomes 400 x 200.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(200, 100) << QSize(200, 400);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(400, 200) << QSize(400, 800);
}

void TestPickSetting::folding()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, folded);
    QFETCH(QSize, unfolded);
    // Set before the panel is built, because its size is checked right after construction.
    ToolScreen::Override override(screen);
    Panel p;
    QCOMPARE(p.panel.size(), unfolded);
    p.panel.on_setting_slot();
    QCOMPARE(p.panel.size(), folded);
    // The panel is never shown here, so isVisible() would be false in both states; isHidden()
    // tells whether the area itself was hidden.
    QVERIFY(p.panel.settingArea->isHidden());
    p.panel.on_setting_slot();
    QCOMPARE(p.panel.size(), unfolded);
}

void TestPickSetting::closeDuringADraw()
{
    Panel p;
    QSignalSpy requests(&p.panel, &KtChosePeopleSetting::on_sendSettingParameter_signal);
    p.panel.on_start_slot();
    const int quits = s_quits;
    p.panel.on_close_slot();
    QVERIFY(p.panel.startButton->isEnabled());
    // Closing sends a single request, CloseTool, without a StopSelect before it, although a draw
    // is running.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().at(0).value<SettingParameter>(), CloseTool);
    QCOMPARE(s_quits, quits + 1);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
KT_TEST(TestPickSetting)
#include "TestPickSetting.moc"
