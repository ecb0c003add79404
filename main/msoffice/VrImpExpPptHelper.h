#pragma once
// The importer of presentations as editable objects: every slide becomes a new page after the
// current one and every visible shape the board elements that stay editable: figures, lines,
// strokes, text, pictures, animated pictures and sounds, with their web links; what has no such
// counterpart (tables, charts, groups ...) becomes a picture of the shape. It reads the
// presentation through the presentation program's object model (Platform::IOfficeObject, on
// Linux the presentation reader) on the controller's thread and asks the GUI thread for every
// page and element through blocking requests. The pictures, animated pictures and sounds are
// copies in the lesson's "Resources", so that they outlive the import's temporary files, which go
// when the import ends, however it ends. A singleton that lives until exit (created on the GUI
// thread, with the application as parent); tests put another in its place.

#include "msoffice/ImpExpHelper.h"
#include "msoffice/ImpExpShapeType.h"
#include "msoffice/VrImpExpHelperBase.h"

#include "OfficeBridge.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>

class DynamicImageElement;
class FigureElement;
class InkElement;
class PictureElemnt;
class QGraphicsItem;
class TextElement;

namespace Platform {
class IOfficeObject;
}

class VrImpExpPptHelper : public VrImpExpHelperBase
{
    Q_OBJECT

public:
    // The progress steps before the shapes' own: 5 at the start, 5 more once the package is read.
    static constexpr int kStepBase = 10;

    static VrImpExpPptHelper* instance();
    // For tests: another importer (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(VrImpExpPptHelper* helper);

    void importFile(IImportBoard* window, const QString& filePath) override;
    // On the controller's thread, never the GUI thread. False when the presentation program
    // cannot be had or the file does not open (after errorOccured 1 or 3), true otherwise
    // (after 0 or 4).
    bool import(IImportBoard* mainWindow, const QString& filePath);

    // Unpacks the package copy at path (a name ending in ".tmp") into the folder of its name
    // without ".tmp", within the unpacking limits, deletes the copy and fills slideMedia and
    // slideGifs anew from the unpacked slides (empty when the package could not be unpacked). A
    // folder of that name that is there already is the copy unpacked by the presentation program
    // itself and is read as it is. Returns the folder, which stays for the caller to delete; ""
    // for a path without ".tmp", which is left alone.
    QString extractPptPackage(const QString& path);

    // The element requests, on the import's thread: positions in board view pixels, sizes in
    // board view units; each element is made on the GUI thread and is on the current page when
    // it is returned (null when none was made). Picture, animated picture and sound files are
    // copied into the lesson's "Resources" first and the element shows the copy.
    TextElement* imp_addText(IImportBoard* mainWindow, const QPoint& pos, const QSizeF& size, const QString& html,
                             qreal scale);
    PictureElemnt* imp_addImage(IImportBoard* mainWindow, const QPoint& pos, const QImage& image);
    PictureElemnt* imp_addPictureFile(IImportBoard* mainWindow, const QPoint& pos, const QString& file);
    DynamicImageElement* imp_addGifFile(IImportBoard* mainWindow, const QPoint& pos, const QString& file, const QSizeF& size);
    DynamicImageElement* imp_addGifImage(IImportBoard* mainWindow, const QPoint& pos, const QImage& image);
    void imp_addMediaItem(const QPoint& pos, const QSizeF& size, const QString& file);
    // A stroke through the view points, of width and colour, built here on the import's thread
    // and put on the current page; null without points (or when the page refused it).
    InkElement* imp_addInk(IImportBoard* mainWindow, QList<QPoint> points, qreal width, const QColor& colour, bool flag);
    // Refills shapeHyperlinks with the slide's links, by the identity of the shape carrying each.
    void getPPTSlideHyperLinks(Platform::IOfficeObject* slide);
    // Has a working copy of a presentation stripped of its shapes and exported as one picture a
    // slide, listed in backgroundImages (backgroundDir: their folder). Never the user's file.
    void exportSlideBackgrounds(Platform::IOfficeObject* presentations, const QString& path);
    // A slide background picture, fitted into the board view less 80 pixels, as a page picture.
    void imp_addBackgroundImage(IImportBoard* mainWindow, const QString& file);

    // Screen pixels per point: the primary screen's logical resolution / 72, read once.
    static double pixelsPerPoint();
    // The element's transform followed by a turn by rotation degrees about the centre of what it
    // shows, as a slide turns its shapes.
    static QTransform turnedAboutCentre(const QGraphicsItem& element, double rotation);

    QStringList backgroundImages;
    // The hyperlinks of the slide being imported, by the identity of the shape that carries them.
    QMap<quintptr, std::shared_ptr<Platform::IOfficeObject>> shapeHyperlinks;
    // Per slide, the files of the pictures that play a video or a sound, and of the animated
    // pictures, by the pictures' ids (getExtractPptMedia, getExtractPptGif).
    SlideFileTable slideMedia;
    SlideFileTable slideGifs;
    int stepBase = 0;
    int stepSize = 1;
    int currentStep = 0;
    int totalSteps = 0;
    QString backgroundDir;
    // The unpacked folder of the import's package copy.
    QString packageDir;

signals:
    // Blocking, each: the GUI thread does the work while the import waits (see the controller).
    void newWhiteSlideNeeded();
    void clipBoardImageNeeded(QImage* image);
    void sceneAddPixmap(PictureElemnt** item, QString filePath, QPointF pos);
    void sceneAddGifImage(DynamicImageElement** item, QString filePath, QPointF pos, QSizeF size);
    void sceneAddTextHtml(TextElement** textItem, QString pString, QPointF pTopLeft, QPointF rightBottom,
                          QTransform transform);
    void sceneAddMediaItem(QString pathInDoc, QPoint pos, QSizeF size);
    void sceneAddItem(QGraphicsItem* item);
    void sceneSetBackgroundImage(QString strSourceUrl);
    void itemSetHyperLink(QGraphicsItem* item, QString strAddress);
    void refreshPageThumbnail();
    void newGeometryNeeded(IMP_EXP_SHAPE_TYPE shapeType, FigureElement** retGeometry);

public slots:
    // An automation exception: logged.
    void onException(int code, const QString& source, const QString& desc, const QString& help);

protected:
    explicit VrImpExpPptHelper(QObject* parent = nullptr);

private:
    friend class PptShapeConversion;

    // Board view point to scene point, on the GUI thread.
    QPointF sceneOf(IImportBoard* mainWindow, const QPoint& viewPoint) const;
    // The slides and their shapes, after the presentation opened: an ImpExpResult.
    int walk(IImportBoard* mainWindow, Platform::IOfficeObject& presentation, GetShapeNodePointsFunction nodePoints,
             const QSize& boardSize, const QPen& pen);
    // A copy of file in the lesson's "Resources", named by a new UUID and its suffix; "" (logged)
    // when it cannot be made.
    QString keepInLesson(const QString& file);
    // A temporary file of this import, deleted when it ends.
    QString temporaryFile(const QString& suffix);
    // Ends the import with code: temporary files and folders deleted, the flag down.
    bool finish(IImportBoard* mainWindow, int code);

    QStringList m_temporaryFiles;
    // Where the lesson keeps its files, found once per import (GUI thread).
    QString m_resources;
};
