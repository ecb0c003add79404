#include "officeannotation/LibreOfficeInk.h"

#include "msoffice/OfficeLog.h"

#include "platform/LibreOfficeModel.h"

#include "KtGuiWidget/KtScreenProbe.h"

#include <QUrl>
#include <QVariantMap>

namespace LO = Platform::LibreOffice;
using Platform::IOfficeObject;
using Platform::objectArgument;
using Object = std::unique_ptr<IOfficeObject>;

namespace {

// The roles of the accessibility objects of the document views.
constexpr int kParagraphRole = 41;
constexpr int kTableRole = 58;
constexpr int kPresentationViewRole = 83;
constexpr int kTextViewRole = 85;
// How deep below a window's accessibility object its document view is looked for.
constexpr int kViewDepth = 6;
// The office's enum values that the insertion sets.
constexpr int kAnchorAtCharacter = 4;   // TextContentAnchorType
constexpr int kOrientNone = 0;          // HoriOrientation, VertOrientation
constexpr int kRelativeToParagraph = 0; // RelOrientation: the paragraph's area
constexpr int kWrapThrough = 1;         // WrapTextMode: in front of the text
constexpr int kHundredthsOfMillimetre = 0;   // MeasureUnit

const char* serviceOf(int application)
{
    switch (application) {
    case 1: return LO::kTextDocument;
    case 2: return LO::kSpreadsheetDocument;
    case 3: return LO::kPresentationDocument;
    default: return nullptr;
    }
}

QPoint pointOf(const QVariant& value)
{
    const QVariantMap point = value.toMap();
    return QPoint(point.value(QStringLiteral("X")).toInt(), point.value(QStringLiteral("Y")).toInt());
}

QSize sizeOf(const QVariant& value)
{
    const QVariantMap size = value.toMap();
    return QSize(size.value(QStringLiteral("Width")).toInt(), size.value(QStringLiteral("Height")).toInt());
}

QRect rectOf(const QVariant& value)
{
    const QVariantMap rect = value.toMap();
    return QRect(rect.value(QStringLiteral("X")).toInt(), rect.value(QStringLiteral("Y")).toInt(),
                 rect.value(QStringLiteral("Width")).toInt(), rect.value(QStringLiteral("Height")).toInt());
}

// Where an accessibility object is on the screen.
QRect screenRect(IOfficeObject& context)
{
    return QRect(pointOf(context.dynamicCall("getLocationOnScreen()")), sizeOf(context.dynamicCall("getSize()")));
}

// The first accessibility object of the role at or below object (depth first).
Object contextOfRole(IOfficeObject& object, int role, int depth)
{
    Object context = object.querySubObject("getAccessibleContext()");
    if (!context)
        return nullptr;
    if (context->dynamicCall("getAccessibleRole()").toInt() == role)
        return context;
    if (depth <= 0)
        return nullptr;
    const int children = context->dynamicCall("getAccessibleChildCount()").toInt();
    for (int i = 0; i < children; ++i) {
        const Object child = context->querySubObject("getAccessibleChild(long)", {i});
        if (Object found = child ? contextOfRole(*child, role, depth - 1) : nullptr)
            return found;
    }
    return nullptr;
}

// The document shown in the window and its controller: found by the window's title, which is the
// title of the office's frame.
struct Shown
{
    Object frame;
    Object controller;
    Object document;
    Object view;   // the frame's window of the document
};

Shown shownIn(IOfficeObject& root, const Platform::WindowEntry& window, int application)
{
    Shown shown;
    const Object desktop = LO::desktop(root);
    shown.frame = desktop ? LO::frameTitled(*desktop, window.title) : nullptr;
    shown.controller = shown.frame ? shown.frame->querySubObject("getController()") : nullptr;
    shown.document = shown.controller ? shown.controller->querySubObject("getModel()") : nullptr;
    if (shown.document && !LO::supports(*shown.document, serviceOf(application)))
        shown.document.reset();
    shown.view = shown.document ? shown.frame->querySubObject("getComponentWindow()") : nullptr;
    return shown;
}

// Hundredths of a millimetre in one screen pixel of the view at 100 %, as the office measures.
double unitsPerPixel(IOfficeObject& view)
{
    constexpr int kPixels = 1000;
    const QSize units = sizeOf(view.dynamicCall("convertSizeToLogic(Size, short)", {QSize(kPixels, kPixels), kHundredthsOfMillimetre}));
    return units.width() > 0 ? double(units.width()) / kPixels : 2540.0 / 96.0;
}

// The picture file as the office's graphic.
Object graphicOf(IOfficeObject& root, const QString& pictureFile)
{
    const Object provider = root.querySubObject("createInstance(string)", {QStringLiteral("com.sun.star.graphic.GraphicProvider")});
    return provider ? provider->querySubObject("queryGraphic(sequence<PropertyValue>)",
                                               {QVariantMap{{QStringLiteral("URL"), QUrl::fromLocalFile(pictureFile).toString()}}})
                    : nullptr;
}

bool insertIntoWriter(IOfficeObject& root, const Shown& shown, const QRect& ink, const QString& pictureFile)
{
    const Object textView = contextOfRole(*shown.view, kTextViewRole, kViewDepth);
    if (!textView)
        return false;
    const QRect viewRect = screenRect(*textView);
    // The paragraph under the ink's corner, else the first one below it, else the last shown.
    Object paragraph;
    const Object hit = textView->querySubObject("getAccessibleAtPoint(Point)", {ink.topLeft() - viewRect.topLeft()});
    if (hit)
        paragraph = hit->querySubObject("getAccessibleContext()");
    if (!paragraph || paragraph->dynamicCall("getAccessibleRole()").toInt() != kParagraphRole) {
        paragraph.reset();
        const int children = textView->dynamicCall("getAccessibleChildCount()").toInt();
        for (int i = 0; i < children; ++i) {
            const Object child = textView->querySubObject("getAccessibleChild(long)", {i});
            Object context = child ? child->querySubObject("getAccessibleContext()") : nullptr;
            if (!context || context->dynamicCall("getAccessibleRole()").toInt() != kParagraphRole)
                continue;
            const bool below = screenRect(*context).bottom() >= ink.top();
            paragraph = std::move(context);
            if (below)
                break;
        }
    }
    if (!paragraph)
        return false;
    const QRect paragraphRect = screenRect(*paragraph);
    const int index = qMax(0, paragraph->dynamicCall("getIndexAtPoint(Point)", {ink.topLeft() - paragraphRect.topLeft()}).toInt());
    // The picture is placed from the paragraph's corner, where its first character starts (the
    // accessibility object's own bounds take in the page's margin).
    const QRect first = rectOf(paragraph->dynamicCall("getCharacterBounds(long)", {0})).translated(paragraphRect.topLeft());

    // The text position: the office's cursor put there by the paragraph, then the teacher's
    // selection put back.
    const Object before = shown.controller->querySubObject("getSelection()");
    if (!paragraph->dynamicCall("setSelection(long, long)", {index, index}).toBool())
        return false;
    const Object selection = shown.controller->querySubObject("getSelection()");
    const Object position = selection ? selection->querySubObject("getByIndex(long)", {0}) : nullptr;
    const Object start = position ? position->querySubObject("getStart()") : nullptr;
    const Object text = start ? start->querySubObject("getText()") : nullptr;

    const Object settings = shown.controller->querySubObject("getViewSettings()");
    const double zoom = settings ? settings->property("ZoomValue").toDouble() : 0;
    const Object graphic = graphicOf(root, pictureFile);
    const Object picture = shown.document->querySubObject("createInstance(string)", {QStringLiteral("com.sun.star.text.TextGraphicObject")});
    bool placed = false;
    if (text && zoom > 0 && graphic && picture) {
        const double units = unitsPerPixel(*shown.view) * 100.0 / zoom;
        placed = picture->setProperty("Graphic", objectArgument(graphic.get()))
                 && picture->setProperty("AnchorType", kAnchorAtCharacter)
                 && picture->setProperty("Width", int(ink.width() * units))
                 && picture->setProperty("Height", int(ink.height() * units))
                 && picture->setProperty("HoriOrient", kOrientNone) && picture->setProperty("VertOrient", kOrientNone)
                 && picture->setProperty("HoriOrientRelation", kRelativeToParagraph)
                 && picture->setProperty("VertOrientRelation", kRelativeToParagraph)
                 && picture->setProperty("HoriOrientPosition", int((ink.left() - first.left()) * units))
                 && picture->setProperty("VertOrientPosition", int((ink.top() - first.top()) * units))
                 && picture->setProperty("TextWrap", kWrapThrough) && picture->setProperty("Opaque", true);
        if (placed) {
            text->dynamicCall("insertTextContent(XTextRange, XTextContent, boolean)",
                              {objectArgument(start.get()), objectArgument(picture.get()), false});
            placed = picture->querySubObject("getAnchor()") != nullptr;
        }
    }
    if (before)
        shown.controller->dynamicCall("select(any)", {objectArgument(before.get())});
    return placed;
}

// A picture shape of the drawing layer at position and size (hundredths of a millimetre), added
// to page, anchored to cell when one is given; the shape when the page has it.
Object addPictureShape(IOfficeObject& root, IOfficeObject& document, IOfficeObject& page, const QPoint& position,
                       const QSize& size, const QString& pictureFile, IOfficeObject* cell = nullptr)
{
    const Object graphic = graphicOf(root, pictureFile);
    Object shape = document.querySubObject("createInstance(string)", {QStringLiteral("com.sun.star.drawing.GraphicObjectShape")});
    if (!graphic || !shape)
        return nullptr;
    page.dynamicCall("add(XShape)", {objectArgument(shape.get())});
    if (!shape->setProperty("Graphic", objectArgument(graphic.get())))
        return nullptr;
    if (cell) {
        // Anchored to the cell before it is placed (placed first, the sheet keeps it on the page):
        // it moves with the cell when rows or columns change. Set through the property set
        // itself: a shape's own "getAnchor" answers by the same name, read-only.
        shape->dynamicCall("setPropertyValue(string, any)", {QStringLiteral("Anchor"), objectArgument(cell)});
        // The office makes a new object for each look at a cell: the addresses tell the same cell.
        const Object anchor = shape->querySubObject("getPropertyValue(string)", {QStringLiteral("Anchor")});
        const QVariant address = cell->dynamicCall("getCellAddress()");
        if (!anchor || !address.isValid() || anchor->dynamicCall("getCellAddress()") != address)
            return nullptr;
    }
    shape->dynamicCall("setPosition(Point)", {position});
    shape->dynamicCall("setSize(Size)", {size});
    // Only a shape the page holds is in the document.
    const int count = page.dynamicCall("getCount()").toInt();
    for (int i = count - 1; i >= 0; --i) {
        const Object held = page.querySubObject("getByIndex(long)", {i});
        if (held && held->identity() == shape->identity())
            return shape;
    }
    return nullptr;
}

bool insertIntoCalc(IOfficeObject& root, const Shown& shown, const QRect& ink, const QString& pictureFile)
{
    const Object grid = contextOfRole(*shown.view, kTableRole, kViewDepth);
    if (!grid)
        return false;
    const QRect gridRect = screenRect(*grid);
    const Object hit = grid->querySubObject("getAccessibleAtPoint(Point)", {ink.topLeft() - gridRect.topLeft()});
    const Object cellContext = hit ? hit->querySubObject("getAccessibleContext()") : nullptr;
    if (!cellContext)
        return false;
    const int index = cellContext->dynamicCall("getAccessibleIndexInParent()").toInt();
    const int row = grid->dynamicCall("getAccessibleRow(long)", {index}).toInt();
    const int column = grid->dynamicCall("getAccessibleColumn(long)", {index}).toInt();
    const Object sheet = shown.controller->querySubObject("getActiveSheet()");
    const Object cell = sheet ? sheet->querySubObject("getCellByPosition(long, long)", {column, row}) : nullptr;
    const Object page = sheet ? sheet->querySubObject("getDrawPage()") : nullptr;
    if (!cell || !page)
        return false;
    // The cell's place in the sheet and on the screen give the scale at the sheet's zoom.
    const QRect cellScreen = screenRect(*cellContext);
    const QPoint cellPosition = pointOf(cell->property("Position"));
    const QSize cellSize = sizeOf(cell->property("Size"));
    if (cellScreen.width() <= 0 || cellSize.width() <= 0)
        return false;
    const double units = double(cellSize.width()) / cellScreen.width();
    const QPoint position = cellPosition + QPoint(int((ink.left() - cellScreen.left()) * units), int((ink.top() - cellScreen.top()) * units));
    return addPictureShape(root, *shown.document, *page, position, QSize(int(ink.width() * units), int(ink.height() * units)),
                           pictureFile, cell.get())
           != nullptr;
}

bool insertIntoImpressView(IOfficeObject& root, const Shown& shown, const QRect& ink, const QString& pictureFile)
{
    const Object slideView = contextOfRole(*shown.view, kPresentationViewRole, kViewDepth);
    const Object page = shown.controller->querySubObject("getCurrentPage()");
    if (!slideView || !page)
        return false;
    // The view shows the visible area of the slide's coordinates over its whole window.
    const QRect viewRect = screenRect(*slideView);
    const QRect visible = rectOf(shown.controller->property("VisibleArea"));
    if (viewRect.isEmpty() || visible.isEmpty())
        return false;
    const double kx = double(visible.width()) / viewRect.width();
    const double ky = double(visible.height()) / viewRect.height();
    const QPoint position(visible.x() + int((ink.left() - viewRect.left()) * kx), visible.y() + int((ink.top() - viewRect.top()) * ky));
    return addPictureShape(root, *shown.document, *page, position, QSize(int(ink.width() * kx), int(ink.height() * ky)),
                           pictureFile)
           != nullptr;
}

bool insertIntoSlideShow(IOfficeObject& root, const Platform::WindowEntry& window, const QRect& ink, const QString& pictureFile)
{
    const Object desktop = LO::desktop(root);
    const Object show = desktop ? LO::runningSlideShow(*desktop) : nullptr;
    const Object slide = show ? show->querySubObject("getCurrentSlide()") : nullptr;
    const Object document = desktop ? LO::currentDocument(*desktop, LO::kPresentationDocument) : nullptr;
    if (!slide || !document)
        return false;
    // The slide fills the show's window with its proportions kept, in the middle.
    const QSizeF slideSize(slide->property("Width").toDouble(), slide->property("Height").toDouble());
    // The show's own window fills its screen; without it in front, the desktop.
    const QRect screen = window.fullScreen ? window.geometry : KtScreenProbe::desktopGeometry();
    if (slideSize.isEmpty() || screen.isEmpty())
        return false;
    const QSizeF shown = slideSize.scaled(QSizeF(screen.size()), Qt::KeepAspectRatio);
    const QPointF origin = QPointF(screen.topLeft()) + QPointF(screen.width() - shown.width(), screen.height() - shown.height()) / 2;
    const double k = slideSize.width() / shown.width();
    const QPoint position(int((ink.left() - origin.x()) * k), int((ink.top() - origin.y()) * k));
    return addPictureShape(root, *document, *slide, position, QSize(int(ink.width() * k), int(ink.height() * k)), pictureFile)
           != nullptr;
}

} // namespace

int LibreOfficeInk::applicationOf(const QString& windowClass)
{
    if (windowClass == QLatin1String("libreoffice-writer"))
        return 1;
    if (windowClass == QLatin1String("libreoffice-calc"))
        return 2;
    if (windowClass == QLatin1String("libreoffice-impress"))
        return 3;
    return 0;
}

bool LibreOfficeInk::showsDocument(IOfficeObject& root, const Platform::WindowEntry& window, int application)
{
    return shownIn(root, window, application).document != nullptr;
}

bool LibreOfficeInk::slideShowRuns(IOfficeObject& root)
{
    const Object desktop = LO::desktop(root);
    return desktop && LO::runningSlideShow(*desktop);
}

bool LibreOfficeInk::insert(IOfficeObject& root, const Platform::WindowEntry& window, int application, const QRect& ink,
                            const QString& pictureFile, bool slideShow)
{
    if (application == 3 && slideShow)
        return insertIntoSlideShow(root, window, ink, pictureFile);
    const Shown shown = shownIn(root, window, application);
    if (!shown.document || !shown.view) {
        qCInfo(lcMsOffice).noquote() << "LibreOffice shows no document in the window" << window.title << "- the ink stays.";
        return false;
    }
    switch (application) {
    case 1: return insertIntoWriter(root, shown, ink, pictureFile);
    case 2: return insertIntoCalc(root, shown, ink, pictureFile);
    case 3: return insertIntoImpressView(root, shown, ink, pictureFile);
    default: return false;
    }
}
