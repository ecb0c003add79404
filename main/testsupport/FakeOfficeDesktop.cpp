/*
 * Simulates a desktop with Word, Excel and PowerPoint for tests: trees of fake automation objects
 * answer property reads and calls, and a list of fake windows answers window searches. The
 * constructor fills the object trees and registers all three programs as running; run changes
 * which of them are found, and stack lays out the windows on the screen. The Word part keeps its
 * answers consistent through one rule: a text position is the page number times 1000 plus an
 * offset, so dividing by 1000 gives the page back. The pen state and screen resolution are
 * process-wide, so they are changed for the object's lifetime and put back by the destructor.
 */
#include "testsupport/FakeOfficeDesktop.h"

#include "pen/DrawingStateMgr.h"
#include "officeannotation/OfficeScreenUnits.h"

#include <functional>

namespace Fixtures {

using Platform::FakeOfficeObject;
using Platform::ProgramWindow;
using Platform::WindowEntry;

namespace {

// A window as stack describes it, before it has a number; the nesting of children becomes the
// parent and child relation.
struct Window
{
    QString className;
    QString title;
    QRect geometry;
    QList<Window> children;
};

// Word's window chain down to the document area.
Window wordFrame(const QString& document, const QRect& area)
{
    const Window text{QStringLiteral("_WwG"), QString(), area, {}};
    // The ruler is the top 20 pixels of the text area and is listed before the text, so the two
    // overlap and a search by position meets both.
    const Window ruler{QStringLiteral("_WwC"), QString(), QRect(area.topLeft(), QSize(area.width(), 20)), {}};
    const Window pane{QStringLiteral("_WwB"), document, area, {ruler, text}};
    const Window frame{QStringLiteral("_WwF"), QString(), area, {pane}};
    // The frame reaches 60 pixels above the document area, and the command bar dock fills exactly
    // that strip: with an area from y 100 and 800 high, the dock covers y 40 to 99.
    return Window{QStringLiteral("OpusApp"), document + QStringLiteral(" - Microsoft Word"), area.adjusted(0, -60, 0, 0),
                  {Window{QStringLiteral("MsoCommandBarDock"), QString(), area.adjusted(0, -60, 0, -area.height()), {}},
                   frame}};
}

} // namespace

// Members are initialised in the order of their declaration, not of this list, and many nodes are
// children of an earlier one. A parent therefore has to be declared before its children, such as
// word before wordDocument and wordDocument before wordShapes.
FakeOfficeDesktop::FakeOfficeDesktop(bool designScreen)
    : word(FakeOfficeObject::make())
    , wordDocument(word->child("ActiveDocument"))
    , wordWindow(word->child("ActiveWindow"))
    , wordShapes(wordDocument->child("Shapes"))
    , excel(FakeOfficeObject::make())
    , workbook(excel->child("ActiveWorkbook"))
    , excelWindow(excel->child("ActiveWindow"))
    , sheet(excelWindow->child("ActiveSheet"))
    , excelShapes(sheet->child("Shapes"))
    , powerPoint(FakeOfficeObject::make())
    , presentation(powerPoint->child("ActivePresentation"))
    , powerPointWindow(powerPoint->child("ActiveWindow"))
    , panes(powerPointWindow->child("Panes"))
    , view(powerPointWindow->child("View"))
    , currentSlide(view->child("Slide"))
    , slideShow(FakeOfficeObject::make())
    , wordPicture(FakeOfficeObject::make())
    , excelPicture(FakeOfficeObject::make())
    , slidePicture(FakeOfficeObject::make())
    , wordBox(FakeOfficeObject::make())
    , m_savedDpi(screenDpiX())
{
    if (designScreen)
        screen.emplace(QRect(0, 0, 1920, 1080));
    // Matches the 96 that pageOnScreen uses to turn points into pixels.
    setScreenDpiX(96);
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
    DrawingStateMgr::instance()->normal().penType = PenType::Pencil;
    app.mainWindow = &mainWindow;

    // Word: one document, its pages one below the other.
    word->set("ScreenUpdating", true);
    wordDocument->set("Name", QStringLiteral("Lesson.docx"));
    wordDocument->child("PageSetup")->set("PageWidth", 612.0).set("PageHeight", 792.0);
    wordWindow->set("Caption", QStringLiteral("Lesson.docx")).set("WindowState", 1);
    setWordZoom(100);
    // The handlers capture this, so the object has to stay at its address while the nodes are in
    // use. They read the layout fields when called, not when installed.
    wordWindow->onSubObject("RangeFromPoint", [this](const QVariantList& arguments) {
        const bool topLeft = arguments.value(0).toInt() == wordArea.left() && arguments.value(1).toInt() == wordArea.top();
        const Node range = FakeOfficeObject::make();
        // The exact top left corner of the area answers the start of the first page, and other
        // points answer the middle of the last one: with pages 1 to 2 visible, 1000 and 2500.
        range->set("Start", topLeft ? firstPage * 1000 : lastPage * 1000 + 500);
        return range;
    });
    wordDocument->onSubObject("GoTo", [](const QVariantList& arguments) {
        // The third argument is the page number. Page is kept on the node beside Start because
        // GetPoint and AddShape read it from there.
        const int page = arguments.value(2).toInt();
        const Node start = FakeOfficeObject::make();
        start->setName(QStringLiteral("page%1").arg(page));
        start->set("Start", page * 1000).set("Page", page);
        return start;
    });
    wordDocument->onSubObject("Range", [](const QVariantList& arguments) {
        const int start = arguments.value(0).toInt();
        const int end = arguments.value(1).toInt();
        const Node range = FakeOfficeObject::make();
        // An empty range serves as an anchor and carries its page directly: position 3000 lies on
        // page 3.
        if (start == end) {
            range->setName(QStringLiteral("anchor"));
            range->set("Start", start).set("Page", start / 1000);
            return range;
        }
        // Information(3): the page of the range's end, of its start once collapsed.
        auto collapsed = std::make_shared<bool>(false);
        // Both handlers outlive this call, so they share the flag through a shared pointer; each
        // range gets its own.
        range->onCall("Collapse", [collapsed](const QVariantList&) {
            *collapsed = true;
            return QVariant();
        });
        // For the range 1000 to 2500 this answers 2, and 1 after Collapse.
        range->onCall("Information", [collapsed, start, end](const QVariantList&) {
            return (*collapsed ? start : end) / 1000;
        });
        return range;
    });
    // The arguments are results as well: left, top, width and height are written over the first
    // four, and the fifth, the object asked about, is kept. Without an object they stay unchanged.
    wordWindow->onCall("GetPoint", [this](QVariantList& arguments) {
        const Node of = FakeOfficeObject::nodeOf(arguments.value(4));
        if (!of)
            return QVariant();
        if (of == wordBox) {
            const int page = wordBox->value("Page").toInt();
            // The box stands for the whole page, so the 72 pixel margins that pageStartOnScreen
            // adds are taken off again to reach the page's corner. Other ranges get a caret 1 wide
            // and 18 high at the start of the text.
            const QPoint corner = pageStartOnScreen(page) - QPoint(72, 72);
            arguments = {corner.x(), corner.y(), pageOnScreen().width(), pageOnScreen().height(), arguments.value(4)};
        } else {
            const QPoint start = pageStartOnScreen(of->value("Page").toInt());
            arguments = {start.x(), start.y(), 1, 18, arguments.value(4)};
        }
        return QVariant();
    });
    wordBox->setName(QStringLiteral("box"));
    wordBox->child("WrapFormat");
    wordShapes->onSubObject("AddShape", [this](const QVariantList& arguments) {
        const Node at = FakeOfficeObject::nodeOf(arguments.value(5));
        // The box moves to the page of its anchor, the sixth argument, which is where GetPoint
        // then finds it. Every call returns the same box, so a test can inspect it afterwards.
        wordBox->set("Page", at ? at->value("Page") : QVariant());
        return wordBox;
    });
    wordPicture->setName(QStringLiteral("picture"));
    wordPicture->child("WrapFormat");
    wordPicture->child("Line");
    wordShapes->onSubObject("AddPicture", [this](const QVariantList&) { return wordPicture; });

    // Excel: one workbook, its sheet's point 0 at screen pixel (100, 200).
    workbook->set("Name", QStringLiteral("Marks.xlsx"));
    excelWindow->set("Caption", QStringLiteral("Marks.xlsx")).set("WindowState", 1).set("Zoom", 100);
    // The argument is ignored, so the answer is meant for point 0 only.
    excelWindow->onCall("PointsToScreenPixelsX", [](const QVariantList&) { return 100; });
    excelWindow->onCall("PointsToScreenPixelsY", [](const QVariantList&) { return 200; });
    excelPicture->setName(QStringLiteral("picture"));
    excelShapes->onSubObject("AddPicture", [this](const QVariantList&) { return excelPicture; });

    // PowerPoint: one presentation of two 960 x 540 slides, the second shown in the normal view,
    // the slide pane's point 0 at (1350, 100).
    presentation->child("PageSetup")->set("SlideWidth", 960.0).set("SlideHeight", 540.0);
    const Node layouts = presentation->child("SlideMaster")->child("CustomLayouts");
    for (int i = 1; i <= 11; ++i)
        layouts->addItem()->setName(QStringLiteral("layout%1").arg(i));
    setSlideCount(2);
    powerPointWindow->set("Caption", QStringLiteral("Talk.pptx")).set("WindowState", 1);
    powerPointWindow->onCall("PointsToScreenPixelsX", [](const QVariantList&) { return 1350; });
    powerPointWindow->onCall("PointsToScreenPixelsY", [](const QVariantList&) { return 100; });
    for (int i = 1; i <= 3; ++i) {
        paneList << panes->addItem();
        paneList.last()->setName(QStringLiteral("pane%1").arg(i));
    }
    view->set("Zoom", 100);
    // This node is separate from those in slideList and is tied to the second slide by its index
    // alone; setSlideCount does not update it.
    currentSlide->set("SlideIndex", 2);
    slideShow->child("View")->child("Slide")->set("SlideIndex", 2);
    slidePicture->setName(QStringLiteral("picture"));

    run(true, true, true);
}

FakeOfficeDesktop::~FakeOfficeDesktop()
{
    // The members, the design screen among them, are destroyed only after this body has run.
    DrawingStateMgr::instance()->normal() = m_savedPen;
    setScreenDpiX(m_savedDpi);
}

// Replaces the whole Slides collection, so nodes taken from the earlier one no longer belong to
// the presentation.
void FakeOfficeDesktop::setSlideCount(int count)
{
    slides = FakeOfficeObject::make();
    slideList.clear();
    presentation->setChild("Slides", slides);
    const auto addSlide = [this]() {
        const Node slide = slides->addItem();
        slideList << slide;
        slide->child("Shapes")->onSubObject("AddPicture", [this](const QVariantList&) { return slidePicture; });
        return slide;
    };
    for (int i = 1; i <= count; ++i)
        addSlide()->set("SlideIndex", i);
    // The new slide is appended and takes the index asked for, while the others keep theirs:
    // AddSlide at 3 on two slides gives 1, 2, 3.
    slides->onSubObject("AddSlide", [this, addSlide](const QVariantList& arguments) {
        const Node slide = addSlide();
        slide->set("SlideIndex", arguments.value(0).toInt());
        return slide;
    });
}

QSize FakeOfficeDesktop::pageOnScreen() const
{
    const double zoom = wordWindow->child("View")->child("Zoom")->value("Percentage").toDouble() / 100;
    // Points become pixels at 96 per inch and fractions are cut off: a page is 816 x 1056 at 100
    // percent and 897 x 1161 at 110.
    return QSize(int(612 * 96 / 72.0 * zoom), int(792 * 96 / 72.0 * zoom));
}

void FakeOfficeDesktop::setWordZoom(double percent)
{
    wordWindow->child("View")->child("Zoom")->set("Percentage", percent);
}

QPoint FakeOfficeDesktop::pageStartOnScreen(int page) const
{
    // The margin stays 72 pixels at every zoom, while the page height follows it. At 100 percent
    // the page after firstPage starts 1056 pixels plus pageGap lower; a page before firstPage lies
    // above the corner.
    return pageCorner + QPoint(72, 72 + (page - firstPage) * (pageOnScreen().height() + pageGap));
}

void FakeOfficeDesktop::run(bool runWord, bool runExcel, bool runPowerPoint)
{
    // All three entries are set on each call, a stopped program with an empty node, so nothing
    // remains from an earlier call.
    office.setRunning(QStringLiteral("Word.Application"), runWord ? word : Node());
    office.setRunning(QStringLiteral("Excel.Application"), runExcel ? excel : Node());
    office.setRunning(QStringLiteral("PowerPoint.Application"), runPowerPoint ? powerPoint : Node());
}

// Each letter adds one top-level window, in the order given: W and w are two Word documents, E is
// Excel, P, Q and R are PowerPoint under three frame classes, and other letters give a file
// manager covering the screen. A call replaces the earlier layout; an empty string leaves no
// windows.
void FakeOfficeDesktop::stack(const QString& frames)
{
    QList<Window> top;
    for (const QChar letter : frames) {
        switch (letter.toLatin1()) {
        case 'W':
            top << wordFrame(QStringLiteral("Lesson.docx"), wordArea);
            break;
        case 'w':
            top << wordFrame(QStringLiteral("Notes.docx"), otherWordArea);
            break;
        case 'E': {
            const Window sheetWindow{QStringLiteral("EXCEL7"), QStringLiteral("Marks.xlsx"), excelSheet, {}};
            const Window desk{QStringLiteral("XLDESK"), QString(), excelSheet, {sheetWindow}};
            top << Window{QStringLiteral("xlMain"), QStringLiteral("Microsoft Excel - Marks.xlsx"), excelFrame,
                          {Window{QStringLiteral("EXCEL2"), QString(), excelFrame.adjusted(0, 0, 0, -excelFrame.height() + 60), {}},
                           desk}};
            break;
        }
        case 'P':
        case 'Q':
        case 'R': {
            const QString frameClass = letter == QLatin1Char('P') ? QStringLiteral("PPTFrameClass")
                                       : letter == QLatin1Char('Q') ? QStringLiteral("PP12FrameClass")
                                                                      : QStringLiteral("PP11FrameClass");
            // The thumbnails pane has the same class and comes first, as a 200 pixel strip left of
            // the slide pane, so class alone does not tell the two apart.
            const Window pane{QStringLiteral("paneClassDC"), QStringLiteral("Slide"), slidePane, {}};
            const Window outline{QStringLiteral("paneClassDC"), QStringLiteral("Thumbnails"),
                                 slidePane.adjusted(-200, 0, -slidePane.width(), 0), {}};
            const Window document{QStringLiteral("mdiClass"), QString(), slidePane, {outline, pane}};
            const Window client{QStringLiteral("mdiClient"), QString(), slidePane, {document}};
            top << Window{frameClass, QStringLiteral("Talk.pptx"), slidePane.adjusted(-200, -60, 0, 0), {client}};
            break;
        }
        default:
            top << Window{QStringLiteral("Thunar"), QStringLiteral("Documents"), QRect(0, 0, 1920, 1080), {}};
            break;
        }
    }
    // Numbered depth first; each window's list holds all the windows below it, depth first.
    windows.topLevels.clear();
    windows.children.clear();
    ProgramWindow next = 100;
    // A std::function, because the lambda has to call itself by name.
    std::function<QList<WindowEntry>(const QList<Window>&)> number = [&](const QList<Window>& level) {
        QList<WindowEntry> all;
        for (const Window& window : level) {
            // The number is taken before the children are visited. For "W" the frame is 100, the
            // dock 101, _WwF 102, _WwB 103, _WwC 104 and _WwG 105; the list of 100 holds 101 to
            // 105 and that of 102 holds 103 to 105.
            const WindowEntry entry{next++, window.className, window.title, window.geometry, true};
            const QList<WindowEntry> below = number(window.children);
            windows.children.insert(entry.window, below);
            all << entry << below;
        }
        return all;
    };
    // The top level has its own loop because number returns descendants too, and topLevels may
    // hold only the frames.
    for (const Window& window : top) {
        const WindowEntry entry{next++, window.className, window.title, window.geometry, true};
        windows.topLevels << entry;
        windows.children.insert(entry.window, number(window.children));
    }
}

} // namespace Fixtures
