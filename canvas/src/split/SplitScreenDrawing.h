#pragma once
// Split-screen drawing on a board: the screen divided into two to four side-by-side areas over a
// background picture, in which several pupils write at once. Each pen, mouse or finger contact
// belongs to the area where it started until it ends. Lives from Board::enterSplitScreenDrawing
// to exitSplitScreenDrawing; its areas are items of the split-screen slide. GUI thread only.

#include "canvas/Q_CANVAS_ENUM.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

class QEvent;
class QGraphicsView;
class QPointF;
class Slide;
class SplitScreenArea;

class SplitScreenDrawing
{
public:
    // The areas cover (0, 0) to screen's size in slide coordinates, over backgroundPng stretched to
    // that size (a white page when it cannot be read).
    SplitScreenDrawing(Slide* slide, Q_CANVAS_ENUM::SplitScreenType type, const QRect& screen,
                       const QString& backgroundPng);
    ~SplitScreenDrawing();
    SplitScreenDrawing(const SplitScreenDrawing&) = delete;
    SplitScreenDrawing& operator=(const SplitScreenDrawing&) = delete;

    // What a viewport event of the board did.
    enum class Handled { No, Yes, CloseAsked };
    Handled handleEvent(QEvent* event, const QGraphicsView* view);
    // Forgets the contacts in progress (their strokes stay).
    void dropContacts();

    // The number of areas of a split-screen type; an unknown type gives two.
    static int areaCount(int type);

private:
    // A press of a new contact; CloseAsked when it hit the close control.
    Handled begin(int contact, const QPointF& scenePos);
    void move(int contact, const QPointF& scenePos);
    void end(int contact);
    SplitScreenArea* areaAt(const QPointF& scenePos) const;

    QPointer<Slide> m_slide;
    QList<SplitScreenArea*> m_areas;  // owned by the slide's scene while it lives
    QHash<int, SplitScreenArea*> m_contacts;
};
