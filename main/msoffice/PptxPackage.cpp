/*
 * Unpacks a presentation package into a temporary folder and turns its slides into flat lists of
 * shapes, with boxes in points and fills, lines, links and picture files worked out.
 * PptxPackage::open() unpacks, then read() loads each slide with its layout, master and theme
 * through the cache of part(), so slides share common parts. Only then does readShapes() run,
 * because readShape() falls back on those parts for boxes and colours, while PptxGroupFrame
 * carries group positions down to the shapes. Paths found while reading point into the first
 * folder; after moveFolder() they have to pass through located() or fileOf().
 */
#include "msoffice/PptxPackage.h"

#include "document/KtZipFile.h"
#include "msoffice/ImpExpHelper.h"
#include "msoffice/OfficeLog.h"
#include "msoffice/PptxXml.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using PptxXml::kEmuPerPoint;
// Groups within groups read that deep at most; a deeper one is one picture.
constexpr int kMaxGroupDepth = 16;
// The slide size a package without one has (10 x 7.5 inches).
constexpr double kDefaultSlideWidth = 720.0;
constexpr double kDefaultSlideHeight = 540.0;

using PptxXml::child;

using PptxXml::isTrue;

// Lengths are stored in EMU, 12700 to the point, so a "cx" of 9144000 becomes 720. A null element
// or a missing attribute gives 0.
double emu(const QDomElement& element, const char* attribute)
{
    return element.attribute(QLatin1String(attribute)).toDouble() / kEmuPerPoint;
}

using PptxXml::childStartingWith;

// Numbers for the presets in the table; a preset outside it gets 138. readShape() passes "rect"
// for a shape without a preset, so an empty name does not end up there.
int autoShapeTypeOf(const QString& preset)
{
    static const QMap<QString, int> types{{"rect", 1},       {"roundRect", 5}, {"triangle", 7}, {"rtTriangle", 8},
                                          {"ellipse", 9},    {"hexagon", 10},  {"pentagon", 12}, {"heptagon", 145},
                                          {"octagon", 6}};
    return types.value(preset, 138);
}

// The first adjustment of a preset that gives none of its own.
double defaultAdjustment(const QString& preset)
{
    static const QMap<QString, double> defaults{{"triangle", 0.5}, {"roundRect", 0.16667}, {"hexagon", 0.25},
                                                {"octagon", 0.29289}};
    return defaults.value(preset, 0.0);
}

// The package's preset dashes as Office numbers them; an unknown one is solid.
int dashStyleOf(const QString& preset)
{
    static const QMap<QString, int> styles{{"solid", 1},        {"dot", 3},         {"dash", 4},
                                           {"dashDot", 5},      {"sysDashDotDot", 6}, {"lgDash", 7},
                                           {"lgDashDot", 8},    {"lgDashDotDot", 9}, {"sysDash", 10},
                                           {"sysDot", 11},      {"sysDashDot", 12}};
    return styles.value(preset, 1);
}

// Title, body and object placeholders have a second number for vertical text, which is why they
// are tested before the table. An unknown type counts as a body, 2.
int placeholderTypeOf(const QDomElement& placeholder)
{
    const QString type = placeholder.attribute(QStringLiteral("type"));
    const bool vertical = placeholder.attribute(QStringLiteral("orient")) == QLatin1String("vert");
    if (type == QLatin1String("title"))
        return vertical ? 5 : 1;
    // A placeholder without a type counts as a body, the same default inheritedPlaceholder() uses
    // when it compares types.
    if (type.isEmpty() || type == QLatin1String("body"))
        return vertical ? 6 : 2;
    if (type == QLatin1String("obj"))
        return vertical ? 17 : 7;
    static const QMap<QString, int> types{{"ctrTitle", 3}, {"subTitle", 4}, {"chart", 8}, {"clipArt", 9},
                                          {"media", 10},   {"dgm", 11},     {"tbl", 12},  {"sldNum", 13},
                                          {"hdr", 14},     {"ftr", 15},     {"dt", 16},   {"pic", 18}};
    return types.value(type, 2);
}

// A body without "vert", or with a value not listed, is plain horizontal text, 1.
int orientationOf(const QString& vert)
{
    static const QMap<QString, int> orientations{{"vert", 3}, {"vert270", 2}, {"eaVert", 4}, {"wordArtVert", 5}};
    return orientations.value(vert, 1);
}

// Scales and then shifts the lightness only: 0.4 with lumMod 0.75 and lumOff 0.25 becomes 0.55.
// The clamp keeps the result in the range QColor accepts, and the alpha is carried over.
QColor withHsl(const QColor& colour, double lumMod, double lumOff)
{
    qreal h = 0;
    qreal s = 0;
    qreal l = 0;
    colour.getHslF(&h, &s, &l);
    const double lightness = std::clamp(l * lumMod + lumOff, 0.0, 1.0);
    // Qt reports the hue of a grey as -1; 0 stands in for it, which changes nothing because a grey
    // has no saturation.
    return QColor::fromHslF(h < 0 ? 0 : h, s, lightness, colour.alphaF());
}

// The modifiers of a colour element (values in thousandths of a percent).
QColor modified(QColor colour, const QDomElement& element, double* alpha)
{
    // lumMod and lumOff are only collected in the loop and applied together after it, so they act
    // on the colour that tint and shade have already changed, whatever their order in the element.
    // The neutral values 1 and 0 skip the trip through HSL.
    double lumMod = 1.0;
    double lumOff = 0.0;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const double value = e.attribute(QStringLiteral("val")).toDouble() / 100000.0;
        const QString name = e.tagName();
        if (name == QLatin1String("a:lumMod")) {
            lumMod = value;
        } else if (name == QLatin1String("a:lumOff")) {
            lumOff = value;
        } else if (name == QLatin1String("a:tint")) {
            // Tint moves each channel towards white: at 0.4 a channel of 0 becomes 1 - 1 * 0.4 =
            // 0.6, and at 1 the colour stays as it is.
            colour = QColor::fromRgbF(1 - (1 - colour.redF()) * value, 1 - (1 - colour.greenF()) * value,
                                      1 - (1 - colour.blueF()) * value);
        } else if (name == QLatin1String("a:shade")) {
            // Shade is the counterpart towards black: at 0.5 a channel of 0.8 becomes 0.4.
            colour = QColor::fromRgbF(colour.redF() * value, colour.greenF() * value, colour.blueF() * value);
        } else if (name == QLatin1String("a:alpha") && alpha) {
            *alpha = std::clamp(value, 0.0, 1.0);
        }
    }
    if (lumMod != 1.0 || lumOff != 0.0)
        colour = withHsl(colour, lumMod, lumOff);
    return colour;
}

// Looks at direct children only and takes the first colour it knows. The null element returned
// otherwise makes colourOf() end at black.
QDomElement colourElement(const QDomElement& holder)
{
    for (QDomElement e = holder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == QLatin1String("a:srgbClr") || name == QLatin1String("a:schemeClr") || name == QLatin1String("a:sysClr")
            || name == QLatin1String("a:prstClr") || name == QLatin1String("a:scrgbClr"))
            return e;
    }
    return QDomElement();
}

} // namespace

// Builds the frame for the shapes directly inside a group from the frame around the group, so
// nested groups add up: scales multiply, turns add, and one hidden group hides all below it. A
// group without a transform has zero offsets and extents, which leaves its shapes where the outer
// frame puts them.
PptxGroupFrame PptxGroupFrame::inner(const QDomElement& group) const
{
    const QDomElement xfrm = child(child(group, "p:grpSpPr"), "a:xfrm");
    const auto point = [&xfrm](const char* name, const char* x, const char* y) {
        const QDomElement e = child(xfrm, name);
        return QPointF(emu(e, x), emu(e, y));
    };
    const QPointF offset = point("a:off", "x", "y");
    const QPointF extent = point("a:ext", "cx", "cy");
    const QPointF childOffset = point("a:chOff", "x", "y");
    const QPointF childExtent = point("a:chExt", "cx", "cy");
    // A child extent of 0 would divide by zero, so such an axis is not scaled. With child offset
    // 100, child extent 200, offset 50 and extent 100, the factor is 0.5 and a child at x = 150
    // lands at (150 - 100) * 0.5 + 50 = 75.
    const double kx = childExtent.x() > 0 ? extent.x() / childExtent.x() : 1.0;
    const double ky = childExtent.y() > 0 ? extent.y() / childExtent.y() : 1.0;
    // Angles are stored in 60000ths of a degree: 5400000 is 90.
    const double turn = xfrm.attribute(QStringLiteral("rot")).toDouble() / 60000.0;
    const QPointF centre = offset + extent / 2;
    PptxGroupFrame frame;
    // The group's own coordinates onto its box, turned about the box's centre, then placed as
    // the groups around it place it.
    frame.transform = QTransform::fromTranslate(-childOffset.x(), -childOffset.y()) * QTransform::fromScale(kx, ky)
                      * QTransform::fromTranslate(offset.x(), offset.y())
                      * QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(turn)
                      * QTransform::fromTranslate(centre.x(), centre.y()) * transform;
    frame.scaleX = scaleX * kx;
    frame.scaleY = scaleY * ky;
    frame.rotation = rotation + turn;
    frame.hidden = hidden || isTrue(child(child(group, "p:nvGrpSpPr"), "p:cNvPr").attribute(QStringLiteral("hidden")));
    return frame;
}

// Moves a shape from its group's coordinates to the slide's. Only the centre goes through the full
// transform; the size is just scaled, since a box is kept unturned and its turn is held apart in
// the rotation. Mapping the whole rectangle would give the larger box that encloses the turned
// one.
void PptxGroupFrame::place(PptxShape& shape) const
{
    // Shapes outside groups leave here unchanged. The hidden flag is tested too, because a hidden
    // group may have a transform that moves nothing.
    if (transform.isIdentity() && rotation == 0.0 && !hidden)
        return;
    const QPointF centre = transform.map(shape.box.center());
    const QSizeF size(shape.box.width() * scaleX, shape.box.height() * scaleY);
    const QRectF box(centre - QPointF(size.width(), size.height()) / 2, size);
    // A freeform's nodes follow its box.
    for (QPointF& node : shape.nodes)
        node = transform.map(node);
    shape.box = box;
    shape.rotation += rotation;
    shape.hidden = shape.hidden || hidden;
}

// The folder is entered in the package before anything is unpacked, so when unpacking or reading
// fails, the package goes out of scope and its destructor deals with what was already written.
// Both failures name the package file and pass on the cause.
Result<std::shared_ptr<PptxPackage>> PptxPackage::open(const QString& packageFile)
{
    std::shared_ptr<PptxPackage> package(new PptxPackage);
    package->m_packageFile = packageFile;
    package->m_folder = getTempFilePath(QStringLiteral(".parts"));
    package->m_openedFolder = package->m_folder;
    const Status unpacked =
        KtZipFile::expandZipToDir(QFile(packageFile), QDir(package->m_folder), KtPackageLimits::fromSettings());
    if (!unpacked)
        return Result<std::shared_ptr<PptxPackage>>::fail(
            QStringLiteral("'%1' is no presentation package: %2").arg(packageFile, unpacked.error()));
    const Status read = package->read();
    if (!read)
        return Result<std::shared_ptr<PptxPackage>>::fail(QStringLiteral("'%1' cannot be read: %2").arg(packageFile, read.error()));
    return Result<std::shared_ptr<PptxPackage>>::ok(package);
}

// After a successful moveFolder() the folder no longer belongs to the package and stays on disk.
PptxPackage::~PptxPackage()
{
    if (m_ownsFolder)
        FileService::deleteDirectory(m_folder, true);
}

// Slides are numbered from 1; any other number gives null. Slides past KtDocument::kMaxLessonPages
// are in m_slideCount but not in m_slides, so a number within the count can still give null.
std::shared_ptr<PptxSlide> PptxPackage::slide(int number) const
{
    return number >= 1 && number <= m_slides.size() ? m_slides.at(number - 1) : nullptr;
}

// Translates a path from the folder the package was unpacked in to the one it is in now: with "/a"
// moved to "/b", "/a/ppt/media/x.png" becomes "/b/ppt/media/x.png". An empty path stays empty, so
// that it does not turn into the folder itself.
QString PptxPackage::located(const QString& file) const
{
    if (file.isEmpty() || m_folder == m_openedFolder)
        return file;
    return m_folder + QLatin1Char('/') + QDir(m_openedFolder).relativeFilePath(file);
}

// The file a relationship of the part names, or an empty string when the id is unknown, the target
// is external, or the path does not lead to an existing file within the package's folder.
QString PptxPackage::fileOf(const PptxPart& part, const QString& id) const
{
    const PptPartRelations::Target target = part.relations.target(id);
    if (!target.known || target.external || target.path.isEmpty())
        return QString();
    // Judged where the package is now: the relationships were read in its first folder.
    const QString file = located(target.path);
    return FileService::isInside(file, m_folder) && QFileInfo(file).isFile() ? file : QString();
}

// Hands the unpacked folder over under a new name. It succeeds once at most, because ownership
// ends with it, and it never replaces something that exists. On failure nothing changes and the
// destructor still removes the folder. m_openedFolder keeps the old name on purpose: located()
// needs it to work out relative paths.
bool PptxPackage::moveFolder(const QString& folder)
{
    if (!m_ownsFolder || QFileInfo::exists(folder) || !QDir().rename(m_folder, folder))
        return false;
    m_folder = folder;
    m_ownsFolder = false;
    return true;
}

// Parses one part with at most the given number of elements. Reaching the limit is no failure: the
// caller gets the shortened document, and the log says so.
Result<KtXmlElementCap::Dom> PptxPackage::readPart(const QString& file, int pageElements)
{
    // The shape tree is the page; the shapes count at every level of groups. A DOM costs every
    // element of the file: a slide of 400,000 shapes would take gigabytes.
    const auto isTree = [](const QStringRef& name, int) { return name == QLatin1String("p:spTree"); };
    const auto isShape = [](const QStringRef& name) {
        return name == QLatin1String("p:sp") || name == QLatin1String("p:pic") || name == QLatin1String("p:cxnSp")
               || name == QLatin1String("p:grpSp") || name == QLatin1String("p:graphicFrame");
    };
    KtXmlElementCap::Limits limits;
    limits.pageElements = pageElements;
    limits.documentElements = pageElements;
    Result<KtXmlElementCap::Dom> read = KtXmlElementCap::read(file, isTree, isShape, limits, false);
    if (read && (read.value().otherCut || (!read.value().pages.isEmpty() && read.value().pages.first().cut)))
        qCWarning(lcMsOffice).noquote() << "Only the first elements of" << file << "were read: it holds more than a lesson takes.";
    return read;
}

// Each file is parsed once and then shared, keyed by its cleaned path so that two spellings of it
// meet in one entry. The element limit matters only on the first read; a later call gets the
// cached part whatever limit it passes. Failures are not cached.
Result<std::shared_ptr<PptxPart>> PptxPackage::part(const QString& file, int pageElements)
{
    const QString clean = QDir::cleanPath(file);
    if (const auto found = m_parts.constFind(clean); found != m_parts.constEnd())
        return Result<std::shared_ptr<PptxPart>>::ok(*found);
    Result<KtXmlElementCap::Dom> dom = readPart(clean, pageElements);
    if (!dom)
        return Result<std::shared_ptr<PptxPart>>::fail(dom.error());
    auto read = std::make_shared<PptxPart>();
    read->file = clean;
    read->document = dom.value().document;
    if (!dom.value().pages.isEmpty())
        read->shapes = dom.value().pages.first();
    // A part without relationships has no relationship part.
    if (Result<PptPartRelations> relations = PptPartRelations::read(m_openedFolder, clean))
        read->relations = std::move(relations).value();
    m_parts.insert(clean, read);
    return Result<std::shared_ptr<PptxPart>>::ok(read);
}

// The first usable target among the relationships of that type. Empty means there is none, which
// read() takes as the end of the chain and not as an error.
QString PptxPackage::relatedFile(const PptxPart& part, const QString& typeEnding) const
{
    for (const QString& id : part.relations.idsOfType(typeEnding)) {
        const PptPartRelations::Target target = part.relations.target(id);
        if (target.usable)
            return target.path;
    }
    return QString();
}

// Fills the slide list from presentation.xml. The first slide, layout, master or theme that cannot
// be read fails the whole package, so a package that opened has every slide up to the page limit.
Status PptxPackage::read()
{
    Result<std::shared_ptr<PptxPart>> presentation = part(m_folder + QStringLiteral("/ppt/presentation.xml"));
    if (!presentation)
        return Status::fail(presentation.error());
    const QDomElement root = presentation.value()->document.documentElement();
    const QDomElement size = child(root, "p:sldSz");
    // The default applies only when the size element is absent. An element that gives a zero width
    // or height is refused by the next test.
    m_slideSize = size.isNull() ? QSizeF(kDefaultSlideWidth, kDefaultSlideHeight) : QSizeF(emu(size, "cx"), emu(size, "cy"));
    if (m_slideSize.isEmpty())
        return Status::fail(QStringLiteral("the slides have no size"));
    m_defaultTextStyle = child(root, "p:defaultTextStyle");
    const QDomElement list = child(root, "p:sldIdLst");
    // The slides' shapes share what a lesson holds, in the slides' order.
    KtElementBudget budget;
    for (QDomElement id = child(list, "p:sldId"); !id.isNull(); id = id.nextSiblingElement(QStringLiteral("p:sldId"))) {
        // Slides past what a lesson takes are counted only: the import asks whether to take the
        // first ones.
        if (++m_slideCount > KtDocument::kMaxLessonPages)
            continue;
        const PptPartRelations::Target target = presentation.value()->relations.target(id.attribute(QStringLiteral("r:id")));
        if (!target.usable)
            return Status::fail(QStringLiteral("the slide '%1' is not in the package").arg(target.path));
        auto slide = std::make_shared<PptxSlide>();
        // Taken before the slide is appended, so the number is its position in m_slides plus one,
        // as slide() expects.
        slide->number = m_slides.size() + 1;
        // The budget is asked for this slide's limit before the read and told afterwards what the
        // read used. Both calls have to stay in this order, slide by slide, or the next limit
        // would not take this slide into account.
        Result<std::shared_ptr<PptxPart>> slidePart = part(target.path, budget.nextPageLimit());
        if (!slidePart)
            return Status::fail(slidePart.error());
        slide->slide = slidePart.value();
        slide->shapesLeftOut = budget.takeRead(slide->slide->shapes.elements, slide->slide->shapes.cut);
        // The layout, its master and the master's theme, each where the part before names it.
        std::shared_ptr<PptxPart>* chain[] = {&slide->layout, &slide->master, &slide->theme};
        const char* types[] = {"/slideLayout", "/slideMaster", "/theme"};
        std::shared_ptr<PptxPart> from = slide->slide;
        // Each part is found through the relationships of the one before. A missing link ends the
        // walk and leaves the remaining pointers null, so a slide without a layout has no master
        // or theme either; the code that uses them tests for that.
        for (int level = 0; level < 3 && from; ++level) {
            const QString file = relatedFile(*from, QLatin1String(types[level]));
            if (file.isEmpty())
                break;
            Result<std::shared_ptr<PptxPart>> next = part(file);
            if (!next)
                return Status::fail(next.error());
            *chain[level] = next.value();
            from = next.value();
        }
        // Has to follow the chain: placeholder boxes and scheme colours are looked up in the
        // layout, master and theme set above.
        readShapes(*slide);
        m_slides.append(slide);
    }
    return Status::ok();
}

void PptxPackage::readShapes(PptxSlide& slide)
{
    const QDomElement tree = child(child(slide.slide->document.documentElement(), "p:cSld"), "p:spTree");
    readShapes(slide, tree, PptxGroupFrame(), 0);
}

// Walks the tree in document order, which is the drawing order from back to front, and appends to
// one flat list. Groups are opened in place, so their shapes keep their position among the
// neighbours.
void PptxPackage::readShapes(PptxSlide& slide, const QDomElement& tree, const PptxGroupFrame& group, int depth)
{
    for (QDomElement e = tree.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The loop keeps stepping from the wrapper while the shape may be replaced by its
        // fallback; stepping from the fallback would lose the wrapper's siblings. Without a
        // fallback the shape is null, matches no kind and is passed over.
        QDomElement shape = e;
        // A shape a newer program wrote twice: the form for older readers.
        if (e.tagName() == QLatin1String("mc:AlternateContent"))
            shape = child(e, "mc:Fallback").firstChildElement();
        static const QStringList kinds{"p:sp", "p:pic", "p:cxnSp", "p:graphicFrame"};
        // The slide's own tree has depth 0, so sixteen levels of groups are opened. A group in the
        // seventeenth falls to the branch below and becomes one shape of type 6.
        if (shape.tagName() == QLatin1String("p:grpSp") && depth < kMaxGroupDepth) {
            // A group's shapes come to the board one by one, where the group puts them.
            readShapes(slide, shape, group.inner(shape), depth + 1);
        } else if (kinds.contains(shape.tagName()) || shape.tagName() == QLatin1String("p:grpSp")) {
            // readShape() gives the box in the coordinates of the surrounding group; place() then
            // turns it into slide coordinates.
            auto read = std::make_shared<PptxShape>(readShape(slide, shape));
            group.place(*read);
            slide.shapes.append(read);
        }
    }
}

// Finds the placeholder of the layout or master that this one follows. An equal idx wins at once,
// even if a shape of the same type came earlier; otherwise the first of the same type is taken.
// The result is null when the slide has no such part or nothing matches.
QDomElement PptxPackage::inheritedPlaceholder(const PptxSlide& slide, const QDomElement& placeholder, bool fromMaster) const
{
    const std::shared_ptr<PptxPart>& part = fromMaster ? slide.master : slide.layout;
    if (!part)
        return QDomElement();
    const QString idx = placeholder.attribute(QStringLiteral("idx"));
    const QString type = placeholder.attribute(QStringLiteral("type"), QStringLiteral("body"));
    const QDomElement tree = child(child(part->document.documentElement(), "p:cSld"), "p:spTree");
    QDomElement byType;
    for (QDomElement e = child(tree, "p:sp"); !e.isNull(); e = e.nextSiblingElement(QStringLiteral("p:sp"))) {
        const QDomElement ph = child(child(child(e, "p:nvSpPr"), "p:nvPr"), "p:ph");
        if (ph.isNull())
            continue;
        if (!idx.isEmpty() && ph.attribute(QStringLiteral("idx")) == idx)
            return e;
        if (byType.isNull() && ph.attribute(QStringLiteral("type"), QStringLiteral("body")) == type)
            byType = e;
    }
    return byType;
}

// Collects everything the import asks about one shape. The slide needs its part set, and its
// layout, master and theme where there are any. The box and nodes are still relative to the
// surrounding group.
PptxShape PptxPackage::readShape(const PptxSlide& slide, const QDomElement& element) const
{
    PptxShape shape;
    shape.element = element;
    const QString tag = element.tagName();
    // The element's name depends on the kind of shape, such as p:nvSpPr or p:nvPicPr, so it is
    // found by its common beginning.
    const QDomElement nv = childStartingWith(element, QStringLiteral("p:nv"));
    const QDomElement properties = child(nv, "p:cNvPr");
    shape.id = properties.attribute(QStringLiteral("id")).toInt();
    shape.name = properties.attribute(QStringLiteral("name"));
    shape.hidden = isTrue(properties.attribute(QStringLiteral("hidden")));
    const QDomElement nvPr = child(nv, "p:nvPr");
    const QDomElement placeholder = child(nvPr, "p:ph");
    const QDomElement spPr = child(element, tag == QLatin1String("p:grpSp") ? "p:grpSpPr" : "p:spPr");
    // A graphic frame carries its transform itself, under the p: prefix; the other kinds have it
    // in their properties. If none is found, not even through a placeholder, the box is empty at
    // 0, 0.
    QDomElement xfrm = tag == QLatin1String("p:graphicFrame") ? child(element, "p:xfrm") : child(spPr, "a:xfrm");
    // A placeholder without a box of its own takes its layout's, else its master's.
    for (int level = 0; xfrm.isNull() && !placeholder.isNull() && level < 2; ++level)
        xfrm = child(child(inheritedPlaceholder(slide, placeholder, level == 1), "p:spPr"), "a:xfrm");
    const QDomElement offset = child(xfrm, "a:off");
    const QDomElement extent = child(xfrm, "a:ext");
    shape.box = QRectF(emu(offset, "x"), emu(offset, "y"), emu(extent, "cx"), emu(extent, "cy"));
    shape.rotation = xfrm.attribute(QStringLiteral("rot")).toDouble() / 60000.0;
    shape.flipH = isTrue(xfrm.attribute(QStringLiteral("flipH")));
    shape.flipV = isTrue(xfrm.attribute(QStringLiteral("flipV")));

    const QDomElement preset = child(spPr, "a:prstGeom");
    shape.preset = preset.attribute(QStringLiteral("prst"));
    const bool media = !child(nvPr, "a:videoFile").isNull() || !child(nvPr, "a:audioFile").isNull();
    if (!placeholder.isNull())
        shape.placeholderType = placeholderTypeOf(placeholder);
    // A picture is one whether a placeholder holds it or not.
    if (tag == QLatin1String("p:pic")) {
        // For a picture in a placeholder the type says picture or media, while placeholderType,
        // set above, still tells which placeholder holds it.
        shape.type = media ? 16 : 13;
    } else if (!placeholder.isNull()) {
        shape.type = 14;
    } else if (tag == QLatin1String("p:sp")) {
        // The order decides mixed cases: a text box with a custom outline stays 17, and only then
        // is a custom outline a freeform, 5.
        if (isTrue(child(nv, "p:cNvSpPr").attribute(QStringLiteral("txBox"))))
            shape.type = 17;
        else if (!child(spPr, "a:custGeom").isNull())
            shape.type = 5;
        else if (shape.preset == QLatin1String("line") || shape.preset.contains(QLatin1String("Connector")))
            shape.type = 9;
        else
            shape.type = 1;
    } else if (tag == QLatin1String("p:cxnSp")) {
        shape.type = 9;
    } else if (tag == QLatin1String("p:grpSp")) {
        shape.type = 6;
    } else {
        // What a graphic frame holds is told by the end of its URI: table 19, chart 3, diagram 21.
        // Everything else counts as 7.
        const QString uri = child(child(element, "a:graphic"), "a:graphicData").attribute(QStringLiteral("uri"));
        shape.type = uri.endsWith(QLatin1String("/table")) ? 19
                     : uri.endsWith(QLatin1String("/chart")) ? 3
                     : uri.endsWith(QLatin1String("/diagram")) ? 21
                                                              : 7;
    }
    // Freeforms, pictures, groups and graphic frames keep the field's default. A text box or
    // placeholder without a preset counts as a rectangle.
    if (shape.type == 1 || shape.type == 9 || shape.type == 14 || shape.type == 17)
        shape.autoShapeType = autoShapeTypeOf(shape.preset.isEmpty() ? QStringLiteral("rect") : shape.preset);
    // The preset's default stands unless the shape gives its first adjustment as a plain value:
    // "val 25000" becomes 0.25. Other formulas are skipped.
    shape.adjustment = defaultAdjustment(shape.preset);
    for (QDomElement guide = child(child(preset, "a:avLst"), "a:gd"); !guide.isNull();
         guide = guide.nextSiblingElement(QStringLiteral("a:gd"))) {
        const QString name = guide.attribute(QStringLiteral("name"));
        const QString formula = guide.attribute(QStringLiteral("fmla"));
        if ((name == QLatin1String("adj") || name == QLatin1String("adj1")) && formula.startsWith(QLatin1String("val "))) {
            shape.adjustment = formula.mid(4).toDouble() / 100000.0;
            break;
        }
    }

    const QDomElement body = child(element, "p:txBody");
    // Depends on the kind of element alone, so a shape without any text still has a frame; hasText
    // tells whether there is something in it.
    shape.hasTextFrame = tag == QLatin1String("p:sp");
    // Searches at any depth, so text outside plain runs, such as a slide number field, counts as
    // well.
    const QDomNodeList texts = body.elementsByTagName(QStringLiteral("a:t"));
    for (int i = 0; i < texts.size() && !shape.hasText; ++i)
        shape.hasText = !texts.at(i).toElement().text().isEmpty();
    shape.orientation = orientationOf(child(body, "a:bodyPr").attribute(QStringLiteral("vert")));

    const QDomElement style = child(element, "p:style");
    shape.fill = fillOf(slide, spPr, style);
    shape.line = lineOf(slide, spPr, style);

    // A freeform's nodes: the points of its paths, scaled from each path's own size to the box.
    const QDomElement paths = child(child(spPr, "a:custGeom"), "a:pathLst");
    for (QDomElement path = child(paths, "a:path"); !path.isNull(); path = path.nextSiblingElement(QStringLiteral("a:path"))) {
        // In a path 200 wide, drawn into a box 100 points wide, x = 50 lies 25 points from the
        // left edge. A path without a size has its points in EMU, so they are only converted to
        // points.
        const double pathWidth = path.attribute(QStringLiteral("w")).toDouble();
        const double pathHeight = path.attribute(QStringLiteral("h")).toDouble();
        const double sx = pathWidth > 0 ? shape.box.width() / pathWidth : 1.0 / kEmuPerPoint;
        const double sy = pathHeight > 0 ? shape.box.height() / pathHeight : 1.0 / kEmuPerPoint;
        // Every point of a step is taken, so a curve adds its control points too. Steps without
        // points, such as closing the path, add nothing.
        for (QDomElement step = path.firstChildElement(); !step.isNull(); step = step.nextSiblingElement()) {
            for (QDomElement point = child(step, "a:pt"); !point.isNull(); point = point.nextSiblingElement(QStringLiteral("a:pt")))
                shape.nodes.append(QPointF(shape.box.left() + point.attribute(QStringLiteral("x")).toDouble() * sx,
                                           shape.box.top() + point.attribute(QStringLiteral("y")).toDouble() * sy));
        }
    }

    const QDomElement blipFill = child(element, "p:blipFill");
    // The part of the picture shown: each side cut in thousandths of a percent.
    const QDomElement cut = child(blipFill, "a:srcRect");
    // A side of 25000 is a quarter of the picture; a side that is not given is 0, uncut.
    const auto side = [&cut](const char* name) { return cut.attribute(QLatin1String(name)).toDouble() / 100000.0; };
    shape.crop = QMarginsF(side("l"), side("t"), side("r"), side("b"));
    const QString embed = child(blipFill, "a:blip").attribute(QStringLiteral("r:embed"));
    // A picture that is not in the package costs only its file: the shape stays in the list with
    // an empty pictureFile, and the log names it. The path belongs to the first folder, so it
    // needs located() after a move.
    if (!embed.isEmpty()) {
        const PptPartRelations::Target target = slide.slide->relations.target(embed);
        if (target.usable)
            shape.pictureFile = target.path;
        else
            qCWarning(lcMsOffice).noquote() << "The picture of shape" << shape.id << "of slide" << slide.number
                                            << "is not in the package:" << target.path;
    }
    // Only targets outside the package are links here. A jump to another slide gives an empty
    // string and is left out.
    const auto externalLink = [&slide](const QDomElement& click) {
        const QString id = click.attribute(QStringLiteral("r:id"));
        if (id.isEmpty())
            return QString();
        const PptPartRelations::Target target = slide.slide->relations.target(id);
        return target.external ? target.address : QString();
    };
    // The flag tells the shape's own link, true, from a link on its text, false. The shape's comes
    // first, and a text link spread over two runs is listed twice.
    const QString shapeLink = externalLink(child(properties, "a:hlinkClick"));
    if (!shapeLink.isEmpty())
        shape.hyperlinks.append({shapeLink, true});
    for (QDomElement paragraph = child(body, "a:p"); !paragraph.isNull(); paragraph = paragraph.nextSiblingElement(QStringLiteral("a:p"))) {
        for (QDomElement run = child(paragraph, "a:r"); !run.isNull(); run = run.nextSiblingElement(QStringLiteral("a:r"))) {
            const QString runLink = externalLink(child(child(run, "a:rPr"), "a:hlinkClick"));
            if (!runLink.isEmpty())
                shape.hyperlinks.append({runLink, false});
        }
    }
    return shape;
}

// Resolves the colour inside a holder such as a:solidFill. The placeholder replaces "phClr", the
// theme's word for the colour of whoever uses its format. Alpha is written only if the colour has
// an a:alpha modifier, so callers set it to 1 beforehand.
PptxColour PptxPackage::colourOf(const PptxSlide& slide, const QDomElement& holder, const PptxColour& placeholder,
                                 double* alpha) const
{
    const QDomElement element = colourElement(holder);
    PptxColour result;
    const QString name = element.tagName();
    const QString value = element.attribute(QStringLiteral("val"));
    if (name == QLatin1String("a:srgbClr")) {
        result.colour = QColor(QLatin1Char('#') + value);
    } else if (name == QLatin1String("a:sysClr")) {
        // A system colour is taken as the value last stored with the file, not as the setting of
        // this computer.
        result.colour = QColor(QLatin1Char('#') + element.attribute(QStringLiteral("lastClr"), QStringLiteral("000000")));
    } else if (name == QLatin1String("a:prstClr")) {
        result.colour = QColor(value);
    } else if (name == QLatin1String("a:schemeClr")) {
        result.fromScheme = true;
        if (value == QLatin1String("phClr")) {
            result.colour = placeholder.colour;
        } else {
            // The master maps the text and background names onto the theme's colours.
            QString themeName = value;
            // A typical map turns "tx1" into "dk1". Names it does not list, and all names when
            // there is no master, are looked up in the theme as they are.
            if (slide.master)
                themeName = child(slide.master->document.documentElement(), "p:clrMap").attribute(value, value);
            const QDomElement scheme =
                slide.theme ? child(child(slide.theme->document.documentElement(), "a:themeElements"), "a:clrScheme")
                            : QDomElement();
            // The scheme's entry is itself a holder with one colour element inside, hence the
            // second call of colourElement().
            const QDomElement themed = colourElement(scheme.firstChildElement(QStringLiteral("a:") + themeName));
            if (themed.tagName() == QLatin1String("a:sysClr"))
                result.colour = QColor(QLatin1Char('#') + themed.attribute(QStringLiteral("lastClr"), QStringLiteral("000000")));
            else if (!themed.isNull())
                result.colour = QColor(QLatin1Char('#') + themed.attribute(QStringLiteral("val")));
        }
    }
    // A missing, unknown or unreadable colour becomes black before the modifiers run, so they
    // always start from a valid colour.
    if (!result.colour.isValid())
        result.colour = Qt::black;
    result.colour = modified(result.colour, element, alpha);
    return result;
}

// Looks for a fill in three steps: the shape's own, the theme's by way of the style, and none at
// all, which is shown as full transparency.
PptxPaint PptxPackage::fillOf(const PptxSlide& slide, const QDomElement& shapeProperties, const QDomElement& style) const
{
    PptxPaint paint;
    // Writes into the paint and answers whether the element was a fill. An a:noFill counts as one:
    // it ends the search, so a shape set to have no fill does not get the theme's.
    const auto fromFill = [this, &slide, &paint](const QDomElement& fill, const PptxColour& placeholder) {
        const QString name = fill.tagName();
        double alpha = 1.0;
        if (name == QLatin1String("a:noFill")) {
            paint.transparency = 1.0;
        } else if (name == QLatin1String("a:solidFill")) {
            paint.colour = colourOf(slide, fill, placeholder, &alpha);
            paint.transparency = 1.0 - alpha;
        } else if (name == QLatin1String("a:gradFill")) {
            paint.fillType = 3;
            // A gradient is reduced to its first stop, for the colour as well as the transparency.
            paint.colour = colourOf(slide, child(child(fill, "a:gsLst"), "a:gs"), placeholder, &alpha);
            paint.transparency = 1.0 - alpha;
        } else if (name == QLatin1String("a:pattFill")) {
            paint.fillType = 2;
            paint.colour = colourOf(slide, child(fill, "a:fgClr"), placeholder, &alpha);
            paint.transparency = 1.0 - alpha;
        } else if (name == QLatin1String("a:blipFill")) {
            paint.fillType = 6;
            paint.transparency = 0.0;
        } else {
            return false;
        }
        return true;
    };
    // Only direct children are tried, so the fill inside the outline's a:ln is not mistaken for
    // the shape's.
    for (QDomElement e = shapeProperties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (fromFill(e, PptxColour()))
            return paint;
    }
    // The shape's style names one of the theme's fills, in the colour the reference gives.
    const QDomElement reference = child(style, "a:fillRef");
    const int index = reference.attribute(QStringLiteral("idx")).toInt();
    if (index > 0 && slide.theme) {
        const QDomElement formats = child(child(slide.theme->document.documentElement(), "a:themeElements"), "a:fmtScheme");
        // The index counts from 1, and from 1001 on in the background list: 2 is the second fill
        // style, 1003 the third background fill. An index past the end of its list leaves the fill
        // null, and the shape without one.
        const QDomElement list = child(formats, index >= 1001 ? "a:bgFillStyleLst" : "a:fillStyleLst");
        QDomElement fill = list.firstChildElement();
        for (int i = 1; i < (index >= 1001 ? index - 1000 : index) && !fill.isNull(); ++i)
            fill = fill.nextSiblingElement();
        // The colour in the reference is passed as the placeholder, so a theme fill that says
        // "phClr" takes the colour chosen for this shape.
        if (!fill.isNull() && fromFill(fill, colourOf(slide, reference, PptxColour())))
            return paint;
    }
    paint.transparency = 1.0;
    return paint;
}

// Width, dash and colour are settled one by one, each from the shape's own line, else from the
// theme's. A shape that sets only a width therefore keeps the dash and colour of its style.
PptxPaint PptxPackage::lineOf(const PptxSlide& slide, const QDomElement& shapeProperties, const QDomElement& style) const
{
    PptxPaint paint;
    const QDomElement own = child(shapeProperties, "a:ln");
    const QDomElement reference = child(style, "a:lnRef");
    const int index = reference.attribute(QStringLiteral("idx")).toInt();
    QDomElement themed;
    if (index > 0 && slide.theme) {
        const QDomElement formats = child(child(slide.theme->document.documentElement(), "a:themeElements"), "a:fmtScheme");
        themed = child(child(formats, "a:lnStyleLst"), "a:ln");
        for (int i = 1; i < index && !themed.isNull(); ++i)
            themed = themed.nextSiblingElement(QStringLiteral("a:ln"));
    }
    // With neither width given, 9525 EMU make a line of 0.75 points.
    const QString width = own.hasAttribute(QStringLiteral("w")) ? own.attribute(QStringLiteral("w"))
                                                                 : themed.attribute(QStringLiteral("w"), QStringLiteral("9525"));
    paint.weight = width.toDouble() / kEmuPerPoint;
    QString dash = child(own, "a:prstDash").attribute(QStringLiteral("val"));
    if (dash.isEmpty())
        dash = child(themed, "a:prstDash").attribute(QStringLiteral("val"), QStringLiteral("solid"));
    paint.dashStyle = dashStyleOf(dash);
    // Invisible until a solid fill is found, which also covers a shape with no line at all. Weight
    // and dash are set even then.
    paint.transparency = 1.0;
    const PptxColour referenced = colourOf(slide, reference, PptxColour());
    // The own line comes first, so its a:noFill hides a line the theme would draw, and its solid
    // colour wins over the theme's.
    for (const QDomElement& line : {own, themed}) {
        if (!child(line, "a:noFill").isNull())
            return paint;
        const QDomElement solid = child(line, "a:solidFill");
        if (!solid.isNull()) {
            double alpha = 1.0;
            paint.colour = colourOf(slide, solid, referenced, &alpha);
            paint.transparency = 1.0 - alpha;
            return paint;
        }
    }
    return paint;
}
