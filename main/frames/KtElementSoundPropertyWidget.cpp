/*
 * Builds the sound dialog and runs recording, file choice and preview over a few shared flags and
 * buttons. m_soundPath is what Preview plays, while m_bRecorded decides whether Attach Sound sends
 * that path or the text of the file field. onRecord starts a take, and a second press, the
 * sixtieth timer tick, a recorder failure or closing the dialog ends it. The player's state signal
 * ends a preview, so the buttons come back when the sound runs out by itself. Buttons are disabled
 * during a take and during a preview to keep the two from overlapping.
 */
#include "frames/KtElementSoundPropertyWidget.h"

#include "frames/FramesLog.h"
#include "core/ProgramFlags.h"
#include "service/AudioRecorder.h"
#include "utils/ScreenScale.h"

#include "platform/AudioInputDevices.h"
#include "platform/Folders.h"
#include "platform/SoundPlayer.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtDialogFolder.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace {

double soundFactor() { return double(getScreenScaleFactor()); }
// Sizes only grow: with a factor of 1.5 the design width 600 becomes 900, with 0.8 it stays 600.
int soundScaled(int value) { return KtFloatingDialogPanel::scaledAbove1(value, soundFactor()); }

// The values are matched to Look's fields by position, so swapping the two integers in Look would
// exchange radius and extension without a compile error.
KtFloatingDialogPanel::Look soundLook()
{
    // The strip follows the screen's height; the corners keep their design radius.
    return {double(getScreenHeightFactor()), 10, 3};
}

// The parent owns the label. Going through QIcon renders the SVG at the wanted side instead of
// stretching a finished bitmap.
QLabel* pictureLabel(const QString& path, int side, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QIcon(path).pixmap(QSize(side, side)));
    return label;
}

// Meant for 0 to 59 seconds: 7 gives "00:07" and 12 gives "00:12". onUpdateTime writes the full
// minute itself, since 60 would come out here as "00:60".
QString timeText(int seconds)
{
    return seconds > 9 ? QStringLiteral("00:%1").arg(seconds) : QStringLiteral("00:0%1").arg(seconds);
}

} // namespace

// The controls have to exist before the device list is filled, and the player before its state
// signal is connected. The timer only gets its interval here; onRecord starts it.
KtElementSoundPropertyWidget::KtElementSoundPropertyWidget(QWidget* parent)
    : KtFloatingDialogPanel(soundLook(), parent)
{
    setStyleSheet(QStringLiteral("color:white;"));
    buildControls();
    m_secondTimer.setInterval(1000);
    connect(&m_secondTimer, &QTimer::timeout, this, &KtElementSoundPropertyWidget::onUpdateTime);
    m_pPlayer = Platform::soundPlayers().create(this);
    m_pRecorder = new AudioRecorder(this);
    connect(m_pRecorder, &AudioRecorder::failed, this, &KtElementSoundPropertyWidget::recordingFailed);
    QStringList full;
    // Both lists grow in step, so entry i carries the full name of the same device as its item
    // data. value(i) gives an empty string for a missing name where at(i) would fail.
    const QStringList entries = listAudioDevices(full);
    for (int i = 0; i < entries.size(); ++i)
        m_pDeviceList->addItem(entries.at(i), full.value(i));
    if (!entries.isEmpty())
        m_pDeviceList->setCurrentIndex(0);
    connect(m_pPlayer, &Platform::ISoundPlayer::stateChanged, this, &KtElementSoundPropertyWidget::onMediaState);
    resize(soundScaled(600), soundScaled(295));
}

KtElementSoundPropertyWidget::~KtElementSoundPropertyWidget() = default;

// The name is fixed, so whoever gets this path through sgInsertSoundFile has to use the file
// before the next recording starts.
QString KtElementSoundPropertyWidget::recordingPath()
{
    return Platform::cacheLocation() + QStringLiteral("/temp_record_sound.wav");
}

// The black text overrides the white that the constructor's style sheet passes down to child
// widgets.
KtPushButton* KtElementSoundPropertyWidget::makeButton(const QString& text, bool fixedHeight)
{
    auto* button = new KtPushButton(text, this);
    button->setStyleSheet(QStringLiteral("color:black;"));
    if (fixedHeight)
        button->setFixedHeight(28);
    return button;
}

// Buttons start as children of the dialog; those in a group box are moved to it when their row
// joins the box's layout. Preview and Attach Sound start disabled because there is no sound yet.
void KtElementSoundPropertyWidget::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(soundScaled(10), soundScaled(5), soundScaled(10), soundScaled(10));
    layout->setSpacing(soundScaled(8));

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, soundScaled(5));
    top->addStretch();
    m_pCloseButton = new KtPushButton(this);
    m_pCloseButton->setStyleSheet(QStringLiteral("background-color: transparent; border: none"));
    m_pCloseButton->setIcon(QIcon(QIcon(QStringLiteral(":/svg/images/svg/close.svg")).pixmap(QSize(soundScaled(20), soundScaled(20)))));
    m_pCloseButton->setIconSize(QSize(soundScaled(20), soundScaled(20)));
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &KtElementSoundPropertyWidget::onClose);
    top->addWidget(m_pCloseButton);
    layout->addLayout(top);

    auto* fromFile = new QGroupBox(tr("From file"), this);
    auto* fileRow = new QHBoxLayout(fromFile);
    fileRow->addWidget(pictureLabel(QStringLiteral(":/svg/images/svg/itemframe/browserfile.svg"), soundScaled(31), fromFile));
    m_pFileEdit = new QLineEdit(fromFile);
    m_pFileEdit->setStyleSheet(QStringLiteral("color:black;"));
    m_pFileEdit->setFixedWidth(soundScaled(400));
    // The user cannot type here; onFileBrowserDialog writes the path after finding the file on
    // disk.
    m_pFileEdit->setEnabled(false);
    fileRow->addWidget(m_pFileEdit);
    m_pBrowseButton = makeButton(tr("Browse") + QStringLiteral("..."));
    connect(m_pBrowseButton, &QAbstractButton::clicked, this, &KtElementSoundPropertyWidget::onFileBrowserDialog);
    fileRow->addWidget(m_pBrowseButton);
    fileRow->addStretch();
    layout->addWidget(fromFile);

    auto* record = new QGroupBox(tr("Record sound dip"), this);
    auto* recordRow = new QHBoxLayout(record);
    recordRow->setContentsMargins(soundScaled(5), soundScaled(5), soundScaled(5), soundScaled(5));
    recordRow->setSpacing(0);
    recordRow->addWidget(pictureLabel(QStringLiteral(":/svg/images/svg/itemframe/soundrecord.svg"), soundScaled(48), record));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(soundScaled(3), soundScaled(3), soundScaled(3), soundScaled(3));
    column->setSpacing(soundScaled(4));
    auto* timeRow = new QHBoxLayout;
    timeRow->setContentsMargins(0, 0, 0, 0);
    timeRow->addWidget(new QLabel(tr("Current recording Length") + QStringLiteral(":       "), record));
    m_pTimeLabel = new QLabel(QStringLiteral("00:00"), record);
    timeRow->addWidget(m_pTimeLabel);
    timeRow->addStretch(2);
    m_pPreviewButton = makeButton(tr("Preview"));
    m_pPreviewButton->setContentsMargins(0, 0, 0, 0);
    m_pPreviewButton->setEnabled(false);
    connect(m_pPreviewButton, &QAbstractButton::clicked, this, &KtElementSoundPropertyWidget::onPreviewPlay);
    timeRow->addWidget(m_pPreviewButton);
    m_pRecordButton = makeButton(tr("Start Record"));
    m_pRecordButton->setContentsMargins(0, 0, 0, 0);
    connect(m_pRecordButton, &QAbstractButton::clicked, this, &KtElementSoundPropertyWidget::onRecord);
    timeRow->addWidget(m_pRecordButton);
    column->addLayout(timeRow);
    column->addWidget(new QLabel(tr("Audio Devices"), record));
    m_pDeviceList = new QComboBox(record);
    m_pDeviceList->setStyleSheet(QStringLiteral("color:black;"));
    m_pDeviceList->setFixedWidth(soundScaled(450));
    column->addWidget(m_pDeviceList);
    column->addWidget(new QLabel(tr("Note:Recordings cannot be longer than 01:00"), record));
    column->addStretch();
    recordRow->addLayout(column);
    recordRow->addStretch();
    layout->addWidget(record);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    m_pAttachButton = makeButton(tr("Attach Sound"));
    m_pAttachButton->setEnabled(false);
    connect(m_pAttachButton, &QAbstractButton::clicked, this, &KtElementSoundPropertyWidget::onAttachObject);
    bottom->addWidget(m_pAttachButton);
    m_pCancelButton = makeButton(tr("Cancel"));
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &KtElementSoundPropertyWidget::onCancel);
    bottom->addWidget(m_pCancelButton);
    layout->addLayout(bottom);
}

// Appends to fullNames without clearing it, so the positions match the returned entries only when
// the caller passes an empty list.
QStringList KtElementSoundPropertyWidget::listAudioDevices(QStringList& fullNames)
{
    QStringList entries;
    for (const Platform::AudioInputDevice& device : Platform::audioInputDevices().list()) {
        fullNames.append(device.fullName);
        entries.append(device.entryText);
        qCDebug(lcFrames) << "matched string:" << device.entryText;
    }
    return entries;
}

// ---- recording ------------------------------------------------------------------------------

void KtElementSoundPropertyWidget::endRecording()
{
    // Ends a take and gives back the controls that onRecord locked. m_bRecorded is left as it is,
    // so the take stays the sound to attach. The count returns to 0 for the next take, while the
    // label keeps the length reached.
    m_secondTimer.stop();
    m_pRecorder->stop();
    m_bRecording = false;
    m_nSeconds = 0;
    m_pRecordButton->setText(tr("Start Record"));
    for (QWidget* control : {static_cast<QWidget*>(m_pAttachButton), static_cast<QWidget*>(m_pBrowseButton),
                             static_cast<QWidget*>(m_pPreviewButton), static_cast<QWidget*>(m_pCancelButton),
                             static_cast<QWidget*>(m_pDeviceList)})
        control->setEnabled(true);
}

void KtElementSoundPropertyWidget::onRecord()
{
    // Without a device nothing starts. The list is disabled during a take, so the choice cannot
    // change and the press that ends the take still gets past this test.
    if (m_pDeviceList->currentText().isEmpty()) {
        qCDebug(lcFrames) << "Invalid Input Audio Device...";
        return;
    }
    if (m_bRecording) {
        endRecording();
        return;
    }
    m_secondTimer.start();
    m_bRecording = true;
    m_soundPath = recordingPath();
    // Whatever could replace m_soundPath, play the unfinished file or attach it is locked until
    // the take ends. The record button stays usable because it is now the stop button.
    for (QWidget* control : {static_cast<QWidget*>(m_pAttachButton), static_cast<QWidget*>(m_pBrowseButton),
                             static_cast<QWidget*>(m_pPreviewButton), static_cast<QWidget*>(m_pCancelButton),
                             static_cast<QWidget*>(m_pDeviceList)})
        control->setEnabled(false);
    // Set at the start, not on success: recordingFailed takes it back, and onAttachObject also
    // checks the size of the file.
    m_bRecorded = true;
    // The recorder records from the default input; the list only has to hold a device.
    m_pRecorder->setOutputFile(m_soundPath);
    m_pRecorder->record();
    m_pRecordButton->setText(tr("Stop Record"));
}

void KtElementSoundPropertyWidget::recordingFailed(const QString& reason)
{
    qCWarning(lcFrames).noquote() << "The sound could not be recorded into" << m_soundPath << ":" << reason;
    // onAttachObject also comes here after a take has ended, when there is nothing left to stop.
    if (m_bRecording)
        endRecording();
    m_bRecorded = false;
    // Has to follow endRecording, which enables Attach Sound unconditionally. With m_bRecorded
    // false, only a path in the file field is left to attach.
    m_pAttachButton->setEnabled(!m_pFileEdit->text().trimmed().isEmpty());
    const ModalDialogScope modal;
    KtMsgBox::showMsg(tr("The sound could not be recorded."), KtMsgBox::OkOnly, KtMsgBox::tr("Sprel Pro"));
}

void KtElementSoundPropertyWidget::onUpdateTime()
{
    ++m_nSeconds;
    // The 59th tick shows "00:59"; the 60th brings the count to 60, shows the full minute and ends
    // the take. m_bRecorded stays true, so that minute can be attached.
    if (m_nSeconds > 59) {
        m_pTimeLabel->setText(QStringLiteral("01:00"));
        m_pRecorder->stop();
        m_nSeconds = 0;
        m_secondTimer.stop();
        m_bRecording = false;
        m_pRecordButton->setText(tr("Start Record"));
        // Browse, Cancel and the device list come back with the next recording ended by hand.
        m_pAttachButton->setEnabled(true);
        m_pPreviewButton->setEnabled(true);
        return;
    }
    m_pTimeLabel->setText(timeText(m_nSeconds));
}

// ---- file and preview -----------------------------------------------------------------------

std::optional<QString> KtElementSoundPropertyWidget::chooseSoundFile()
{
    QFileDialog dialog(nullptr, QString(), KtDialogFolder::start(), QString());
    dialog.setNameFilter(QStringLiteral("*.mp3 *.wma *.wav"));
    // A cancelled dialog and an accepted one without a file both give nullopt; the folder is
    // remembered only for a real choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    KtDialogFolder::remember(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

void KtElementSoundPropertyWidget::onFileBrowserDialog()
{
    m_pPlayer->stop();
    std::optional<QString> chosen;
    {
        // The scope ends with the inner block, before the result is handled. Clearing m_bRecorded
        // makes the file field, not the last take, the source for onAttachObject.
        ModalDialogScope modal;
        m_bRecorded = false;
        chosen = chooseSoundFile();
    }
    if (chosen) {
        // The chooser's default mode also accepts a typed name with no file behind it, so
        // existence is checked before the field and m_soundPath take the path together.
        if (!QFileInfo::exists(*chosen)) {
            qCWarning(lcFrames) << "file not exist";
        } else {
            m_pFileEdit->setText(*chosen);
            m_pAttachButton->setEnabled(true);
            m_pPreviewButton->setEnabled(true);
            m_soundPath = *chosen;
        }
    }
    m_pAttachButton->setEnabled(true);
}

void KtElementSoundPropertyWidget::setPreviewControlsEnabled(bool enabled)
{
    // The preview button is left out because it is the stop button while the sound plays.
    for (QWidget* control : {static_cast<QWidget*>(m_pBrowseButton), static_cast<QWidget*>(m_pRecordButton),
                             static_cast<QWidget*>(m_pAttachButton), static_cast<QWidget*>(m_pCancelButton)})
        control->setEnabled(enabled);
}

void KtElementSoundPropertyWidget::onPreviewPlay()
{
    // A second press ends the preview. onMediaState makes the same resets when the player reports
    // a stop; both may run for one stop and leave the same state.
    if (m_bPreviewing) {
        m_pPlayer->stop();
        m_bPreviewing = false;
        m_pPreviewButton->setText(tr("Preview"));
        setPreviewControlsEnabled(true);
        return;
    }
    // Set before play() so that a stop reported by the player finds a preview to close.
    m_bPreviewing = true;
    // A sound that is gone plays nothing; the next press then ends the preview.
    if (!QFileInfo::exists(m_soundPath) || !m_pPlayer->play(m_soundPath))
        return;
    m_pPreviewButton->setText(tr("Stop"));
    setPreviewControlsEnabled(false);
}

void KtElementSoundPropertyWidget::onMediaState(QMediaPlayer::State state)
{
    // Paused counts as ended, just like stopped: a state other than playing gives the controls
    // back. The caption changes only if a preview was open.
    m_bPlayerPlaying = state == QMediaPlayer::PlayingState;
    if (state == QMediaPlayer::PlayingState)
        return;
    setPreviewControlsEnabled(true);
    if (m_bPreviewing) {
        m_bPreviewing = false;
        m_pPreviewButton->setText(tr("Preview"));
    }
}

// ---- ending ---------------------------------------------------------------------------------

void KtElementSoundPropertyWidget::onAttachObject()
{
    if (m_bPlayerPlaying)
        m_pPlayer->stop();
    // QFileInfo gives size 0 for a missing file as well as an empty one, so both count as a failed
    // take: the message appears, the dialog stays open and nothing is emitted.
    if (m_bRecorded && QFileInfo(m_soundPath).size() <= 0) {
        recordingFailed(QStringLiteral("the recording left no sound in the file"));
        return;
    }
    // A take wins over the field. If a file is chosen and a take is made afterwards, the take is
    // sent although the field still shows the file; choosing a file again clears m_bRecorded and
    // the field counts once more.
    const QString path = m_bRecorded ? m_soundPath : m_pFileEdit->text().trimmed();
    emit sgInsertSoundFile(path);
    m_pFileEdit->clear();
    m_pAttachButton->setEnabled(false);
    m_pRecordButton->setEnabled(true);
    hide();
}

void KtElementSoundPropertyWidget::onCancel()
{
    // A running take is ended first, so that recorder and timer do not go on behind a hidden
    // dialog.
    if (m_bRecording)
        endRecording();
    hide();
    emit sgCancelSoundFile();
}

void KtElementSoundPropertyWidget::onClose()
{
    if (m_bRecording)
        endRecording();
    // Closing drops the take, so a later Attach Sound reads the file field. No signal goes out,
    // which is the difference from onCancel.
    m_bRecorded = false;
    hide();
}
