#pragma once
// Which pages of the lesson are kept built: the page shown and the few shown just before it. The
// strokes of the others go back to their records (Slide::releaseStrokes) and are built again when
// the page is next shown or drawn, so that a long lesson costs its records, not a graphics item per
// stroke segment of every page it was turned to. A page edited since it was shown stays built: undo
// steps may hold its strokes, and they may no longer be what their records say. An edit is a step
// pushed (other than one that only put new elements on the page), undone or redone on the board's
// undo stack while the page is shown, or an element taken off or rubbed on the page. New elements
// stay on the page as they are when its strokes go back. Lives with the page navigator; GUI thread.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class Board;
class Slide;

class KtPageResidency : public QObject
{
public:
    // Pages kept built besides the one shown.
    static constexpr int kKeptPages = 2;

    explicit KtPageResidency(QObject* parent);

    // After board showed slide: the pages shown longest ago beyond the kept ones are released.
    // Starts listening to board's undo stack and to the slide's element changes.
    void pageShown(Board* board, Slide* slide);
    // The page was changed (or may have been): it stays built from now on.
    void pageEdited(const QString& id);
    // A page switch of the navigator's own: the undo step it pushes is no edit.
    void setSwitching(bool switching) { m_switching = switching; }

    bool isEdited(const QString& id) const { return m_edited.contains(id); }

private:
    void returnFreedMemoryLater();

    Board* m_board = nullptr;
    bool m_trimScheduled = false;
    bool m_addedOnly = false;   // the step just pushed only put new elements on the page
    bool m_switching = false;
    QStringList m_recent;   // newest first, the page shown at the front
    QSet<QString> m_edited;
    QSet<const Slide*> m_watched;
};
