#pragma once
// The sound that runs while a draw runs: one file played over and over until it is stopped, through
// the platform's sound players (a fake in the tests). A file that cannot be played is silence; the
// draw runs on without a message.

#include <QObject>
#include <QString>

namespace Platform {
class ISoundPlayer;
}

class PickingSound : public QObject
{
    Q_OBJECT

public:
    explicit PickingSound(QObject* parent = nullptr);

    void play(const QString& path);
    void stop();
    bool playing() const { return m_looping; }
    QString path() const { return m_path; }

private:
    Platform::ISoundPlayer* m_player;
    QString m_path;
    bool m_looping = false;
};
