#pragma once
// LibreOffice Impress with a document open, as the window layer shows it to the server's tests: its
// editing window and, while a show runs, the show's full-screen window, which has no class of its
// own; both made by one X client. And a window of another program.

#include "platform/ProgramWindows.h"

namespace ImpressTestWindows {

inline constexpr quint64 kProgram = 0x400000;

inline Platform::TopLevelWindow editing()
{
    return {0x400018, QStringLiteral("lesson.odp - LibreOffice Impress"), QStringLiteral("libreoffice-impress"), false,
            kProgram};
}

inline Platform::TopLevelWindow show()
{
    return {0x4008e8, QStringLiteral("Presenting: lesson"), QString(), true, kProgram};
}

inline Platform::TopLevelWindow otherProgram()
{
    return {0x700001, QStringLiteral("notes.txt - Editor"), QStringLiteral("Editor"), false, 0x700000};
}

} // namespace ImpressTestWindows
