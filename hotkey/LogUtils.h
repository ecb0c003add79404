#pragma once
// The writer of the device server's log: appends one time-stamped line per event to the file the
// event names, keeping that file open between lines. Lives on the log thread once MyLog has
// started it; only that thread touches the file from then on.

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

private:
    std::unique_ptr<QFile> m_file;
    QString m_fileName;
};
