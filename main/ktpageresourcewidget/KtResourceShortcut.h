#pragma once
// How the Personal and Search tabs, and the drag of their items, read a shortcut of the personal
// store: a file "<name>.lnk", on this system a symbolic link (Platform::shellLinks). The item shows
// the name without its ".lnk" and stands for the link's target, whose kind is taken from that name.
// Every test here is exact and case-sensitive.

#include <QString>

namespace KtResourceShortcut {

inline constexpr char kSuffix[] = "lnk";

struct Names
{
    QString name;  // the file name with every ".lnk" removed
    QString kind;  // the text after the name's last "." (all of the name without one)
};

// True when the text after the last "." of the path is "lnk".
bool isShortcut(const QString& path);
Names names(const QString& fileName);
// What the shortcut points to, absolute; "" when the file is no link.
QString target(const QString& path);
// The target of a shortcut's path; any other path as it is.
QString resolved(const QString& path);

} // namespace KtResourceShortcut
