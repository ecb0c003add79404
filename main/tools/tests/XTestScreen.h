#pragma once
// The X server the tests run on: its pointer moved and pressed through the XTest extension, so that
// another program's windows get real input, where another program's window lies, and what became
// of the top-level windows since the screen was made.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QtGlobal>

struct _XDisplay;

class XTestScreen
{
public:
    XTestScreen();
    ~XTestScreen();
    XTestScreen(const XTestScreen&) = delete;
    XTestScreen& operator=(const XTestScreen&) = delete;

    // False without a display or without the extension.
    bool available() const { return m_display != nullptr; }
    void moveTo(const QPoint& screenPoint);
    void press();
    void release();
    void click(const QPoint& screenPoint);
    // Press at from, move to to in steps, release; the event loop runs between the steps.
    void drag(const QPoint& from, const QPoint& to, int steps = 10);
    // The window's rectangle in screen coordinates; empty for a window that is not there.
    QRect windowGeometry(quint64 window) const;
    // A mapped top-level window that bypasses the window manager (an overlay) and bears the name;
    // 0 when there is none.
    quint64 findOverlayWindow(const QString& name) const;
    void raise(quint64 window);
    // True once a program has hidden one of its windows that bear the name (the toolkit sends a
    // withdrawal notice with its unmapping, which nobody else does) and mapped it again, since this
    // screen was made. A program may own several windows of one name, mapped or not (the toolkit
    // names them all after the program), so the name is asked rather than one window found first.
    bool hiddenAndShownAgainByItsProgram(const QString& name);

private:
    struct Change
    {
        quint64 window;
        bool mapped;      // false: unmapped
        bool withdrawal;  // the unmapping's notice sent by the window's program
    };

    // The top-level windows that bear the name: mapped overlays (they bypass the window manager),
    // or a program's own windows, mapped or not.
    QVector<quint64> findTopLevels(const QString& name, bool overlay) const;
    void takeChanges();

    _XDisplay* m_display = nullptr;
    QVector<Change> m_changes;
};
