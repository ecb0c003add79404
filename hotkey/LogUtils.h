#pragma once
// The writer of the device server's log: appends one time-stamped line per event to the file the
// event names, keeping that file open between lines. Lives on the log thread once MyLog has
// started it; only that thread touches the file from then on.
//
// A file is kept below a size cap, as logs on Linux are: a line that would take it past the cap
// first moves it to "<name>.1" (replacing the one there) and starts the file anew, so a flood of
// reports costs at most twice the cap on disk and the latest lines are always there.

#include <QEvent>
#include <QObject>
#include <QString>

#include <memory>

class QFile;

// One line on its way from MyLog::write to the writer.
class NewMsgComingEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(3222);

    NewMsgComingEvent(QString message, QString fileName)
        : QEvent(kType), message(std::move(message)), fileName(std::move(fileName)) {}

    const QString message;
    const QString fileName;   // the log file at the moment of the write
};

class LogUtils : public QObject
{
    Q_OBJECT

public:
    LogUtils();
    ~LogUtils() override;   // closes the file

    bool event(QEvent* event) override;

    // Makes `fileName` the open file unless it is already: creates its folder, opens it for
    // appending. True when the file is open. A file that cannot be opened is warned about once and
    // not tried again until a line names another file; its lines are dropped.
    bool openFile(const QString& fileName);
    // "hh:mm:ss.zzz " (local time, 24 hours), the message and "\n", in UTF-8, flushed at once.
    void writeLine(const QString& message, const QString& fileName);
    void closeFile();

    static constexpr qint64 kDefaultMaxFileSize = 1024 * 1024;
    // The cap in bytes of one file; tests set a small one. Set before the first line.
    void setMaxFileSize(qint64 bytes) { m_maxFileSize = bytes; }
    // Where a full file goes: "<name>.1".
    static QString olderFileName(const QString& fileName);

private:
    // Moves the full file aside and opens a new one; false, after a warning, when the file could
    // not be opened again.
    bool startNewFile();

    std::unique_ptr<QFile> m_file;
    QString m_fileName;
    qint64 m_maxFileSize = kDefaultMaxFileSize;
};
