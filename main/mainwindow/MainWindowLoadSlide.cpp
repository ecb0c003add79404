// Building a page from a document folder's files (an unpacked package, or a working folder left
// over from a run that did not end), and making those files the working folder's.

#include "mainwindow/MainWindow.h"

#include "core/IApplication.h"
#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDocumentPaths.h"
#include "document/KtReadSlideFile.h"
#include "document/KtReadSlideRelationFile.h"
#include "document/KtSaveSlideRelationFile.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/DrawingArea.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace {

// The recovered folder's relations name files of its own "Resources", which are copied into the
// working folder's and then deleted with the folder: they are pointed at the copies.
QMap<QString, QString> relationsInto(const QMap<QString, QString>& relations, const QString& docFolder,
                                     const QString& destResourcesFolder)
{
    const QString from = QDir::cleanPath(docFolder + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder))
                         + QLatin1Char('/');
    const QString to = QDir::cleanPath(destResourcesFolder) + QLatin1Char('/');
    QMap<QString, QString> moved;
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        const QString target = QDir::cleanPath(it.value());
        moved.insert(it.key(), target.startsWith(from) ? to + target.mid(from.size()) : it.value());
    }
    return moved;
}

// The page's picture for the page panel: the whole scene, 160 pixels high; white 300 x 160 for a
// scene without size.
QImage drawThumbnail(Slide* slide)
{
    const QRectF scene = slide->sceneRect();
    const int w = qRound(scene.width());
    const int h = qRound(scene.height());
    if (w <= 0 || h <= 0) {
        QImage white(300, 160, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }
    slide->buildStrokes();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        slide->render(&painter, QRectF(image.rect()), scene, Qt::KeepAspectRatio);
    }
    return image.scaled(int(160.0 * w / h), 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

Slide* MainWindow::loadSlideFiles(const QString& docFolder, const QString& slideId, const QString& destSlidesFolder,
                                  const QString& destResourcesFolder, QString& thumbnailPath, QStringList* unshown,
                                  KtPagePrebuild::Page* prebuilt, bool drawMissingThumbnail, FolderOrigin origin)
{
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    const QString sourceSlides = docFolder + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder);
    const QString relSuffix = QString::fromLatin1(KtDocument::kRelationSuffix);
    const Result<QString> source = KtDocumentPaths::slideFile(sourceSlides, slideId);
    const Result<QString> dest = KtDocumentPaths::slideFile(destSlidesFolder, slideId);
    if (!slides || !m_pBoard || !source || !dest) {
        qCWarning(lcDocument).noquote() << "Page" << slideId << "of" << docFolder << "is not rebuilt:"
                                        << (!source ? source.error() : !dest ? dest.error() : QStringLiteral("no board"));
        return nullptr;
    }
    const QString sourceRelations = source.value() + relSuffix;
    const QString destRelations = dest.value() + relSuffix;

    auto* slide = new Slide(nullptr);
    slides->layOutNewPage(slide);
    slide->setSceneElementFrame(slides->newPageFrame(m_pBoard, true));

    // A package carries no relation files; one found in an unpacked package is not trusted, since
    // it could point an element at any file for the next save to pack.
    QMap<QString, QString> relations;
    if (m_bRecoveringDocument && QFile::exists(sourceRelations)) {
        KtReadSlideRelationFile reader;
        if (reader.onReadRelation(sourceRelations))
            relations = relationsInto(reader.getRelations(), docFolder, destResourcesFolder);
        // A run that ended before its pictures were kept in its folder names files of the
        // program's temporary folder, which the next "Clear All" empties: they are kept now.
        FileService* files = m_pApp->getFileService();
        for (auto it = relations.begin(); files && it != relations.end(); ++it)
            if (FileService::isInside(it.value(), files->getTempPath()))
                it.value() = files->keepInWorkingFolder(it.value(), it.key());
    }

    KtReadSlideFile reader(sourceSlides);
    QString fillType, fillValue;
    QStringList records, tags;
    QRectF authoredRect;
    if (prebuilt ? prebuilt->read : bool(reader.onReadFileCount(slideId, QString()))) {
        if (prebuilt) {
            fillType = prebuilt->fillType;
            fillValue = prebuilt->fillValue;
            records = prebuilt->records;
            tags = prebuilt->tags;
            authoredRect = prebuilt->authoredRect;
        } else {
            reader.getBackground(fillType, fillValue);
            reader.getElements(records, tags);
            authoredRect = reader.getBackgroundRect();
        }
        authoredRect = DrawingArea::authoredPageRect(authoredRect);
    } else {
        // The page comes back empty; its file, if any, is kept as it is until the next save.
        qCWarning(lcDocument).noquote() << "The slide file of page" << slideId << "in" << docFolder << "cannot be read";
        if (unshown)
            unshown->append(QObject::tr("the page file '%1'").arg(slideId));
    }
    slide->setRawBackgroundRectOnRead(authoredRect);

    const QString resources = destResourcesFolder + QLatin1Char('/');
    SlideService::UsedRelations used;
    slides->rebuildBackground(slide, fillType, fillValue, resources, relations, &used);
    slides->rebuildElements(slide, authoredRect, records, tags, resources, relations, &used, unshown,
                            prebuilt ? &prebuilt->ink : nullptr, prebuilt && prebuilt->strokesOnFirstUse);

    // An unpacked package's files are moved: it goes after the open.
    const bool unpacked = origin == FolderOrigin::Unpacked;
    const auto takeFile = [unpacked](const QString& from, const QString& to) {
        return unpacked ? QFile::rename(from, to) : QFile::copy(from, to);
    };
    if (QFile::exists(source.value()))
        takeFile(source.value(), dest.value());
    // The relation file is always written anew: the relations the page uses, into the working
    // folder's resources.
    QFile::remove(destRelations);
    KtSaveSlideRelationFile relationWriter(destSlidesFolder);
    if (unpacked)
        relationWriter.setSync(KtXmlUtils::Sync::Unsynced);
    relationWriter.onCreateFile(slideId, slide->sceneRect().size());
    if (!used.ids.isEmpty())
        relationWriter.onAddMultipleRelation(slideId, used.paths, used.ids);

    thumbnailPath = QDir::cleanPath(dest.value()) + QStringLiteral(".png");
    const QString sourceThumbnail = source.value() + QStringLiteral(".png");
    if (QFile::exists(sourceThumbnail))
        takeFile(sourceThumbnail, thumbnailPath);
    else if (drawMissingThumbnail && !QFile::exists(thumbnailPath))
        drawThumbnail(slide).save(thumbnailPath);

    slides->connectPageChanges(slide);
    return slide;
}

void MainWindow::drawThumbnailsLater(QStringList ids)
{
    if (ids.isEmpty())
        return;
    // One page each time the loop is idle: the lesson is in use meanwhile.
    QTimer::singleShot(0, this, [this, ids]() mutable {
        const QString id = ids.takeFirst();
        FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
        Slide* slide = m_pBoard ? m_pBoard->getSlideById(id) : nullptr;
        KtPageNavigationWidget* pages = getPageNavigationWidget();
        const Result<QString> file = files ? KtDocumentPaths::slideFile(files->getSlidesPath(), id)
                                           : Result<QString>::fail(QStringLiteral("no file service"));
        if (slide && pages && file) {
            const QString picture = QDir::cleanPath(file.value()) + QStringLiteral(".png");
            QTreeWidgetItem* row = pages->findPageItem(id);
            if (!QFile::exists(picture) && drawThumbnail(slide).save(picture) && row)
                pages->tree()->refreshItemThumbnail(row);
        }
        drawThumbnailsLater(ids);
    });
}
