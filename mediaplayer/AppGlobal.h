#pragma once
// The media player's start options, set once by the start-up from the command line and read by
// the window: the file to open and whether it plays at once. One object for the whole run.

#include <QObject>
#include <QString>

class AppGlobal : public QObject
{
    Q_OBJECT

public:
    static AppGlobal* instance();

    QString mediaPath() const { return m_mediaPath; }
    void setMediaPath(const QString& path) { m_mediaPath = path; }
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool on) { m_autoStart = on; }

    // The MIME type of a file by its suffix, the suite's own table ("" for a suffix it lacks).
    static QString mimeTypeFromFileName(const QString& fileName);

private:
    AppGlobal() = default;

    QString m_mediaPath;
    bool m_autoStart = false;
};
