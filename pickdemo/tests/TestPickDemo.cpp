// The pick-a-student demo's forms of the shared classes: unscaled sizes, the time box by index,
// the close that ends the program, the snapshot that does nothing, the roster rows without a
// number, and the launcher form.
#include "KtTestRegistry.h"

#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "ToolPickoutProgram.h"
#include "KtPhopo.h"
#include "KtPhotoManage.h"
#include "StudentRoster.h"
#include "ToolProcess.h"
#include "ToolScreen.h"
#include "Widget.h"

#include "platform/FakeSoundPlayer.h"
#include "platform/roster/FakeRosterWorkbook.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Counts the quits that the tests catch. The tests share it, so a test compares it with the value
// it read before its own step.
int s_quits = 0;
void countQuit()
{
    ++s_quits;
}

} // namespace

class TestPickDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsScaled();
    void timeBoxByIndex_data();
    void timeBoxByIndex();
    void closeEndsTheProgram();
    void snapshotDoesNothing();
    void cardNeverStartedRestsBlank();
    void rosterKeepsRowsWithoutNumber();
    void launcherOpensTheWindow();

private:
    // Lives as long as the test object, so the fake is in place before a test builds a window or
    // panel.
    Platform::FakeSoundPlayers m_sounds;
};

// Runs once before the other tests. With countQuit as the quit handler, closing a window adds to
// s_quits and the test run goes on.
void TestPickDemo::initTestCase()
{
    installPickDemo();
    ToolProcess::setQuitHandler(countQuit);
}

void TestPickDemo::nothingIsScaled()
{
    // A 4K screen would show up any scaling: the panel must still measure 200 by 400, and 200 by
    // 100 after on_setting_slot.
    ToolScreen::Override screen(QRect(0, 0, 3840, 2160));
    KtChosePeople window(PickVariant::Demo);
    QVERIFY(!window.floatButton());
    QCOMPARE(window.settingsPanel()->size(), QSize(200, 400));
    window.settingsPanel()->on_setting_slot();
    QCOMPARE(window.settingsPanel()->size(), QSize(200, 100));
    QCOMPARE(window.resultView()->cards().at(0)->size(), QSize(270, 270));
    // The card size depends on the number of cards, not on the screen: 270 for one card, 180 for
    // two.
    window.resultView()->setCardCount(2);
    QCOMPARE(window.resultView()->cards().at(0)->size(), QSize(180, 180));
    QCOMPARE(window.resultView()->cards().at(0)->numberFont().pointSize(), 80);
    QVERIFY(!window.settingsPanel()->startButton->icon().isNull());
}

void TestPickDemo::timeBoxByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("autoTime");
    // The expected time is the seconds of the text in milliseconds: "05s" gives 5000 and "60s"
    // gives 60000.
    QTest::newRow("first") << 0 << "05s" << 5000;
    QTest::newRow("last") << 4 << "60s" << 60000;
}

void TestPickDemo::timeBoxByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, autoTime);
    KtChosePeopleSetting panel(PickVariant::Demo);
    // The box takes no typed text, so choosing an index is the way to set the time.
    QVERIFY(!panel.autoTimeBox->isEditable());
    // The program folder's sound, not a fixed Windows path.
    QCOMPARE(panel.presetMusicPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Data/ToolsResource/chosePeople.wav"));
    panel.autoTimeBox->setCurrentIndex(index);
    QCOMPARE(panel.autoTimeBox->currentText(), text);
    QCOMPARE(panel.currentSetting().autoTime, autoTime);
}

void TestPickDemo::closeEndsTheProgram()
{
    KtChosePeople window(PickVariant::Demo);
    window.show();
    window.settingsPanel()->on_start_slot();
    // Read just before the close, so the check asks for exactly one more quit whatever ran
    // earlier.
    const int quits = s_quits;
    window.settingsPanel()->on_close_slot();
    QCOMPARE(s_quits, quits + 1);
    QVERIFY(!window.isVisible());
}

void TestPickDemo::snapshotDoesNothing()
{
    KtPhotoManage view(PickVariant::Demo);
    // The spy must be connected before the slot is called, or a signal sent during the call would
    // be missed.
    QSignalSpy shots(&view, &KtPhotoManage::on_screenshot_signal);
    view.on_screenshotBtn_slot();
    QCOMPARE(shots.size(), 0);
}

void TestPickDemo::cardNeverStartedRestsBlank()
{
    KtPhopo card(PickVariant::Demo);
    // Stops a card that was never started: it must cope without a running selection and show an
    // empty text.
    card.on_stopSelect_slot();
    QCOMPARE(card.shownText(), QString());
}

void TestPickDemo::rosterKeepsRowsWithoutNumber()
{
    KtChosePeopleSetting panel(PickVariant::Demo);
    Platform::FakeRosterWorkbook reader;
    QStringList told;
    panel.setTeller([&](const QString& text) { told.append(text); });
    // Stands in for the file dialog. It names a file only when the panel passes a single space as
    // the folder; with another folder the choice is empty and the roster checks below fail.
    panel.setFileChooser([](const QString&, const QString& folder, const QString&) {
        return folder == QLatin1String(" ") ? QStringLiteral("class.xlsx") : QString();
    });
    panel.setRosterReader(&reader);
    // Ada has no number and is kept under key 0, while Bo keeps 3, so the keys are 0 and 3.
    reader.rows = {{"Name", "StudentNo", "GroupNo", "Picture"}, {"Ada", "", "1", ""}, {"Bo", 3, "1", ""}};
    panel.on_excleBtn_slot();
    QVERIFY(panel.excelRadio->isChecked());
    QCOMPARE(studentRoster().students().keys(), (QList<int>{0, 3}));
    // A refused header leaves the chosen source as it is; any reader failure has the driver message.
    reader.rows = {{"name"}};
    panel.on_excleBtn_slot();
    QCOMPARE(told.last(), QStringLiteral("表格格式不满足要求，导入失败！"));
    QVERIFY(panel.excelRadio->isChecked());
    reader.failure = QStringLiteral("Could not read the workbook 'class.xlsx': it is broken.");
    panel.on_excleBtn_slot();
    QCOMPARE(told.last(), QStringLiteral("Excel driver is not available!"));
    // Unlike a refused header, a reader failure moves the choice back to the range. The roster
    // still holds the two students of the first import.
    QVERIFY(panel.rangeRadio->isChecked());
    QCOMPARE(studentRoster().size(), 2);
}

void TestPickDemo::launcherOpensTheWindow()
{
    Widget form;
    QCOMPARE(form.size(), QSize(650, 500));
    form.show();
    // click() runs the connected slot before it returns, so the result can be checked at once
    // without an event loop.
    form.findChild<QToolButton*>()->click();
    QVERIFY(!form.isVisible());
    QVERIFY(form.chosePeople() && form.chosePeople()->isVisible());
}

KT_TEST(TestPickDemo)
#include "TestPickDemo.moc"
