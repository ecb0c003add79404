#pragma once
// The X server the tests run on: its pointer moved and pressed and its keys typed through the XTest
// extension, so that another program's windows get real input, and where another program's window
// lies.

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>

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
    // Two clicks in a row, well within a double click's time.
    void doubleClick(const QPoint& screenPoint);
    // A click the X server has taken when this returns, without running the event loop: the
    // program meets it at its next turn of the loop.
    void queueClick(const QPoint& screenPoint);
    // A flick: press at from, one jump to to and the release there, all taken by the X server
    // before the program meets the first of them, so that the release lies where the press's
    // window stood (a window that follows the pointer has not moved yet).
    void queueFlick(const QPoint& from, const QPoint& to);
    // Presses and releases the keys of the text's letters, digits and spaces (lower case: no
    // shift), one by one; false for a character the keyboard map lacks, typing nothing.
    bool type(const QString& text);
    // Presses the keys named by their key symbols ("Escape"; "Alt_L", "F4") in turn, holding each,
    // then releases them in the reverse order; false for a name the keyboard map lacks, pressing
    // nothing.
    bool pressKeys(const QStringList& symbols);
    // Press at from, move to to in steps, release; the event loop runs between the steps.
    void drag(const QPoint& from, const QPoint& to, int steps = 10);
    // The same for a drag of this program's own (QDrag), whose loop runs inside the first move:
    // the steps are sent from a timer, which fires in that loop too. Before each step after the
    // press, duringStep (when given) runs with the step's number (1 .. steps). Returns once the
    // button is released, false when the steps did not all go within the waiting limit.
    bool dragWithinOwnLoop(const QPoint& from, const QPoint& to, int steps = 10,
                           const std::function<void(int)>& duringStep = {});
    // The window's rectangle in screen coordinates; empty for a window that is not there.
    QRect windowGeometry(quint64 window) const;
    // Whether the window is mapped and all its ancestors too: it shows unless others cover it.
    bool isViewable(quint64 window) const;
    // A mapped top-level window that bypasses the window manager (an overlay) and bears the name;
    // 0 when there is none.
    quint64 findOverlayWindow(const QString& name) const;
    void raise(quint64 window);

    // From now on, notes each time a top-level window is mapped ("M") or unmapped ("U"), and when
    // the program that owns it has withdrawn it itself ("W", after its "U"), so that a test can
    // tell who hid a window, however briefly.
    void watchTopLevelWindows();
    // What the window has gone through since the watch began, oldest first ("MUMUWM").
    QString mappings(quint64 window);
    // True once, since the watch began, a program has withdrawn one of its windows that bear the
    // name and mapped it again. A program may own several windows of one name, mapped or not (the
    // toolkit names them all after the program), so the name is asked rather than one window
    // found first.
    bool hiddenAndShownAgainByItsProgram(const QString& name);

private:
    // The top-level windows that bear the name: mapped overlays (they bypass the window manager),
    // or a program's own windows, mapped or not.
    QVector<quint64> findTopLevels(const QString& name, bool overlay) const;

    _XDisplay* m_display = nullptr;
    QHash<quint64, QString> m_mappings;
};
