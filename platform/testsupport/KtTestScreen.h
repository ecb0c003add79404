#pragma once
// For the tests that look at the screen or at what a window shows: waits until this program's
// windows have settled (their animations ended, their paints on the screen), instead of waiting
// a while and hoping they have.

#include "KtTestWaits.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimeLine>
#include <QWidget>
#include <QWindow>

namespace KtTests {

// True when no animation or time line of this program's top-level widgets runs (a slide, a fade).
inline bool animationsEnded()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (const QAbstractAnimation* animation : top->findChildren<QAbstractAnimation*>()) {
            if (animation->state() == QAbstractAnimation::Running)
                return false;
        }
        for (const QTimeLine* line : top->findChildren<QTimeLine*>()) {
            if (line->state() == QTimeLine::Running)
                return false;
        }
    }
    return true;
}

// True when every shown window of this program is exposed.
inline bool windowsExposed()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->isExposed())
            return false;
    }
    return true;
}

// Waits until the animations have ended and every shown window is exposed, then has the window
// system handle what is pending (the exposures of what was shown or uncovered, the updates they
// ask for) and takes the paints to the server. A screen grab taken afterwards on this program's
// own connection shows them (on X11, QGuiApplication::sync() is a round trip). False when the
// windows did not settle in time. Windows of other programs are not waited for.
inline bool windowsSettled(int timeoutMs = kWaitMs)
{
    const bool settled = QTest::qWaitFor([] { return animationsEnded() && windowsExposed(); }, timeoutMs);
    // Twice: the paints of the first round can post further updates (a layout that settles).
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
    }
    QGuiApplication::sync();
    return settled;
}

// What `window` shows on the screen: the pixels its paints left in its backing store (the whole
// window on the offscreen platform), in one format for comparing. Unlike grab(), which paints the
// whole window anew, it shows a part that a change forgot to repaint. Null before the first paint
// reached the screen.
inline QImage shownPicture(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->screen())
        return QImage();
    return handle->screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace KtTests
