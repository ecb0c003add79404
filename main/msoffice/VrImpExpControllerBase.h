#pragma once
// The thread of one presentation import: run() calls its importer's import with the file, away
// from the GUI thread. The main window makes one per import, starts it, and deletes it only once
// it has finished (the destructor stops a running import and waits for it). GUI thread only,
// apart from run().
//
// The element slots are the other end of the importers' blocking requests: each runs on the GUI
// thread while the import waits, makes the engine element asked for and hands it back through
// the out-argument. An element is on the current page when its slot returns, except a figure of
// onNewGeometryNeeded, which the import sets up first and hands back with onSceneAddItem.

#include "msoffice/ImpExpShapeType.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QThread>
#include <QTransform>

#include <atomic>

class DynamicImageElement;
class FigureElement;
class IImportBoard;
class PictureElemnt;
class TextElement;
class VrImpExpHelperBase;

class VrImpExpControllerBase : public QThread
{
    Q_OBJECT

public:
    // window: not owned, the way to the board. filePath: the presentation, in the form the main
    // window passes. importer: the singleton of the import's kind, not owned.
    VrImpExpControllerBase(IImportBoard* window, const QString& filePath, VrImpExpHelperBase* importer);
    ~VrImpExpControllerBase() override;

    QString filePath() const { return m_filePath; }
    IImportBoard* mainWindow() const { return m_window; }
    // The importer this controller drives.
    VrImpExpHelperBase* importer() const { return m_importer; }
    // Removes the connections run() made between the importer and this controller or the main
    // window.
    virtual void disconnectImporterSignals();

public slots:
    // The wait cursor, the importer's stop flag (it ends at its next checkpoint with code 4),
    // then the importer's requests disconnected.
    virtual void stop();

    // *image: the picture on the system clipboard.
    void onClipBoardImageNeeded(QImage* image);
    // A picture element of the file at scene point pos on the current page, in *item.
    void onSceneAddPixmap(PictureElemnt** item, QString filePath, QPointF pos);
    // An animated picture of the file at pos, shown at size, on the current page, in *item.
    void onSceneAddGifImage(DynamicImageElement** item, QString filePath, QPointF pos, QSizeF size);
    // A text element of the HTML laid out in the box from topLeft to bottomRight, then given
    // transfrom (the name is the protocol's), on the current page, in *textItem.
    void onSceneAddTextHtml(TextElement** textItem, QString strText, QPointF topLeft, QPointF bottomRight,
                            QTransform transfrom);
    // Puts an element made earlier (onNewGeometryNeeded) on the current page; a null item or
    // one that is no element is logged and left out.
    void onSceneAddItem(QGraphicsItem* item);
    // The picture as the current page's background, undoable.
    void onSceneSetBackgroundImage(QString strSourceUrl);
    // A sound element at the board view point pos on the current page; videos add nothing.
    void onSceneAddMediaItem(QString pathInDoc, QPoint pos, QSizeF size);
    // The element's link to the web address.
    void onItemSetHyperLink(QGraphicsItem* item, QString strAddress);
    void onRefreshPageThumbnail();
    // A figure of the kind, on no page yet, in *retGeometry; a kind outside the enumeration is
    // logged and leaves *retGeometry as it was.
    void onNewGeometryNeeded(IMP_EXP_SHAPE_TYPE geometryType, FigureElement** retGeometry);

protected:
    void run() override;
    // Stops a running import and waits for its end, dropping the requests it waits for. Each
    // subclass's destructor calls it first, while the subclass's own run() may still be running.
    void endThread();
    // On the controller's thread: the importer's import with a stop flag of this run's own: down
    // at the start unless stop() came first, down again at the end.
    void runImport();

private:
    IImportBoard* m_window;
    QString m_filePath;
    VrImpExpHelperBase* m_importer;
    // Set by stop(): honoured by an import that starts after it.
    std::atomic_bool m_stopRequested{false};
};
