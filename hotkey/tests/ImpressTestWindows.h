#pragma once
// LibreOffice Impress with a document open, as the window layer shows it to the server's tests: its
// editing window and, while a show runs, the show's full-screen window, which has no class of its
// own; both made by one X client. And a window of another program.

#include "platform/ProgramWindows.h"

namespace ImpressTestWindows {

inline constexpr quint64 kProgram = 0x400000;

inline Platform::WindowEntry shownWindow(Platform::ProgramWindow id, const char* title, const char* className,
                                         bool fullScreen, quint64 program)
{
    Platform::WindowEntry window;
    window.window = id;
    window.title = QString::fromLatin1(title);
    window.className = QString::fromLatin1(className);
    window.geometry = fullScreen ? QRect(0, 0, 1920, 1080) : QRect(0, 0, 1280, 800);
    window.shown = true;
    window.fullScreen = fullScreen;
    window.program = program;
    return window;
}

inline Platform::WindowEntry editing()
{
    return shownWindow(0x400018, "lesson.odp - LibreOffice Impress", "libreoffice-impress", false, kProgram);
}

inline Platform::WindowEntry show()
{
    return shownWindow(0x4008e8, "Presenting: lesson", "", true, kProgram);
}

inline Platform::WindowEntry otherProgram()
{
    return shownWindow(0x700001, "notes.txt - Editor", "Editor", false, 0x700000);
}

} // namespace ImpressTestWindows
