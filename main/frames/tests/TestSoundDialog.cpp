// The sound dialog over a fake recorder, player and device list: what each sequence of presses
// leaves enabled, shown and handed to the frame, and what it asks of the recorder.

#include "KtTestRegistry.h"
#include "frames/KtElementSoundPropertyWidget.h"
#include "testsupport/MainWindowFixtures.h"
#include "utils/tests/DesignScreen.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeSoundPlayer.h"
#include "platform/FakeSoundRecorder.h"
#include "platform/Folders.h"

#include "KtGuiWidget/KtPushButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A sound dialog whose file chooser picks the test's file.
class AnsweredSoundDialog : public KtElementSoundPropertyWidget
{
public:
    using KtElementSoundPropertyWidget::KtElementSoundPropertyWidget;
    // Set by SoundWorld to the path of its song.mp3; states() expects the same path when a chosen
    // file is attached.
    QString answer;

protected:
    // Returns at once instead of opening a modal chooser, which would hold up the test until
    // somebody answered it.
    std::optional<QString> chooseSoundFile() override { return answer; }
};

// Surrounds the dialog with fakes and a temporary data folder, and turns step names into presses
// and button states into one string, so a test row can describe a whole session as text.
struct SoundWorld
{
    SoundWorld()
        : design(QRect(0, 0, 1920, 1080))
        , folders(dir.path())
        , dialog(&board)
    {
        QFile file(dir.filePath(QStringLiteral("song.mp3")));
        if (file.open(QIODevice::WriteOnly))
            file.write("ID3");
        dialog.answer = file.fileName();
        // The dialog's recorder, made with it, records a few bytes.
        recorders.last()->recorded = "RIFF sound";
        board.show();
        dialog.show();
    }
    // "b" browse, "r" record, "a" attach, "c" cancel, "p" preview, "d" device list; upper case when
    // enabled.
    QString enabled() const
    {
        QString state;
        // The letters keep this order in the result. "bRacpd", for example, means that just the
        // record button can be pressed, as during a recording.
        const std::pair<QChar, QWidget*> controls[] = {
            {'b', dialog.browseButton()}, {'r', dialog.recordButton()}, {'a', dialog.attachButton()},
            {'c', dialog.cancelButton()}, {'p', dialog.previewButton()}, {'d', dialog.deviceList()}};
        for (const auto& [letter, control] : controls)
            state += control->isEnabled() ? letter.toUpper() : letter;
        return state;
    }
    // click() does nothing on a disabled button, so such a step passes without effect. The ticks
    // call the dialog's slot directly and need no real time. QFAIL marks the test as failed but
    // returns from run() alone, so later steps still execute.
    void run(const QString& step)
    {
        if (step == "record") dialog.recordButton()->click();
        else if (step == "tick") dialog.onUpdateTime();
        else if (step == "minute") for (int i = 0; i < 60; ++i) dialog.onUpdateTime();
        else if (step == "close") dialog.closeButton()->click();
        else if (step == "cancel") dialog.cancelButton()->click();
        else if (step == "file") dialog.browseButton()->click();
        else if (step == "attach") dialog.attachButton()->click();
        else if (step == "preview") dialog.previewButton()->click();
        else if (step == "show") dialog.show();
        else if (step == "played") players.last()->finish();
        else QFAIL(qPrintable("unknown step " + step));
    }

    // The order matters: the folder override needs the directory's path, and the fakes and the
    // parent widget must exist before the dialog, which makes its recorder while it is
    // constructed. Destruction runs in reverse, so the dialog goes first.
    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    Platform::FakeSoundPlayers players;
    Platform::FakeSoundRecorders recorders;
    Platform::FakeAudioInputDevices devices{QList<Platform::AudioInputDevice>{{"Microphone (USB Audio)", "USB Audio"}}};
    QWidget board;
    AnsweredSoundDialog dialog;
};

} // namespace

class TestSoundDialog : public QObject
{
    Q_OBJECT

private slots:
    void states_data();
    void states();
    void recordingGoesToTheDataFolder();
    void withoutADeviceNothingRecords();
    void aFailedRecordingIsNotAttached_data();
    void aFailedRecordingIsNotAttached();
    void preview();
};

// Each row gives the presses and what they must leave behind. The "enabled" column is in the form
// built by SoundWorld::enabled().
void TestSoundDialog::states_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("recordText");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("attached");  // "file", "recording", "" (nothing emitted)
    QTest::addColumn<bool>("visible");
    // With neither a file nor a recording there is nothing to attach or preview, hence the small a
    // and p.
    QTest::newRow("fresh") << QStringList{} << "Start Record" << "00:00" << "BRaCpD" << "" << true;
    QTest::newRow("recording") << QStringList{"record", "tick", "tick"} << "Stop Record" << "00:02" << "bRacpd" << "" << true;
    QTest::newRow("ended by the button") << QStringList{"record", "tick", "record"} << "Start Record" << "00:01"
                                         << "BRACPD" << "" << true;
    // Sixty ticks reach 01:00 and end the recording without a press. Attach and preview open up,
    // but browse, cancel and the device list stay disabled, unlike after a stop by the button.
    QTest::newRow("the one-minute limit") << QStringList{"record", "minute"} << "Start Record" << "01:00" << "bRAcPd"
                                          << "" << true;
    // The counter starts anew with the second recording: one tick gives 00:01, not 01:01.
    QTest::newRow("after the limit a new recording counts from 00:01")
        << QStringList{"record", "minute", "record", "tick"} << "Stop Record" << "00:01" << "bRacpd" << "" << true;
    // Closing ends the recording but keeps it: shown again, the dialog offers it for attaching and
    // still reads 00:01.
    QTest::newRow("closed while recording, shown again")
        << QStringList{"record", "tick", "close", "show"} << "Start Record" << "00:01" << "BRACPD" << "" << true;
    QTest::newRow("a file chosen") << QStringList{"file"} << "Start Record" << "00:00" << "BRACPD" << "" << true;
    // The later source wins, here and in the next row. Attaching hides the dialog and disables the
    // attach button, while preview stays enabled. No tick runs, so the time remains 00:00.
    QTest::newRow("a file after a recording attaches the file")
        << QStringList{"record", "record", "file", "attach"} << "Start Record" << "00:00" << "BRaCPD" << "file" << false;
    QTest::newRow("a recording after a file attaches the recording")
        << QStringList{"file", "record", "record", "attach"} << "Start Record" << "00:00" << "BRaCPD" << "recording"
        << false;
}

void TestSoundDialog::states()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, recordText);
    QFETCH(QString, time);
    QFETCH(QString, enabled);
    QFETCH(QString, attached);
    QFETCH(bool, visible);
    SoundWorld w;
    // The spy listens before the first step, so a signal sent too early or twice breaks the count.
    QSignalSpy inserted(&w.dialog, &KtElementSoundPropertyWidget::sgInsertSoundFile);
    for (const QString& step : steps)
        w.run(step);
    QCOMPARE(w.dialog.recordButton()->text(), recordText);
    QCOMPARE(w.dialog.timeLabel()->text(), time);
    QCOMPARE(w.enabled(), enabled);
    QCOMPARE(w.dialog.isVisible(), visible);
    // An empty "attached" means that the steps must not hand any file to the frame.
    if (attached.isEmpty()) {
        QCOMPARE(inserted.count(), 0);
    } else {
        QCOMPARE(inserted.count(), 1);
        // A recording has one fixed path, so the row needs to name just the kind of source.
        const QString expected = attached == "file" ? w.dialog.answer : KtElementSoundPropertyWidget::recordingPath();
        QCOMPARE(inserted.first().first().toString(), expected);
        QVERIFY(w.dialog.fileField()->text().isEmpty());
    }
    // The recorder records exactly while the dialog says so: whatever ended a recording stopped it.
    QCOMPARE(w.recorders.last()->current == QMediaRecorder::RecordingState, w.dialog.isRecording());
}

// Checks what the recorder is asked to do, then cancels in the middle of the recording, which has
// to stop the recorder and hide the dialog.
void TestSoundDialog::recordingGoesToTheDataFolder()
{
    SoundWorld w;
    const QString path = Platform::dataLocation() + QStringLiteral("/temp_record_sound.wav");
    QCOMPARE(KtElementSoundPropertyWidget::recordingPath(), path);
    // The list shows the short name, while the full device name is kept as the item's data.
    QCOMPARE(w.dialog.deviceList()->itemText(0), QStringLiteral("USB Audio"));
    QCOMPARE(w.dialog.deviceList()->itemData(0).toString(), QStringLiteral("Microphone (USB Audio)"));
    w.run("record");
    QCOMPARE(w.recorders.last()->output, QUrl::fromLocalFile(path));
    QCOMPARE(w.recorders.last()->container, QStringLiteral("wav"));
    QSignalSpy cancelled(&w.dialog, &KtElementSoundPropertyWidget::sgCancelSoundFile);
    QVERIFY(!w.dialog.cancelButton()->isEnabled());
    w.dialog.onCancel();  // the button waits for the recording's end; the slot itself ends it
    QCOMPARE(cancelled.count(), 1);
    // Comparing the complete list of calls also rules out a second start or stop.
    QCOMPARE(w.recorders.last()->calls, (QStringList{"record", "stop"}));
    QVERIFY(!w.dialog.isVisible());
}

void TestSoundDialog::aFailedRecordingIsNotAttached_data()
{
    QTest::addColumn<bool>("reportsError");
    QTest::newRow("the recorder reports an error") << true;
    QTest::newRow("the recorder writes nothing") << false;
}

// A recording can fail with an error while it runs or by leaving no data. Either way there must be
// one message, no file and nothing handed to the frame.
void TestSoundDialog::aFailedRecordingIsNotAttached()
{
    QFETCH(bool, reportsError);
    SoundWorld w;
    // Takes away the bytes the constructor supplied, so the fake recorder has nothing to write.
    w.recorders.last()->recorded.clear();
    w.run("record");
    // The answer has to be ready before the failure, since a modal message box would otherwise
    // wait for a user.
    MessageBoxAnswers answers({QMessageBox::Ok});
    QSignalSpy inserted(&w.dialog, &KtElementSoundPropertyWidget::sgInsertSoundFile);
    if (reportsError) {
        w.recorders.last()->fail(QMediaRecorder::ResourceError, "The microphone is in use");
        QCOMPARE(w.dialog.recordButton()->text(), QStringLiteral("Start Record"));
        QVERIFY(!w.dialog.isRecording());
    } else {
        // This second press stops the recording. No error is reported here, so the missing data
        // has to be noticed by the dialog itself.
        w.run("record");
        w.dialog.attachButton()->click();
    }
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("The sound could not be recorded."));
    QCOMPARE(answers.modalFlags, QList<bool>{true});
    // After an error the attach button may be enabled or not; the test accepts both, but a press
    // must not emit the file.
    if (reportsError && w.dialog.attachButton()->isEnabled())
        w.dialog.attachButton()->click();
    QCOMPARE(inserted.count(), 0);
    QVERIFY(!QFileInfo::exists(KtElementSoundPropertyWidget::recordingPath()));
}

// Builds its own surroundings because SoundWorld comes with one microphone, and this case needs an
// empty device list.
void TestSoundDialog::withoutADeviceNothingRecords()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    Platform::FakeSoundRecorders recorders;
    Platform::FakeSoundPlayers players;
    Platform::FakeAudioInputDevices none;
    QWidget board;
    KtElementSoundPropertyWidget dialog(&board);
    QCOMPARE(dialog.deviceList()->count(), 0);
    dialog.recordButton()->click();
    QVERIFY(!dialog.isRecording());
    // The dialog made its recorder all the same; the press must not have reached it.
    QVERIFY(recorders.last()->calls.isEmpty());
}

void TestSoundDialog::preview()
{
    SoundWorld w;
    w.run("file");
    w.run("preview");
    QCOMPARE(w.players.last()->played, QStringList{w.dialog.answer});
    QCOMPARE(w.dialog.previewButton()->text(), QStringLiteral("Stop"));
    // During playback the preview button stays enabled, now as "Stop", and so does the device
    // list; the other four controls are locked.
    QCOMPARE(w.enabled(), QStringLiteral("bracPD"));
    // Played to its end, the buttons come back by themselves.
    w.run("played");
    // The player's end alone restores the caption and the buttons; no second press on preview is
    // made.
    QCOMPARE(w.dialog.previewButton()->text(), QStringLiteral("Preview"));
    QCOMPARE(w.enabled(), QStringLiteral("BRACPD"));
}

KT_TEST(TestSoundDialog)
#include "TestSoundDialog.moc"
