#pragma once
// Records the default audio input into a WAV file: the sound dialog of page elements records with
// it into one fixed file that the next recording replaces. Built once by its user and kept; the
// recorder under it comes from the platform's factory. GUI thread only.

#include <QMediaRecorder>
#include <QObject>
#include <QString>

namespace Platform {
class ISoundRecorder;
}

class AudioRecorder : public QObject
{
    Q_OBJECT

public:
    explicit AudioRecorder(QObject* parent = nullptr);
    ~AudioRecorder() override;

    // Ignored while recording; otherwise deletes a file at path at once and records there next.
    void setOutputFile(const QString& path);
    // Does nothing while recording; resumes a paused recording.
    void record();
    // Ends a running or paused recording; otherwise does nothing.
    void stop();
    void pause();
    void setVolume(qreal volume);

    bool isRecording() const { return m_bRecording; }
    QString outputFile() const { return m_outputFile; }

signals:
    // The recording could not be made or has broken off; the recorder has stopped.
    void failed(const QString& reason);

private slots:
    void onMediaStatus(QMediaRecorder::Status status);
    // Ends the recording and reports why.
    void onError(QMediaRecorder::Error error);

private:
    Platform::ISoundRecorder* m_pRecorder;
    bool m_bRecording = false;
    QString m_outputFile;
};
