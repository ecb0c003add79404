#pragma once
// One page: a QGraphicsScene holding the page's elements, its background and its scene frame.
// Constructed without parent; a Board that it is inserted into owns it. GUI thread only.
//
// Announcements: add(e, false), remove(e, false) and sendAddElementSignal report the change at
// once through elementsAddedEvent and elementsRemovedEvent; the true forms are silent (an element
// still being drawn, a group waiting for its members). The first argument of every element signal
// is the slide's id; the lists are valid only during the call.
//
// Ownership: remove never deletes. A removed element stays owned by the slide, out of the scene,
// until it is added again (here or on another slide) or the slide is destroyed, so pointers that
// undo actions and the board program hold stay valid.

#include "canvas/CanvasGlobal.h"
#include "canvas/BackgroundGridData.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <memory>

class Board;
class IElement;
class QPainter;
class ISceneElementFrame;

class CANVAS_EXPORT Slide : public QGraphicsScene
{
    Q_OBJECT

public:
    // A fresh id (a uuid without braces), changed flag false, zoom 1.0, no background.
    explicit Slide(QObject* parent = nullptr);
    ~Slide() override;

    QString getID() const;
    // Overrides the id when a document is read.
    void setID(const QString& id);
    // The board the slide was inserted into (the engine computes zoom and frames against it
    // only; the slide may be shown in further views).
    Board* board() const;

    // Puts the element(s) on the slide; an element held by another slide moves over. An element
    // whose z was never set goes on top, a set z is kept. silent false emits
    // elementsAddedEvent(id, list) once.
    void add(IElement* e, bool silent);
    void add(const QList<IElement*>& list, bool silent);
    // Takes the element(s) off the scene and out of the selection without deleting them. silent
    // false emits elementsRemovedEvent(id, list) once. Elements not on this slide are skipped.
    void remove(IElement* e, bool silent);
    void remove(const QList<IElement*>& list, bool silent);
    // Emits elementsAddedEvent(id, {e}) for an element already on the slide.
    void sendAddElementSignal(IElement* e);
    // Ink stroke records put on the page only when it is first needed: its elements listed, the
    // page shown by a board or drawn (buildStrokes). They go on top of what the page holds, in the
    // order given, silently, with the z values their records carry. Records kept before and not
    // built yet stay ahead of these.
    void keepStrokesUnbuilt(const QStringList& records);
    // Puts an ink stroke built elsewhere from record (a page read ahead on worker threads) on top
    // of the page, silently, with the z its record carries, as buildStrokes would have built it:
    // releaseStrokes can give it back to its record like the strokes built here.
    void addStrokeBuiltFrom(IElement* e, const QString& record);
    bool hasUnbuiltStrokes() const;
    // Whether anything listens to the scene's changed signal (a board's picture of the page does):
    // the scene then reports every item that leaves it as a change of the whole page.
    bool changesWatched() const;
    // Builds the kept strokes (nothing when there are none, or before the slide has a board).
    // Every reader of the page's items goes through it: elements(), Board::setSlide, and whoever
    // draws the page with render().
    void buildStrokes();
    // Puts the strokes that buildStrokes made back as their records, so that a page not shown
    // costs its records only; the next buildStrokes makes them again. Refused (false, nothing
    // changed) while a board shows the page, when there are none, and when any of them is no
    // longer on the page as it was built (taken off, grouped, selected): someone may hold it.
    // The caller makes sure that nothing else holds these strokes, such as undo steps of the
    // page's edits, and that none was changed since it was built.
    bool releaseStrokes();
    // render() of the whole page with its kept strokes: built for the picture and released again
    // right after, unless a board shows the page, so that drawing a page's picture keeps nothing.
    void renderPicture(QPainter* painter, const QRectF& target, const QRectF& source, Qt::AspectRatioMode mode);
    // The top-level elements on the slide in stacking order, bottom first (removed ones excluded).
    QList<IElement*> elements() const;
    // The sound and video elements (each is also an IMediaElement).
    QList<IElement*> mediaElements() const;
    // The DynamicImageElements at page level, in no particular order.
    QList<IElement*> gifElements() const;

    // Page left: pictures may drop their decoded pixmaps. ("Pixmp" kept: called by name.)
    void cacheAllPixmp();
    // Page shown: pictures reload, possibly deferred.
    void reloadAllPixmapFromCache();
    // The same, finished before it returns (exports of pages that are not shown).
    void reloadAllPixmapFromCacheWait();
    // The slide's ink (ink and writing-brush elements only, transparent background) at on-screen
    // size; a null image without ink.
    QImage captureStrokesImage() const;
    // Scene bounding rectangle of the slide's ink.
    QRectF inkElementBoundingRect() const;

    // The user zoom, 1.0 = 100 %.
    double getZoomValue() const;
    // scale(zoom x fit): the view transform while the slide is shown.
    QTransform getZoomMatrix() const;
    // scale(fit): the valid-size re-fit alone.
    QTransform getZoomMatrixOnValidSizeChanged() const;
    // The drawing area; the scene rect is at least (0, 0, size).
    void setValidSize(const QSizeF& size);

    // The page background rectangle the page was authored in; the setter emits
    // rawBackgroundRectChanged(this, rect) when the value changes.
    QRectF getRawBackgroundRect() const;
    void setRawBackgroundRect(const QRectF& rect);
    // The rectangle read from the file, kept apart and without signal.
    void setRawBackgroundRectOnRead(const QRectF& rect);
    QRectF getRawBackgroundRectOnRead() const;

    // The slide's scene selection frame; the slide adds its item to itself and owns it.
    ISceneElementFrame* sceneElementFrame() const;
    void setSceneElementFrame(ISceneElementFrame* frame);

    // Background: three layers (colour, picture, grid) drawn by the background item.
    QGraphicsItem* backgroundItem() const;
    int backgroundType() const;  // Q_CANVAS_ENUM::BackgroundType
    QColor backgroundColor() const;
    QString backgroundImagePath() const;
    bool backgroundImageScaled() const;
    int backgroundImageAlpha() const;
    QSize backgroundImageSize() const;
    // Where the background picture is painted, in scene coordinates (reading its file when the
    // page was left meanwhile); empty without a picture or when its file cannot be read.
    QRectF backgroundPictureRect();
    QString backgroundImageID() const;
    BackgroundGridData backgroundGridInfo() const;
    // Colour layer := color; the picture layer is cleared, the grid stays.
    void setBackgroundColor(const QColor& color);
    // Picture layer: the file at offset in the page area, w x h, alpha 0-255. Returns the picture
    // id "<uuid>.<suffix>". reload false keeps the loaded picture and its id and changes only
    // alpha, size and mode. A picture above the engine's pixel limit is not laid: "" and the
    // background stays as it was.
    QString setBackgroundImage(const QString& path, int w, int h, Q_CANVAS_ENUM::IMAGE_SCALE_MODE mode,
                               int alpha, const QPointF& offset, bool reload);
    void setBackgroundImageID(const QString& id);
    // Grid layer over w x h at m_gridOffset.
    void switchOnGrid(BackgroundGridData grid, int w, int h);
    void clearAllBackground();
    void clearBackgroundColor();
    void clearBackgroundObject();
    void clearBackgroundGrid();

    // Page id = the slide file's name.
    QString m_strID;
    // Set by the board program on every recorded change; the page navigator clears it.
    bool m_bChanged = false;
    // Offset of the grid, set directly before switchOnGrid.
    QPoint m_gridOffset;
    // Q_CANVAS_ENUM::SlideKind: 1 for pages of a main board, 0 otherwise.
    int m_nSlideKind = Q_CANVAS_ENUM::SlideKind_Page;

signals:
    void elementsAddedEvent(QString slideId, QList<IElement*> elements);
    void elementsRemovedEvent(QString slideId, QList<IElement*> elements);
    // The pixel eraser changed these elements; they keep their ids.
    void elementsEraseredEvent(QString slideId, QList<IElement*> elements);
    void rawBackgroundRectChanged(Slide* slide, const QRectF& rect);

private:
    friend class Board;
    friend class IElement;
    // Called by Board: the slide's board, zoom and fit factor.
    void setBoard(Board* board);
    void setZoomValue(double zoom);
    double fitFactor() const;
    void setFitFactor(double fit);
    // Called by IElement's destructor for an element this slide holds as removed.
    void forgetRemoved(IElement* e);
    // Called by Board: paints the items given with their children, whole, in that order, with the
    // painter as it is set (a dragged geometry tool over the board's picture of the page).
    void paintItemsWhole(QPainter* painter, const QVector<QGraphicsItem*>& items);
    // The background item over pageRect when the slide has none. fromBoard: the page area a board
    // gives (Board::insert), which also replaces an area that a layer set before stood in for;
    // else a layer's box, used until a board gives the page area.
    void ensureBackgroundItem(const QRectF& pageRect, bool fromBoard);
    // Called by IElement::setZValue for an element on this slide, so that the next element put on
    // top needs no look at every item.
    void noteElementZValue(double z);
    // Lets the scene's index fit its depth to the page's items again once they have doubled.
    void fitIndexToItems();

    struct Private;
    std::unique_ptr<Private> d;
};
