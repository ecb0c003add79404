#pragma once
// The students' photos as the roster cards show them. Each photo is read once, on a worker thread,
// already scaled to the cards' photo box as it is decoded, and kept while the kept photos fit a
// memory budget; a card asks for the photo it shows and is told when one it asked for is ready.
// The most recent requests are read first and only the last few wait, so that a card spinning
// through a roster of thousands never queues them all. A photo whose file announces more pixels
// than the program decodes, or that cannot be read, is not shown (logged once). Made and used on
// the GUI thread; lives as long as the result view.

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <deque>

class RosterPhotos : public QObject
{
    Q_OBJECT

public:
    // How many requests wait to be read at most; older ones are dropped (asked again when shown).
    static constexpr int kMaxWaiting = 12;
    // The memory the kept photos take at most, by default.
    static constexpr int kKeptKilobytes = 64 * 1024;

    // box: the size every photo is scaled to (the largest card's photo area).
    explicit RosterPhotos(const QSize& box, int keptKilobytes = kKeptKilobytes, QObject* parent = nullptr);
    // Waits for the photo being read.
    ~RosterPhotos() override;

    // The photo of the file at path, scaled to the box; null while it is being read (photoReady
    // follows) and for a photo that cannot be shown.
    QPixmap photo(const QString& path);
    QSize box() const { return m_box; }
    // How many files were read so far.
    int filesRead() const { return m_filesRead; }

    // Any thread: the picture at path scaled to box, or null with the reason in why.
    static QImage read(const QString& path, const QSize& box, QString* why);

signals:
    void photoReady(const QString& path);

private:
    void readNext();
    void took(const QString& path, const QImage& picture, const QString& why);

    const QSize m_box;
    QCache<QString, QPixmap> m_kept;   // cost in kilobytes
    QSet<QString> m_refused;
    std::deque<QString> m_waiting;     // the most recent first
    QString m_reading;
    int m_filesRead = 0;
    // Last member: its thread ends before anything it reports to goes.
    QThreadPool m_reader;
};
