#pragma once
// The head pictures among the installed files: "/Data/ToolsResource/ScoreBoard/<n>.png", n = 1 to
// 32, read again each time a picture is drawn; a missing one draws blank.

#include "platform/Folders.h"

#include <QString>

namespace ScoreBoardFiles {

inline constexpr int kHeadPictureCount = 32;

inline QString headPicture(int number)
{
    return Platform::installedDataFolder() + QStringLiteral("/Data/ToolsResource/ScoreBoard/%1.png").arg(number);
}

} // namespace ScoreBoardFiles
