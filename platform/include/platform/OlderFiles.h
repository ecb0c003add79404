#pragma once
// The one-time move of what an older version of the suite kept in one folder (everything under
// ~/.local/share) to the desktop's folders for settings, cache, data and logs. Each move is a
// rename; nothing is copied and nothing is deleted, so nothing is lost.

#include <QList>
#include <QString>
#include <QStringList>

namespace Platform {

struct OlderFile
{
    QString from;   // a file or a folder where an older version kept it
    QString to;     // where it belongs now
};

// Moves each `from` that exists to `to`. Where `to` exists already, the older one stays where it
// is and is not read: the newer one wins, and the older one is still there for the teacher. A
// folder is merged entry by entry. Returns one line per move or kept file, each also logged
// under kt.platform.folders; empty when there was nothing to move.
QStringList moveOlderFiles(const QList<OlderFile>& files);

} // namespace Platform
