/*
 * Builds a lesson that uses many element kinds, backgrounds, groups and notes, and reduces a
 * lesson to text that can be compared after saving, reopening or recovering it. buildFullLesson()
 * fills a started world, leaveAsAfterACrash() copies its working folder elsewhere, and
 * takeSnapshot() turns pages into records whose first mismatch differenceTo() names. Elements and
 * backgrounds are read from the live board but groups and notes from the board file, so pending
 * writes are flushed before a snapshot. The builder and the copier return an empty string on
 * success and a reason otherwise.
 */
#include "testsupport/LessonFixtures.h"

#include "testsupport/MainWindowFixtures.h"
#include "testsupport/SlideServiceFixtures.h"

#include "document/KtReadBoardFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/KtPageRecords.h"

#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/GroupElement.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PathElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/SvgElement.h"
#include "canvas/TextElement.h"
#include "canvas/VideoElement.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>

#include <algorithm>

namespace {

// A one-pixel GIF (Qt reads GIFs but does not write them).
const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
                              0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
                              0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// Gives the path back, or an empty string when the file cannot be opened or takes fewer bytes than
// asked, so the caller can check many files in one loop.
QString writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Null for a graphics item that is not an element, which collectRecords() relies on to skip it.
IElement* element(QGraphicsItem* item)
{
    return dynamic_cast<IElement*>(item);
}

// Compares z values only. Used with a stable sort, it leaves items of equal z in the order they
// came in.
bool byStacking(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->zValue() < b->zValue();
}

// Appends the item's record and then, for a group, those of its members, depth first: a group
// holding a picture and an inner group gives the outer record, then the picture's and the inner
// group's in stacking order, the inner one followed at once by its own members. missing may be
// null, in which case files are not checked.
void collectRecords(Board* board, QGraphicsItem* item, QStringList& records, QStringList* missing)
{
    IElement* e = element(item);
    if (!e)
        return;
    records << asStored(board->toJson(e, Q_CANVAS_ENUM::ElementType(item->type())));
    for (const int key : {IElement::Property_SourcePath, IElement::Property_SoundPath,
                          IElement::Property_InkTexturePath, IElement::Property_ThumbnailPath}) {
        // A property the element does not have comes back as an empty string and is passed over;
        // only a path that is set but leads to no file is reported.
        const QString path = e->property(key).toString();
        if (missing && !path.isEmpty() && !QFileInfo::exists(path))
            *missing << path;
    }
    // Only groups are descended into. The child items of other elements, such as the segments of a
    // stroke, get no records of their own here.
    if (!dynamic_cast<GroupElement*>(e))
        return;
    QList<QGraphicsItem*> members = item->childItems();
    std::stable_sort(members.begin(), members.end(), byStacking);
    for (QGraphicsItem* member : members)
        collectRecords(board, member, records, missing);
}

// Puts the page's background and grid into one line of text, so two pages compare with a plain
// string comparison. Unlike in collectRecords(), missing is a reference and must be given.
QString background(Slide* slide, QStringList& missing)
{
    const BackgroundGridData grid = slide->backgroundGridInfo();
    const int type = slide->backgroundType();  // a colour counts only where the kind has one
    if (!slide->backgroundImagePath().isEmpty() && !QFileInfo::exists(slide->backgroundImagePath()))
        missing << slide->backgroundImagePath();
    // The arg() calls fill the lowest free place each time, and the one with two strings fills %2
    // and %3 together. A kind without a colour still passes an empty string, so the later values
    // keep their places.
    return QStringLiteral("type %1 colour %2 picture %3 %4 scaled %5 alpha %6 grid %7 %8 %9 %10 %11")
        .arg(slide->backgroundType())
        .arg(type == Q_CANVAS_ENUM::Background_Color || type == Q_CANVAS_ENUM::Background_ColorGrid
                 ? slide->backgroundColor().name(QColor::HexArgb)
                 : QString(),
             slide->backgroundImageID())
        .arg(QStringLiteral("%1x%2").arg(slide->backgroundImageSize().width()).arg(slide->backgroundImageSize().height()))
        .arg(slide->backgroundImageScaled())
        .arg(slide->backgroundImageAlpha())
        .arg(grid.nGridType)
        .arg(grid.nLineStyle)
        .arg(grid.dHorSpacing)
        .arg(grid.dVerSpacing)
        .arg(grid.lineColor.name(QColor::HexArgb));
}

} // namespace

// Makes a stroke of three separate slanting segments, each 12 wide and 12 high, all starting at y
// 20. For x = 40 they run from (40, 20) to (52, 32), (52, 20) to (64, 32) and (64, 20) to (76,
// 32). The stroke is on no page yet; the caller adds it.
InkElement* fixtureStroke(double x, const QColor& colour)
{
    auto* ink = new InkElement;
    ink->setInkColor(colour);
    ink->setInkThickness(5);
    for (int i = 0; i < 3; ++i) {
        auto* segment = new PolygonInkElement(QLineF(x + 12 * i, 20, x + 12 * i + 12, 32), 5, false, false);
        segment->setColor(colour);
        segment->setInkElement(ink);
        ink->addToGroup(segment);
    }
    return ink;
}

// Lists the records of a page from the bottom of the stack to the top, so a change of stacking
// shows up as a difference just as a changed element does.
QStringList elementRecords(Board* board, Slide* slide, QStringList* missingFiles)
{
    QList<QGraphicsItem*> items;
    // Items with a parent are left out because collectRecords() reaches group members through
    // their group; taking them here too would record them twice.
    for (IElement* e : slide->elements())
        if (e->graphicsItem() && !e->graphicsItem()->parentItem())
            items << e->graphicsItem();
    std::stable_sort(items.begin(), items.end(), byStacking);
    QStringList records;
    for (QGraphicsItem* item : items)
        collectRecords(board, item, records, missingFiles);
    return records;
}

// Fills a started world, which must have its first page, with the five-page lesson. It stops at
// the first failure and returns the reason, leaving what was built so far in place.
QString buildFullLesson(MainWindowWorld& world)
{
    Board* board = world.window->getBoard();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    SlideService& slides = world.slides;
    // The media lie inside the working folder, which is the folder leaveAsAfterACrash() copies.
    const QString resources = world.files.getWorkingPath() + QStringLiteral("/Resources/");
    if (!QDir().mkpath(resources))
        return QStringLiteral("no Resources folder");
    const QString picture = writePicture(resources + QStringLiteral("4c1e.png"), QSize(64, 48), Qt::magenta);
    const QString texture = writePicture(resources + QStringLiteral("7e57.png"), QSize(8, 8), Qt::darkGreen);
    const QString backdrop = writePicture(resources + QStringLiteral("bac0.png"), QSize(320, 180), QColor(250, 240, 200));
    const QString thumbnail = writePicture(resources + QStringLiteral("7b0b.png"), QSize(64, 36), Qt::darkBlue);
    const QString gif = writeBytes(resources + QStringLiteral("9a1f.gif"),
                                   QByteArray(reinterpret_cast<const char*>(kGif), sizeof kGif));
    // The sounds and the video are a few bytes of text, enough for a file that exists but nothing
    // that plays.
    const QString sound = writeBytes(resources + QStringLiteral("50d1.wav"), "RIFF....WAVE");
    const QString bell = writeBytes(resources + QStringLiteral("be11.wav"), "RIFF....WAVE");
    const QString video = writeBytes(resources + QStringLiteral("f11c.mp4"), "....ftypisom");
    const QString page = writeBytes(resources + QStringLiteral("a9e5.html"), "<html><body>fractions</body></html>");
    // Checked once for the whole set, before any element refers to one of the files.
    for (const QString& made : {picture, texture, backdrop, thumbnail, gif, sound, bell, video, page})
        if (made.isEmpty())
            return QStringLiteral("a media file could not be written");

    // Page 1: every element kind on a picture under a grid.
    Slide* first = board->currentSlide();
    if (!first)
        return QStringLiteral("no first page");
    slides.changeSlideBackground(backdrop, true, 180, true, nullptr, true);
    // This grid is used again on page 4, over a colour instead of a picture.
    BackgroundGridData lines;
    lines.nGridType = Q_CANVAS_ENUM::Grid_Cross;
    lines.nLineStyle = Q_CANVAS_ENUM::GridLine_Dashed;
    lines.dHorSpacing = lines.dVerSpacing = 40;
    slides.setBackgroundGrid(lines);

    InkElement* textured = fixtureStroke(40, QColor(200, 30, 40));
    textured->setInkType(Q_CANVAS_ENUM::InkType_Opaque);
    textured->setInkTexture(texture, QFileInfo(texture).fileName());
    auto* rect = new RectangleFigureElement;
    rect->setRect(0, 0, 80, 50);
    rect->setPos(200, 40);
    rect->setBackground(QColor(250, 200, 0, 180));
    auto* ellipse = new EllipseFigureElement;
    ellipse->setRect(0, 0, 60, 30);
    ellipse->setPos(300, 40);
    auto* line = new LineFigureElement;
    line->setFigureType(Q_CANVAS_ENUM::FigureType_DottedDoubleArrowLine);
    line->setLine(QPointF(400, 40), QPointF(480, 90));
    auto* brush = new MaoBiGraphicsElement;
    brush->m_color = Qt::black;
    brush->m_dThickness = 10;
    brush->addPoints({{QPointF(40, 150), 4}, {QPointF(90, 170), 10}, {QPointF(140, 160), 3}}, true);
    auto* path = new PathElement;
    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(20, -30, 60, 30, 80, 0);
    path->setPath(curve);
    path->setPathType(Q_CANVAS_ENUM::PathType_OpenPolyline);
    // The line ends and joins a path always has: no record holds them.
    QPen pathPen = path->pen();
    pathPen.setColor(Qt::blue);
    pathPen.setWidthF(2);
    path->setPen(pathPen);
    path->setPos(200, 160);
    auto* svg = new SvgElement("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                               "<rect width='40' height='20' fill='#3050d0'/></svg>");
    svg->graphicsItem()->setPos(320, 160);
    // The doubled backslash leaves \n in the JSON, so the text has two lines, and its ampersand is
    // a character that HTML or XML would have to escape. Going through fromJson() gives plain
    // text, next to the rich text set as HTML below.
    IElement* plain = board->fromJson(QStringLiteral("{\"content\":\"Fractions\\nhalf & quarter\"}"),
                                      Q_CANVAS_ENUM::ElementType_Text, QString());
    if (!plain)
        return QStringLiteral("no plain text");
    plain->graphicsItem()->setPos(400, 160);
    auto* rich = new TextElement;
    rich->setHtml(QStringLiteral("<p>one <b>half</b> is <span style='color:#ff0000'>two quarters</span></p>"));
    rich->setTextWidth(300);
    rich->setPos(40, 240);
    auto* photo = new PictureElemnt(picture);
    photo->setPos(400, 240);
    photo->setSoundFilePath(bell);  // the sound played when the picture is touched
    auto* animated = new DynamicImageElement(gif);
    animated->resizeGifWidget(32, 24);
    animated->setPos(500, 240);
    auto* audio = new AudioElement(board, sound, true);
    audio->graphicsItem()->setPos(40, 330);
    // Filled in by hand, since the video file is a stub from which no duration or picture size
    // could be read.
    MediaDetail detail;
    detail.strFilePath = video;
    detail.nDuration = 95;
    detail.displaySize = QSizeF(320, 180);
    auto* film = new VideoElement(board, detail);
    film->initializeThumbnail(thumbnail);
    film->graphicsItem()->setPos(140, 330);
    WebWidgetInfo info;
    info.pagePath = page;
    info.width = 400;
    info.height = 300;
    auto* widget = new WebWidgetElement(info);
    static_cast<IElement*>(widget)->graphicsItem()->setPos(500, 330);
    first->add(QList<IElement*>{textured, rect, ellipse, line, brush, path, svg, plain, rich, photo, animated, audio,
                                film, widget},
               false);

    // A group holding a picture and a group of a stroke and a rectangle, grouped as the frames do.
    auto* member = new PictureElemnt(picture);
    member->setPos(600, 40);
    auto* square = new RectangleFigureElement;
    square->setRect(0, 0, 40, 40);
    square->setPos(620, 120);
    InkElement* scribble = fixtureStroke(640, Qt::darkBlue);
    first->add(QList<IElement*>{member, square, scribble}, false);
    auto* inner = new GroupElement;
    first->add(inner, true);
    inner->addToGroup(scribble);
    inner->addToGroup(square);
    // Called once both members are in, and before the outer group takes this one, so that the
    // outer rectangle is worked out from a finished inner group.
    inner->updateRect();
    slides.onGroupItem(first->getID(), inner);
    auto* outer = new GroupElement;
    first->add(outer, true);
    outer->addToGroup(member);
    outer->addToGroup(inner);
    outer->updateRect();
    slides.onGroupItem(first->getID(), outer);

    // Pages 2 to 5: each kind of background.
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    slides.setBackgroundColor(QColor(200, 230, 255), true);
    // Strokes under and over a figure: an opened lesson keeps those after the figure as records
    // until the page is first shown, and they must come back stacked as they were.
    auto* cover = new RectangleFigureElement;
    cover->setRect(0, 0, 60, 40);
    cover->setPos(30, 10);
    // The rectangle covers x 30 to 90 and y 10 to 50. The strokes span x 20 to 56, 50 to 86 and 80
    // to 116 at y 20 to 32, so each overlaps it and the stacking matters to what is seen.
    board->currentSlide()->add(
        QList<IElement*>{fixtureStroke(20, Qt::darkGreen), cover, fixtureStroke(50, Qt::darkRed),
                         fixtureStroke(80, Qt::black)},
        false);
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    BackgroundGridData dotted;
    dotted.nGridType = Q_CANVAS_ENUM::Grid_Horizontal;
    dotted.nLineStyle = Q_CANVAS_ENUM::GridLine_Dotted;
    dotted.dHorSpacing = dotted.dVerSpacing = 30;
    // Page 3 sets its own line colour, while the grid of pages 1 and 4 keeps the default one.
    dotted.lineColor = QColor(20, 90, 20);
    slides.setBackgroundGrid(dotted);
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // Page 4 has a colour and a grid together, where page 2 has the colour alone and page 3 sets
    // only a grid.
    slides.setBackgroundColor(QColor(255, 250, 220), true);
    slides.setBackgroundGrid(lines);
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // The same picture as on page 1 but with other settings and no grid set, so a page that took
    // over another's background would differ.
    slides.changeSlideBackground(backdrop, false, 255, true, nullptr, true);
    auto* note = new RectangleFigureElement;
    note->setRect(0, 0, 120, 60);
    board->currentSlide()->add(note, false);
    // The steps below take the page at index 4 as the last one, so the count must be right before
    // they run.
    if (pages->pageCount() != 5)
        return QStringLiteral("%1 pages instead of 5").arg(pages->pageCount());

    // Two groups; the last page moves into the second. Notes on two pages.
    const QString fractions = QStringLiteral("6d0a1c5e-0000-4000-8000-00000000f001");
    const QString decimals = QStringLiteral("6d0a1c5e-0000-4000-8000-00000000d002");
    pages->redoFirstAddGroup({fractions, decimals}, {QStringLiteral("Fractions"), QStringLiteral("Decimals")});
    const QString last = pages->getPageId(4);
    // The move needs the group to exist already, so it follows the call that adds both groups.
    pages->undoMovePage(KtPageRecord{decimals, last, QStringLiteral("decimals start here"), 0});
    pages->onChangePageNote(fractions, pages->getPageId(0), QStringLiteral("every kind on one page"));
    pages->onChangePageNote(decimals, last, QStringLiteral("decimals start here"));
    pages->setCurrentPage(0);
    // Last, so that the files of the working folder hold the finished lesson when the caller gets
    // it.
    world.files.flush();
    return QString();
}

// Copies the working folder of a lesson that is still open to into, as it would be found had the
// program ended without closing it. The world keeps its own folder unchanged. Returns an empty
// string or the step that failed.
QString leaveAsAfterACrash(MainWindowWorld& world, const QString& into)
{
    world.files.flush();
    const QString working = world.files.getWorkingPath();
    if (!FileService::copyDirectory(working, into))
        return QStringLiteral("the working folder could not be copied");
    // The page relation files may name media by full path. With working /tmp/a and into /tmp/b,
    // /tmp/a/Resources/4c1e.png becomes /tmp/b/Resources/4c1e.png; left alone, the copy would go
    // on using the first folder's files and a file lost in copying would go unnoticed.
    for (const QString& name : QDir(into + QStringLiteral("/Slides")).entryList({QStringLiteral("*.rels")}, QDir::Files)) {
        QFile rels(into + QStringLiteral("/Slides/") + name);
        if (!rels.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + name;
        const QString text = QString::fromUtf8(rels.readAll()).replace(working, into);
        // Closed and opened again with Truncate, since the new text can be shorter than the old
        // and would otherwise leave the old end behind it.
        rels.close();
        if (!rels.open(QIODevice::WriteOnly | QIODevice::Truncate) || rels.write(text.toUtf8()) < 0)
            return QStringLiteral("cannot write ") + name;
    }
    return QString();
}

// Reads the lesson as it stands, without stopping at a failure: what cannot be read is noted as
// text in the snapshot, where a comparison with a good one brings it up.
LessonSnapshot takeSnapshot(MainWindowWorld& world)
{
    // Groups and notes are read from the board file further down, so changes still waiting to be
    // written must reach it first.
    world.files.flush();
    LessonSnapshot snapshot;
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    Board* board = world.window->getBoard();
    for (int i = 0; i < pages->pageCount(); ++i) {
        const QString id = pages->getPageId(i);
        snapshot.pageIds << id;
        Slide* slide = board->getSlideById(id);
        // A page known to the navigator but not to the board gets this one line as its elements
        // and no background entry, and the other pages are still read.
        if (!slide) {
            snapshot.elements.insert(id, {QStringLiteral("no page on the board")});
            continue;
        }
        // A page the board has not shown yet may still have to read its pictures.
        slide->reloadAllPixmapFromCacheWait();
        snapshot.elements.insert(id, elementRecords(board, slide, &snapshot.missingFiles));
        snapshot.backgrounds.insert(id, background(slide, snapshot.missingFiles));
    }
    KtReadBoardFile file;
    // On failure the pages and elements already gathered are kept, and the notes stay empty.
    if (!file.onReadFileCount(world.files.getBoardFilePath(), true)) {
        snapshot.groups << QStringLiteral("Board.xml could not be read");
        return snapshot;
    }
    // One line for each group, in the file's order: id, name and page ids, as in id|Decimals|page.
    // A page moved to another group or to another place in its group therefore changes the text.
    for (const QString& group : file.m_lsGroupIDs)
        snapshot.groups << group + QLatin1Char('|') + file.m_mapGroupName.value(group) + QLatin1Char('|')
                               + file.m_mapGroupSlides.value(group).join(QLatin1Char(','));
    snapshot.notes = file.m_mapSlideNote;
    return snapshot;
}

// Returns the first difference found, or an empty string when there is none. Pages are compared
// first because the later loop walks this snapshot's page ids and looks them up in both.
QString LessonSnapshot::differenceTo(const LessonSnapshot& other) const
{
    if (pageIds != other.pageIds)
        return QStringLiteral("pages %1 / %2").arg(pageIds.join(','), other.pageIds.join(','));
    if (groups != other.groups)
        return QStringLiteral("groups %1 / %2").arg(groups.join(' '), other.groups.join(' '));
    if (notes != other.notes)
        return QStringLiteral("notes differ");
    for (const QString& id : pageIds) {
        if (backgrounds.value(id) != other.backgrounds.value(id))
            return QStringLiteral("background of %1: %2 / %3").arg(id, backgrounds.value(id), other.backgrounds.value(id));
        const QStringList mine = elements.value(id), theirs = other.elements.value(id);
        // Runs to the longer list, and value() gives an empty string past the end of the shorter
        // one. With 3 records against 4, index 3 is reported with an empty left side instead of
        // the extra element being overlooked.
        for (int i = 0; i < qMax(mine.size(), theirs.size()); ++i)
            if (mine.value(i) != theirs.value(i))
                return QStringLiteral("element %1 of %2:\n%3\n/\n%4").arg(i).arg(id, mine.value(i), theirs.value(i));
    }
    // Only the other snapshot's lost files count, so call this on the expected lesson and pass the
    // reopened one.
    if (!other.missingFiles.isEmpty())
        return QStringLiteral("files missing: ") + other.missingFiles.join(',');
    return QString();
}
