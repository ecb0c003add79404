#pragma once
// The floating dialog in which the teacher gives a board element a sound: an audio file chosen
// with a file dialog, or a recording of up to one minute made on the spot, each of which can be
// previewed. "Attach Sound" hands the file to the frame, "Cancel" asks it to take the element's
// sound away. A child of the board, built by a frame's first sound command and reused; nothing is
// reset when it is shown again.

#include "frames/KtFloatingDialogPanel.h"

#include <QMediaPlayer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class AudioRecorder;
class KtPushButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Platform {
class ISoundPlayer;
}

class KtElementSoundPropertyWidget : public KtFloatingDialogPanel
{
    Q_OBJECT

public:
    explicit KtElementSoundPropertyWidget(QWidget* parent);
    ~KtElementSoundPropertyWidget() override;

    // The entries of the device list; fullNames gets each device's full name at the same position.
    QStringList listAudioDevices(QStringList& fullNames);
    // Where every recording goes (the next one replaces it).
    static QString recordingPath();

    KtPushButton* recordButton() const { return m_pRecordButton; }
    KtPushButton* browseButton() const { return m_pBrowseButton; }
    KtPushButton* attachButton() const { return m_pAttachButton; }
    KtPushButton* cancelButton() const { return m_pCancelButton; }
    KtPushButton* previewButton() const { return m_pPreviewButton; }
    KtPushButton* closeButton() const { return m_pCloseButton; }
    QLineEdit* fileField() const { return m_pFileEdit; }
    QComboBox* deviceList() const { return m_pDeviceList; }
    QLabel* timeLabel() const { return m_pTimeLabel; }
    bool isRecording() const { return m_bRecording; }
    bool isRecorded() const { return m_bRecorded; }
    QString soundPath() const { return m_soundPath; }

signals:
    void sgInsertSoundFile(QString path);
    void sgCancelSoundFile();

protected:
    // The sound file the teacher picks; nullopt when the chooser was cancelled.
    virtual std::optional<QString> chooseSoundFile();

public slots:
    void onClose();
    void onFileBrowserDialog();
    void onCancel();
    void onRecord();
    void onAttachObject();
    void onPreviewPlay();
    // One second of recording has passed.
    void onUpdateTime();
    void onMediaState(QMediaPlayer::State state);

private:
    void buildControls();
    KtPushButton* makeButton(const QString& text, bool fixedHeight = true);
    void endRecording();
    // The recorder failed, or a recording left no sound: nothing recorded is attached.
    void recordingFailed(const QString& reason);
    void setPreviewControlsEnabled(bool enabled);

    KtPushButton* m_pCloseButton = nullptr;
    KtPushButton* m_pRecordButton = nullptr;
    KtPushButton* m_pBrowseButton = nullptr;
    KtPushButton* m_pAttachButton = nullptr;
    KtPushButton* m_pCancelButton = nullptr;
    KtPushButton* m_pPreviewButton = nullptr;
    QLineEdit* m_pFileEdit = nullptr;
    QComboBox* m_pDeviceList = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    Platform::ISoundPlayer* m_pPlayer = nullptr;
    AudioRecorder* m_pRecorder = nullptr;
    bool m_bRecorded = false;
    bool m_bRecording = false;
    bool m_bPreviewing = false;
    bool m_bPlayerPlaying = false;
    QString m_soundPath;
    QTimer m_secondTimer;
    int m_nSeconds = 0;
};
