#pragma once
// One player per film: the first start for a film listens under a name of that film in the
// user's runtime folder; a later start for the same film hands its place on the screen to it and
// ends, and the running player comes to the front there. GUI thread.

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

class FilmInstance : public QObject
{
    Q_OBJECT

public:
    // film: the file as the command line names it; the same file under another name is the same.
    explicit FilmInstance(const QString& film, QObject* parent = nullptr);
    ~FilmInstance() override;

    // The name this film's player listens under, and the socket of that name in the user's
    // runtime folder (empty when the user has none).
    QString name() const { return m_name; }
    QString socketPath() const;
    // True when a player shows the film already and took `place` (invalid: where it is); false
    // when none answers, and this start is the film's player.
    bool handOver(const QRect& place) const;
    // Listens for the film's later starts; `comeForward` gets the place each asked for. False,
    // after logging why, when the name cannot be taken: the player works, only alone.
    bool listen(std::function<void(const QRect&)> comeForward);

private:
    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void(const QRect&)> m_comeForward;
};
