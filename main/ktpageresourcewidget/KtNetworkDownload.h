#pragma once
// The download of one file of the online library into its cache file, on a thread of its own.
// Made by the Subject tab's item, which connects its two signals (queued: the object works on its
// thread) and then calls start(). The file is written beside its cached path and put there only
// when the whole transfer succeeded (no network error, HTTP status 200, within the size limit):
// a failed download leaves nothing behind, so the cached file exists exactly when it is whole.
// When the transfer has ended the object's thread ends and the object deletes itself, whatever
// the outcome; nothing else deletes it.

#include <QObject>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QTimer;

class KtNetworkDownload : public QObject
{
    Q_OBJECT

public:
    // Stops a transfer that receives nothing for this long.
    static constexpr int kStallTimeoutMs = 30000;
    // Stops a transfer that, once its first bytes came, brings less than this a second over one
    // floor window: a server that trickles a byte at a time would never stall.
    static constexpr qint64 kFloorBytesPerSecond = 1024;
    static constexpr int kFloorWindowMs = 15000;

    // The floor window of the downloads started while it lives (tests).
    class FloorWindowOverride
    {
    public:
        explicit FloorWindowOverride(int windowMs);
        ~FloorWindowOverride();
        FloorWindowOverride(const FloorWindowOverride&) = delete;
        FloorWindowOverride& operator=(const FloorWindowOverride&) = delete;

    private:
        int m_old;
    };

    // A copy of the row (res_id, name, res_format, size, url); the address and the cached path are
    // taken from the row and the server setting now.
    explicit KtNetworkDownload(const QStringList& row);
    ~KtNetworkDownload() override;

    // Begins the transfer on the object's thread.
    void start();
    QString cachedPath() const { return m_path; }

signals:
    // Every progress report of the transfer: bytes received, bytes in all (-1 when unknown).
    void on_updateProgress_signal(qint64 received, qint64 total);
    // The transfer has ended and the cached file is in place, or (failure) is not there.
    void on_downloadFinished_signal();

public slots:
    void on_downloadFinished_slot();
    void on_downloadReadyRead_slot();
    void on_updateProgress_slot(qint64 received, qint64 total);

private:
    // On the object's thread.
    void begin();
    void fail(const QString& why);
    // At the end of each floor window: aborts a transfer that brought too little in it.
    void checkFloor();

    QThread m_thread;
    QStringList m_row;
    QUrl m_address;
    QString m_path;
    // These three belong to the object's thread and live there only during the transfer.
    QSaveFile* m_file = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_floor = nullptr;
    qint64 m_received = 0;
    qint64 m_receivedAtWindowStart = 0;
    qint64 m_written = 0;
    QString m_failure;
};
