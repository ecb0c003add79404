// The picture insertions: onto an Excel sheet, onto a PowerPoint slide in normal view or in a
// slide show, and onto the Word page that the annotation covers most.

#include "officeannotation/VrSOfficeScreenAnnotation.h"

#include "officeannotation/LibreOfficeInk.h"
#include "officeannotation/OfficeScreenUnits.h"

#include "platform/OfficeObject.h"

#include "KtGuiWidget/KtScreenProbe.h"

using Platform::IOfficeObject;
using Platform::kMsoFalse;
using Platform::kMsoTrue;
using Platform::objectArgument;

namespace {

// Sets busy for its lifetime, whichever way the operation ends, and puts back what was there.
class BusyWhileInserting
{
public:
    explicit BusyWhileInserting(bool& busy)
        : m_busy(busy)
        , m_was(busy)
    {
        m_busy = true;
    }
    ~BusyWhileInserting() { m_busy = m_was; }

private:
    bool& m_busy;
    bool m_was;
};

// Runs its action when it goes out of scope.
template<typename Action>
class OnExit
{
public:
    explicit OnExit(Action action)
        : m_action(std::move(action))
    {
    }
    ~OnExit() { m_action(); }

private:
    Action m_action;
};

// A number the application gave; false when the call failed (no value).
bool readFloat(const QVariant& value, float& number)
{
    bool ok = false;
    number = value.toFloat(&ok);
    return value.isValid() && ok;
}

bool readInt(const QVariant& value, int& number)
{
    bool ok = false;
    number = value.toInt(&ok);
    return value.isValid() && ok;
}

// 100 / zoom: the factor from shown points to the document's points; false without a zoom.
bool inverseZoom(const QVariant& zoom, float& factor)
{
    float percent = 0;
    if (!readFloat(zoom, percent) || !(percent > 0))
        return false;
    factor = 100.0f / percent;
    return true;
}

// The screen pixel where point 0 of the window's document lies.
bool documentOrigin(IOfficeObject& window, int& x0, int& y0)
{
    return readInt(window.dynamicCall("PointsToScreenPixelsX(int)", {0}), x0)
           && readInt(window.dynamicCall("PointsToScreenPixelsY(int)", {0}), y0);
}

// The picture at its native size times factor, as Office scales relative to the original.
void scaleToNative(IOfficeObject& shape, float factor)
{
    shape.dynamicCall("ScaleWidth(double, Office::MsoTriState)", {double(factor), kMsoTrue});
    shape.dynamicCall("ScaleHeight(double, Office::MsoTriState)", {double(factor), kMsoTrue});
}

// The four results of GetPoint for target: its left, top, width and height on the screen.
bool screenBox(IOfficeObject& window, IOfficeObject* target, int box[4])
{
    QVariantList results{0, 0, 0, 0, objectArgument(target)};
    window.callWithOutArguments("GetPoint(int&, int&, int&, int&, IDispatch*)", results);
    for (int i = 0; i < 4; ++i) {
        if (!readInt(results.value(i), box[i]))
            return false;
    }
    return true;
}

constexpr char kAddPicture[] =
    "AddPicture(const QString&, Office::MsoTriState, Office::MsoTriState, double, double, double, double)";

// The picture added through member of shapes at (dx, dy) points of the shown document, width x
// height pixels, then set to its native size at the zoom whose inverse is f; false when no shape
// came back.
bool addPictureAtZoom(IOfficeObject* shapes, const char* member, const QString& pictureFile, float dx, float dy,
                      int width, int height, float f)
{
    const float points = pointsPerPixel();
    const auto shape = shapes ? shapes->querySubObject(member, {pictureFile, kMsoFalse, kMsoTrue, double(dx * f),
                                                                double(dy * f), double(float(width) * points),
                                                                double(float(height) * points)})
                              : nullptr;
    if (!shape)
        return false;
    scaleToNative(*shape, f);
    return true;
}

} // namespace

bool VrSOfficeScreenAnnotation::insertLibreOffice(int application, const Platform::WindowEntry& window, const QRect& ink,
                                                  const QString& pictureFile)
{
    BusyWhileInserting busy(m_busy);
    Platform::IOfficeObject* office = libreOffice();
    if (!office)
        return false;
    const bool slideShow = application == PowerPoint && LibreOfficeInk::slideShowRuns(*office);
    return LibreOfficeInk::insert(*office, window, application, ink, pictureFile, slideShow);
}

bool VrSOfficeScreenAnnotation::insertExcel(int x, int y, int width, int height, const QString& pictureFile)
{
    BusyWhileInserting busy(m_busy);
    const Object excel = m_excelApp;
    if (!excel)
        return false;
    const auto window = excel->querySubObject("ActiveWindow");
    int x0 = 0, y0 = 0;
    if (!window || !documentOrigin(*window, x0, y0))
        return false;
    const float points = pointsPerPixel();
    const float dx = float(x - x0) * points;
    const float dy = float(y - y0) * points;
    const auto sheet = window->querySubObject("ActiveSheet");
    float f = 0;
    if (!sheet || !inverseZoom(window->property("Zoom"), f))
        return false;
    return addPictureAtZoom(sheet->querySubObject("Shapes()").get(), kAddPicture, pictureFile, dx, dy, width, height, f);
}

bool VrSOfficeScreenAnnotation::insertPowerPointNormalView(int x, int y, int width, int height,
                                                           const QString& pictureFile)
{
    BusyWhileInserting busy(m_busy);
    if (!m_powerPointApp)
        return false;
    auto window = m_powerPointApp->querySubObject("ActiveWindow");
    if (!window) {
        // PowerPoint may have been restarted since it was attached: attach all three again, and
        // go on watching them.
        releaseAll();
        attachWord();
        attachExcel();
        attachPowerPoint();
        startWatch();
        window = m_powerPointApp ? m_powerPointApp->querySubObject("ActiveWindow") : nullptr;
        if (!window)
            return false;
    }
    const Object powerPoint = m_powerPointApp;
    const auto presentation = powerPoint->querySubObject("ActivePresentation");
    const auto panes = presentation ? window->querySubObject("Panes") : nullptr;
    if (!panes)
        return false;
    if (panes->property("Count").toInt() > 1) {
        // In the normal view pane 2 is the slide; the outline or thumbnails may be the active one.
        const auto pane = panes->querySubObject("Item(const QVariant&)", {2});
        if (!pane)
            return false;
        pane->dynamicCall("Activate()");
    }
    int x0 = 0, y0 = 0;
    if (!documentOrigin(*window, x0, y0))
        return false;
    const float points = pointsPerPixel();
    const float dx = float(x - x0) * points;
    const float dy = float(y - y0) * points;
    const auto view = window->querySubObject("View");
    float f = 0;
    if (!view || !inverseZoom(view->property("Zoom"), f))
        return false;

    auto slide = view->querySubObject("Slide");
    if (!slide) {
        const auto slides = presentation->querySubObject("Slides");
        if (!slides)
            return false;
        // A view without a current slide in a presentation that has slides: which slide the
        // teacher meant is not known, so none is chosen.
        if (slides->property("Count").toInt() >= 1)
            return false;
        const auto master = presentation->querySubObject("SlideMaster");
        const auto layouts = master ? master->querySubObject("CustomLayouts") : nullptr;
        // The member text as the type library gives it, without its closing parenthesis.
        const auto layout = layouts ? layouts->querySubObject("Item(const QVariant&", {7}) : nullptr;
        if (!layout)
            return false;
        slide = slides->querySubObject("AddSlide(int, CustomLayout)", {1, objectArgument(layout.get())});
        if (!slide)
            return false;
        slide->dynamicCall("Select()");
    }
    int index = 0;
    if (!readInt(slide->property("SlideIndex"), index))
        return false;
    const auto again = powerPoint->querySubObject("ActivePresentation");
    const auto allSlides = again ? again->querySubObject("Slides") : nullptr;
    const auto target = allSlides ? allSlides->querySubObject("Item(const QVariant&)", {index}) : nullptr;
    const auto shapes = target ? target->querySubObject("Shapes()") : nullptr;
    // This member text ends with a semicolon, as the type library gives it.
    return addPictureAtZoom(shapes.get(),
                            "AddPicture(const QString&, Office::MsoTriState, Office::MsoTriState, double, double, "
                            "double, double);",
                            pictureFile, dx, dy, width, height, f);
}

bool VrSOfficeScreenAnnotation::insertPowerPointSlideShow(int x, int y, int width, int height,
                                                          const QString& pictureFile)
{
    BusyWhileInserting busy(m_busy);
    const Object powerPoint = m_powerPointApp;
    if (!powerPoint)
        return false;
    const auto presentation = powerPoint->querySubObject("ActivePresentation");
    const auto setup = presentation ? presentation->querySubObject("PageSetup") : nullptr;
    float slideWidth = 0, slideHeight = 0;
    if (!setup || !readFloat(setup->property("SlideWidth"), slideWidth)
        || !readFloat(setup->property("SlideHeight"), slideHeight) || !(slideWidth > 0) || !(slideHeight > 0))
        return false;
    // The slide's size in screen pixels at 100 %.
    const float a = slideWidth * pixelsPerPoint();
    const float b = slideHeight * pixelsPerPoint();
    const auto show = presentation->querySubObject("SlideShowWindow");
    // The slide show fills the desktop, all screens together.
    const QRect desktop = KtScreenProbe::desktopGeometry();
    if (!show || desktop.isEmpty())
        return false;
    const float sw = float(desktop.width());
    const float sh = float(desktop.height());

    // The slide fitted to the desktop, its aspect kept.
    float w, h;
    if (a / b >= sw / sh) {
        if (a * sh / b <= sw)
            w = a * sh / b, h = sh;
        else
            w = sw, h = b * sw / a;
    } else {
        if (b * sw / a > sh)
            w = a * sh / b, h = sh;
        else
            w = sw, h = b * sw / a;
    }
    const float offX = (sw - w) * 0.5f;
    const float offY = (sh - h) * 0.5f;
    const float kx = a / w;
    const float ky = b / h;
    const float points = pointsPerPixel();
    const float left = (float(x) - offX) * kx * points;
    const float top = (float(y) - offY) * ky * points;
    const float shownWidth = float(width) * kx * points;
    const float shownHeight = float(height) * ky * points;

    const auto view = show->querySubObject("View");
    const auto slide = view ? view->querySubObject("Slide") : nullptr;
    int index = 0;
    if (!slide || !readInt(slide->property("SlideIndex"), index))
        return false;
    const auto slides = presentation->querySubObject("Slides");
    const auto target = slides ? slides->querySubObject("Item(const QVariant&)", {index}) : nullptr;
    const auto shapes = target ? target->querySubObject("Shapes") : nullptr;
    const auto shape = shapes ? shapes->querySubObject(kAddPicture,
                                                       {pictureFile, kMsoFalse, kMsoTrue, double(left), double(top),
                                                        double(shownWidth), double(shownHeight)})
                              : nullptr;
    // Only a shape that came back is a picture on the slide; anything less keeps the ink.
    return shape != nullptr;
}

bool VrSOfficeScreenAnnotation::insertWord(int x, int y, int width, int height, const QString& pictureFile)
{
    BusyWhileInserting busy(m_busy);
    const Object word = m_wordApp;
    if (!word)
        return false;
    // Word draws nothing of the measuring below; on every exit it draws again.
    word->setProperty("ScreenUpdating", false);
    const OnExit redraw([&word] { word->setProperty("ScreenUpdating", true); });
    try {
        return insertWordSteps(x, y, width, height, pictureFile);
    } catch (...) {
        return false;
    }
}

bool VrSOfficeScreenAnnotation::insertWordSteps(int x, int y, int width, int height, const QString& pictureFile)
{
    const Object word = m_wordApp;
    if (!word)
        return false;
    const auto document = word->querySubObject("ActiveDocument");
    if (!document)
        return false;
    const Platform::WindowEntry documentWindow = findWordDocumentWindow();
    if (!documentWindow.window)
        return false;
    const QRect shown = documentWindow.geometry;
    const auto window = word->querySubObject("ActiveWindow");
    if (!window)
        return false;
    const auto topLeft = window->querySubObject("RangeFromPoint(int, int)", {shown.left(), shown.top()});
    const auto bottomRight = window->querySubObject("RangeFromPoint(int, int)",
                                                    {shown.left() + shown.width(), shown.top() + shown.height()});
    int start = 0, end = 0;
    if (!topLeft || !bottomRight || !readInt(topLeft->property("Start"), start)
        || !readInt(bottomRight->property("Start"), end))
        return false;
    const auto visible = document->querySubObject("Range(QVariant&, QVariant&)", {start, end});
    if (!visible)
        return false;
    int last = 0, first = 0;
    if (!readInt(visible->dynamicCall("Information(Word::WdInformation)", {3}), last))
        return false;
    visible->dynamicCall("Collapse(QVariant&)", {1});
    if (!readInt(visible->dynamicCall("Information(Word::WdInformation)", {3}), first))
        return false;
    // No page to put the picture on: nothing is inserted, and the caller keeps the ink.
    if (last < first)
        return false;

    int best = -1;
    int bestScore = -1;
    int left = 0, top = 0, offsetX = 0, offsetY = 0, pageWidth = 0, pageHeight = 0;
    for (int page = first; page <= last; ++page) {
        // A page that could not be measured has no place on the screen to compare with.
        if (!wordPageScreenRect(page, page == first, left, top, offsetX, offsetY, pageWidth, pageHeight))
            continue;
        if (!(left < x + width && x < left + pageWidth && top < y + height && y < top + pageHeight))
            continue;
        const int horizontal = left < x ? (left + pageWidth) - x : (x + width) - left;
        const int vertical = top < y ? (top + pageHeight) - y : (y + height) - top;
        // The first of equal pages stays.
        if (horizontal + vertical > bestScore) {
            bestScore = horizontal + vertical;
            best = page;
        }
    }
    if (best < 0)
        return false;

    const auto pageStart = document->querySubObject("GoTo(QVariant&, QVariant&, QVariant&)", {1, 1, best});
    int position = 0;
    if (!pageStart || !readInt(pageStart->property("Start"), position))
        return false;
    const auto anchor = document->querySubObject("Range(QVariant&, QVariant&)", {position, position});
    int anchorBox[4];
    if (!anchor || !screenBox(*window, anchor.get(), anchorBox))
        return false;
    const float points = pointsPerPixel();
    const float dx = points * float(x - anchorBox[0]);
    const float dy = points * float(y - anchorBox[1]);
    const auto view = window->querySubObject("View");
    const auto zoom = view ? view->querySubObject("Zoom") : nullptr;
    float f = 0;
    if (!zoom || !inverseZoom(zoom->property("Percentage"), f))
        return false;
    const auto shapes = document->querySubObject("Shapes()");
    const auto shape =
        shapes ? shapes->querySubObject("AddPicture(const QString&, QVariant&, QVariant&, QVariant&, QVariant&, "
                                        "QVariant&, QVariant&, QVariant&)",
                                        {pictureFile, false, true, double(f * dx), double(f * dy), double(width),
                                         double(height), objectArgument(anchor.get())})
               : nullptr;
    if (!shape)
        return false;
    scaleToNative(*shape, f);
    // In front of the text, without a border.
    if (const auto wrap = shape->querySubObject("WrapFormat"))
        wrap->setProperty("Type", 3);
    if (const auto line = shape->querySubObject("Line"))
        line->setProperty("Transparency", 1);
    return true;
}

bool VrSOfficeScreenAnnotation::wordPageScreenRect(int page, bool first, int& left, int& top, int& offsetX,
                                                   int& offsetY, int& pageWidth, int& pageHeight)
{
    left = top = 0;
    const Object word = m_wordApp;
    if (!word)
        return false;
    const auto document = word->querySubObject("ActiveDocument");
    const auto pageStart =
        document ? document->querySubObject("GoTo(QVariant&, QVariant&, QVariant&)", {1, 1, page}) : nullptr;
    const auto window = pageStart ? word->querySubObject("ActiveWindow") : nullptr;
    int start[4];
    if (!window || !screenBox(*window, pageStart.get(), start))
        return false;
    if (!first) {
        // Every later page sits as far from its first character as the first page does.
        left = start[0] - offsetX;
        top = start[1] - offsetY;
        return true;
    }

    // The first page's corner, measured with a rectangle the size of the page laid on it.
    const auto setup = document->querySubObject("PageSetup");
    float height = 0, width = 0;
    if (!setup || !readFloat(setup->property("PageHeight"), height) || !readFloat(setup->property("PageWidth"), width))
        return false;
    const auto shapes = document->querySubObject("Shapes()");
    const Object box(shapes ? shapes->querySubObject("AddShape(int, double, double, double, double, QVariant&)",
                                                     {1, 0.0, 0.0, double(width), double(height),
                                                      objectArgument(pageStart.get())})
                            : nullptr);
    if (!box)
        return false;
    // Once made, the rectangle never stays in the teacher's document, however the measuring ends.
    const OnExit remove([&box] { box->dynamicCall("Delete()"); });
    const auto wrap = box->querySubObject("WrapFormat");
    if (!wrap)
        return false;
    wrap->setProperty("Type", 3);
    int corner[4];
    if (!screenBox(*window, box.get(), corner))
        return false;
    left = corner[0];
    top = corner[1];
    offsetX = start[0] - left;
    offsetY = start[1] - top;
    const auto view = window->querySubObject("View");
    const auto zoom = view ? view->querySubObject("Zoom") : nullptr;
    float percent = 0;
    if (!zoom || !readFloat(zoom->property("Percentage"), percent))
        return false;
    const float z = percent / 100.0f;
    // Read again: the page's size on the screen at this zoom, whole pixels.
    if (!readFloat(setup->property("PageWidth"), width) || !readFloat(setup->property("PageHeight"), height))
        return false;
    pageWidth = int(width * pixelsPerPoint() * z);
    pageHeight = int(height * pixelsPerPoint() * z);
    return true;
}
