#pragma once
// The bridge between the board's pages and the document's files. It creates and pastes pages,
// wires each page and its frame to itself, turns every change the engine reports on a page into a
// request to the file service, keeps the page backgrounds with their undo steps, rebuilds a pasted
// page from its source page's files, and lays pages out for the screen. One of the four services;
// built by the application object with no parent, then given the application and initialised.
// GUI thread only; it never waits for the file service's writers except where it says so.

#include "core/IManager.h"
#include "core/IService.h"

#include "canvas/BackgroundGridData.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class Board;
class FileService;
class GroupElement;
class IElement;
class IBoardWindow;
class SceneElementFrame;
class QGraphicsItem;
class QMimeData;
class Slide;
struct BackgroundState;

class SlideService : public IManager, public IService
{
    Q_OBJECT
    Q_INTERFACES(IService)

public:
    explicit SlideService(QObject* parent = nullptr);
    // Frees the background-role lists, not the elements in them (their slides own those).
    ~SlideService() override;

    // Connects the board's page-switch and page-insert signals (which change nothing here).
    void initialize() override;

    // Pages. Both return the new page's id, "" without main window or board. A pasted page stays
    // empty, with the board's painting off, until its source page is read back (endPasteSlide).
    QString addSlide(int index);
    QString pasteSlide(int index, QString strSrcSlideID);
    // Takes every page off the board (before another document is opened); touches no file.
    void removeAllSlides();
    // Stops the page's players and takes the page off the board.
    void removeSlide(QString strSlideID);

    // Backgrounds of the current page. The outputs keep what the caller preset unless the type
    // fills them; the result is the picture id ("" without one).
    QString getCurrentSlideBackground(int& type, QColor& color, QString& imagePath, bool& scaled, int& alpha,
                                      QSize& imageSize, BackgroundGridData& grid);
    void setBackgroundColor(const QColor& color, bool noUndo);
    // element: the picture element made the background (it leaves the page), or null; flag goes
    // to the engine unchanged (true reloads the picture).
    void changeSlideBackground(QString imagePath, bool scaled, int alpha, bool noUndo, IElement* element, bool flag);
    void setBackgroundGrid(BackgroundGridData grid);
    void clearBackground();
    // 0 colour, 1 picture, 2 grid; neither saved nor recorded.
    void clearBackgroundPart(int part);
    // Writes the page's fill type and value to its slide file.
    void saveBackground();
    // A new record of the page's background; the caller owns it.
    BackgroundState* captureBackgroundState();
    // Replays of a background undo step on the record's page; they push no step, and end with
    // changePageTopic. Nothing happens when that page is gone.
    virtual void undoBackgroundChange(const BackgroundState& before, int kind, IElement* element);
    virtual void redoBackgroundChange(const BackgroundState& after, int kind, IElement* element);
    void addElementsToCurrentSlide(QList<IElement*> elements);
    void removeElementsFromCurrentSlide(QList<IElement*> elements);
    // A background-role picture dragged from the page panel ("BackRole/x-dnditemdata") and
    // dropped at pos (scene coordinates).
    void dropBackgroundRole(const QMimeData* mimeData, QPointF pos);

    // The drawing area and the page background rectangle for the screen; null rectangles
    // without main window or board.
    QRectF getCurrentResolutionValidRect();
    QRectF getCurrentResolutionBackgroundItemRect();
    // Gives the board and the current page the drawing area as their valid size.
    void updateValidSize();
    // Widens the view's scene rectangle around the current page's background and centres on it.
    void adjustBackgroundPos();

    // The two rectangles of the screen a page is laid out in, given to a page before it is
    // inserted, as every new page gets them: the page area for the board, the drawing area as
    // the page's scene. A page rebuilt from its file gets them too, so that it lies where a page
    // made now would.
    void layOutNewPage(Slide* slide);
    // Rebuilding a page from a slide file, for pasting and for opening a document folder: the
    // page's frame, made before any element; its change signals, connected once it is rebuilt.
    SceneElementFrame* newPageFrame(Board* board, bool linkFiles);
    void connectPageChanges(Slide* slide);
    // The resources a rebuilt page uses, in the order met: its new relation file lists them.
    struct UsedRelations
    {
        QStringList ids;
        QStringList paths;
        void add(const QString& id, const QString& path);
    };
    // The stored background; picture ids resolve through the relation map, else by name in the
    // resource folder. Writes nothing into the page's files.
    void rebuildBackground(Slide* slide, const QString& fillType, const QString& fillValue,
                           const QString& resourceFolder, const QMap<QString, QString>& relations,
                           UsedRelations* used = nullptr);
    // One walk over a slide file's records and tags. A media record whose file resolves keeps its
    // relation even when no element can be built from it (so that the next save keeps the file);
    // *unshown gets the resource id of each media record that shows nothing: its file is missing
    // or cannot be shown.
    // prebuiltInk, aligned with records, may hold ink strokes already built from their records
    // (see KtPagePrebuild): those are taken from it (their entries left null) instead of built again.
    // strokesOnFirstUse keeps the page's last records, when they are all ink strokes that name no
    // file and lie in no group, as records on the slide, built when the page is first shown or read
    // (Slide::keepStrokesUnbuilt).
    void rebuildElements(Slide* slide, const QRectF& authoredRect, const QStringList& records,
                         const QStringList& tags, const QString& resourceFolder,
                         const QMap<QString, QString>& relations, UsedRelations* used = nullptr,
                         QStringList* unshown = nullptr, QVector<IElement*>* prebuiltInk = nullptr,
                         bool strokesOnFirstUse = false);

signals:
    void changePageTopic();
    // A page link asks for this page (1-based).
    void sgGotoSlide(int);
    void endPasteSlide(QString strSlideID);

public slots:
    // The file service has read strSrcSlideID's file for the pasted page strSlideID.
    virtual void onReadSlideFinished(QString strSrcSlideID, QString strSlideID);
    void onElementsAddedEvent(QString strSlideID, QList<IElement*> lsElements);
    void onElementsRemovedEvent(QString strSlideID, QList<IElement*> lsElements);
    // Copies srcFile into the temporary folder and makes it elem's sound; *bOk tells whether the
    // copy was made.
    void onAttachSoundFile(IElement* elem, const QString& srcFile, bool* bOk);
    void onCancelSoundFile(IElement* elem);
    void onItemPropertyChanged(IElement* element);
    void onGroupItem(QString strSlideID, GroupElement* pGroupElement);
    void onUnGroupItem(QString strSlideID, QString strGroupID, QList<QGraphicsItem*> lsElements);
    void centerOnValidRect();
    void onRawBackgroundRectChanged(Slide* pSlide, QRectF bkgRect);

private slots:
    void slide_switch_begin();
    void slide_switch_after();
    void slide_insert_slide_before(int oldindex, int newindex);
    void slide_insert_slide_after(int oldindex, int newindex);
    void onTransformAfterChanged(QSet<QGraphicsItem*> lsItems);
    // "Elememt" kept: the frame wiring connects it by this name.
    void onSceneElememtTransformAfterChanged(QSet<QGraphicsItem*> items);
    void onLeaveTextEditor();

private:
    // The main window and what it offers; both null while the application has none.
    QWidget* mainWindow() const;
    IBoardWindow* boardWindow() const;
    Board* board() const;
    FileService* fileService() const;
    Slide* currentSlide() const;

    // Pages and element records.
    QString recordOf(QGraphicsItem* item) const;
    QStringList contentList(QGraphicsItem* group) const;
    // The records and group rewrites that store these elements: a member of a group is stored
    // through its outermost group, since the slide file finds only top-level elements.
    struct Writes
    {
        QStringList records;
        QStringList ids;
        QList<QGraphicsItem*> groups;
    };
    Writes writesFor(const QList<QGraphicsItem*>& items) const;
    void sendWrites(const QString& slideId, const Writes& writes);
    void collectRelations(QGraphicsItem* item, QStringList& ids, QStringList& paths) const;
    void deleteSoundFileWhenUnused(const QString& path, const QString& soundId);

    // Backgrounds: the page the operations work on is the current one, or the page of the
    // record being replayed.
    Slide* backgroundSlide() const;
    QList<IElement*>& backgroundRoles(Slide* slide);
    void takeRolesOffThePage(Slide* slide);
    // The record's page (the current one for a record without page), replaying from now on;
    // null when the page is gone. endReplay stops replaying and tells the page panel.
    Slide* beginReplay(const BackgroundState& record);
    void endReplay();
    void restorePicture(const BackgroundState& record);
    void pushBackgroundStep(BackgroundState* before, int kind, IElement* element);
    void writeBackgroundOf(Slide* slide);
    int centringOffset(Slide* slide) const;

    // Reading a pasted page back.
    bool copyPageFiles(const QString& sourceId, const QString& slideId);
    void writeWholePage(Slide* slide);

    QRectF screenRect(bool backgroundRect) const;

    // Per page id: the pictures dropped as background roles on that page.
    QHash<QString, QList<IElement*>> m_backgroundRoles;
    bool m_bReplaying = false;
    QPointer<Slide> m_replaySlide;
};
