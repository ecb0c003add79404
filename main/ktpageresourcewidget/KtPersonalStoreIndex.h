#pragma once
// The files of a folder tree as the Search tab searches them, kept between searches so that a
// keystroke filters a list in memory instead of walking the disk. The order is the walk's: depth
// first, each folder's files and sub-folders together in name order (ignoring case). Hidden
// entries, links to folders and links whose target has gone are left out; links to files are
// kept. Folders deeper than kMaxFolderDepth below the root are not entered (logged at each
// refresh).
//
// refresh() looks at every known folder's times (Platform::folderStamp) and lists again only the folders
// that changed since they were listed: adding, removing or renaming an entry changes its folder's
// times. A folder changed less than kUnsureChangeMs before it was listed is listed again at the
// next refresh, as its times may not show a change made within the same tick of the file system
// clock.
//
// A value: a copy may be refreshed on a worker thread while the original is used elsewhere. The
// shortcuts' targets come from the caller's function, given on the GUI thread only (the shortcut
// layer is the process's), and are read once per listing of their folder.

#include "platform/FolderStamp.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class KtPersonalStoreIndex
{
public:
    static constexpr int kMaxFolderDepth = 32;
    // A folder changed less than this before its listing is listed again at the next refresh:
    // longer than any tick of a local file system's clock (a jiffy, 10 ms at most).
    static constexpr qint64 kUnsureChangeMs = 100;

    struct File
    {
        QString path;      // absolute
        QString fileName;
        QString suffix;    // after the file name's last "."
        QString lowerSuffix;
        bool shortcut = false;  // "<name>.lnk"
        QString name;           // shown: the file name, a shortcut's without ".lnk" (KtResourceShortcut)
        QString kind;           // the suffix, a shortcut's target's
        QString foldedName;     // name, case-folded: what a keyword is looked for in
        QString target;         // a shortcut's, once read
        bool targetRead = false;
    };
    using TargetReader = std::function<QString(const QString& shortcut)>;

    explicit KtPersonalStoreIndex(const QString& root = QString());

    QString root() const { return m_root; }
    // Brings the list up to date with the disk, reading the targets of shortcuts not read yet when
    // readTarget is given; false when folders were left out for their depth.
    bool refresh(const TargetReader& readTarget = TargetReader());
    // The files after the last refresh, in walk order.
    const QVector<File>& files() const { return m_files; }

private:
    struct Entry
    {
        bool folder = false;
        File file;  // a file's; a folder's path alone
    };
    struct Folder
    {
        Platform::FolderStamp stamp;
        qint64 listedMs = 0;  // since the epoch
        QVector<Entry> entries;
    };

    // Looks at the folder and its sub-folders, listing those that changed; visited folders move
    // from known into m_folders.
    // changed: set when a folder was listed or a target read.
    bool visit(const QString& path, int depth, QHash<QString, Folder>& known, const TargetReader& readTarget,
               bool& changed);
    // Appends the files of the folder (and of its sub-folders) to m_files.
    void flatten(const QString& path);
    static QVector<Entry> list(const QString& path);

    QString m_root;
    QHash<QString, Folder> m_folders;  // by absolute path
    QVector<File> m_files;
};
