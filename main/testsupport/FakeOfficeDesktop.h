#pragma once
// A desktop with Word, Excel and PowerPoint running, for the Office annotation's tests: each
// application as a tree of fake automation objects with one open document, their frame windows
// in a window stack the test orders, 96 pixels per inch on a 1920 x 1080 desktop, a hidden main
// window and the board's pencil as the current tool. Word shows its pages one below the other,
// from a corner and at a zoom the test may change. Everything program-wide it changes is put back
// when it goes.

#include "testsupport/CoreFixtures.h"
#include "utils/tests/DesignScreen.h"

#include "pen/DrawingStateMgr.h"

#include "platform/FakeOfficeAutomation.h"
#include "platform/FakeOfficeObject.h"
#include "platform/FakeProgramWindows.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace Fixtures {

class FakeOfficeDesktop
{
public:
    using Node = Platform::FakeOfficeObject::Node;

    // designScreen false: the test's world has put the program on its 1920 x 1080 screen already.
    explicit FakeOfficeDesktop(bool designScreen = true);
    ~FakeOfficeDesktop();

    // The window stack, uppermost first, one letter a frame: W Word's active document, w a second
    // Word document, E Excel, P PowerPoint ("PPTFrameClass"), Q "PP12FrameClass", R
    // "PP11FrameClass", '.' a window of another program. Each frame holds its document window
    // at the area below.
    void stack(const QString& frames);
    // Word, Excel and PowerPoint running (or not) from now on.
    void run(bool word, bool excel, bool powerPoint);

    // The document windows' places on the screen, read by stack().
    QRect wordArea{0, 100, 600, 500};
    QRect otherWordArea{0, 620, 600, 400};
    QRect excelFrame{700, 40, 600, 560};
    QRect excelSheet{700, 100, 600, 500};
    QRect slidePane{1350, 100, 560, 500};

    // Word's pages: first and last page of the visible range, the top-left corner of the first on
    // the screen, the gap between pages (pixels) and the zoom (percent). Each page's text starts
    // 72 pixels right of and below its corner.
    int firstPage = 1;
    int lastPage = 1;
    QPoint pageCorner{0, 100};
    int pageGap = 20;
    // The screen position GetPoint gives for the start of page p.
    QPoint pageStartOnScreen(int page) const;
    QSize pageOnScreen() const;
    void setWordZoom(double percent);

    Platform::FakeOfficeAutomation office;
    Platform::FakeProgramWindows windows;
    std::optional<DesignScreen> screen;
    FakeApplication app;
    QWidget mainWindow;

    Node word, wordDocument, wordWindow, wordShapes;
    Node excel, workbook, excelWindow, sheet, excelShapes;
    Node powerPoint, presentation, slides, powerPointWindow, panes, view, currentSlide, slideShow;
    // Slides of the active presentation from now on (each with its shapes); 0: none, then
    // "AddSlide" adds one.
    void setSlideCount(int count);

    // The presentation's slides and the normal view's panes, in order.
    QList<Node> slideList;
    QList<Node> paneList;
    // The pictures the applications' "AddPicture" gives, the rectangle Word's "AddShape" gives.
    Node wordPicture, excelPicture, slidePicture, wordBox;

private:
    DrawingState m_savedPen = DrawingStateMgr::instance()->normal();
    float m_savedDpi;
};

} // namespace Fixtures
