/*
 * Keeps one folder in a function-local static that remember() sets and start() reads. start()
 * checks it again on each call, since the folder may have gone meanwhile.
 */
#include "KtDialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& lastChosen()
{
    static QString folder;
    return folder;
}

} // namespace

namespace KtDialogFolder {

QString start()
{
    if (!lastChosen().isEmpty() && QFileInfo(lastChosen()).isDir())
        return lastChosen();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString startOr(const QString& directory)
{
    return directory.isEmpty() ? start() : directory;
}

void remember(const QString& chosen)
{
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // "/a/b.txt" gives "/a", even when the file does not exist yet, as after a save dialog.
    lastChosen() = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

void forget()
{
    lastChosen().clear();
}

} // namespace KtDialogFolder
