#pragma once
// The head pictures beside the program: "/Data/ToolsResource/ScoreBoard/<n>.png", n = 1 to 32,
// read again each time a picture is drawn; a missing one draws blank.

#include <QCoreApplication>
#include <QString>

namespace ScoreBoardFiles {

inline constexpr int kHeadPictureCount = 32;

inline QString headPicture(int number)
{
    return QCoreApplication::applicationDirPath()
        + QStringLiteral("/Data/ToolsResource/ScoreBoard/%1.png").arg(number);
}

} // namespace ScoreBoardFiles
