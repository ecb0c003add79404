// A sheet of SVG tool buttons for a person to look at: each pen and toolbar picture in its normal,
// hover, pressed and selected state, taken from the screen of a real X server (test_uikit_xvfb).
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "utils/tests/DesignScreen.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "KtGuiWidget/KtLabel.h"
#include "platform/ScreenshotFolder.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

using namespace KitTest;

namespace {

// One row of the sheet. Both picture names are paths below the svg folder without their ending, as
// svg() wants them; kind goes to setColorType and colour to setIconColor.
struct Row
{
    const char* caption;
    const char* picture;
    const char* selected;
    int kind;
    const char* colour;
};

// The pencil must stay first: the hover check expects the tool tip to say "Pencil", and the pixel
// check at the end expects this row's colour, #e0403a.
const Row kRows[] = {
    {"Pencil", "pen/pencil", "pen/pencil_on", KtSvgToolButton::Pencil, "#e0403a"},
    {"Laser pen", "pen/flashing", "pen/flashing_on", KtSvgToolButton::Pencil, "#2e9d4f"},
    {"Highlighter", "pen/hightlight", "pen/hightlight_on", KtSvgToolButton::Highlighter, "#ffb000"},
    {"Brush", "pen/writingbrush", "pen/writingbrush_on", KtSvgToolButton::WritingBrush, "#1d4f91"},
    {"Colour", "color", "color_background", KtSvgToolButton::Color, "#8e44ad"},
    {"Pen", "toolbar/pen", "select1", KtSvgToolButton::Pencil, "#e0403a"},
    {"Eraser", "toolbar/eraser", "select1", KtSvgToolButton::NoColor, ""},
    {"Ruler", "toolbar/ruler", "select1", KtSvgToolButton::NoColor, ""},
};

// These are headings only. The loop in sheet() puts a button into its state by column number (1
// hover, 2 pressed, 3 selected), so a change of order here needs the same change there.
const char* const kStates[] = {"normal", "hover", "pressed", "selected"};

// Turns "pen/pencil" into ":/svg/images/svg/pen/pencil.svg".
QString svg(const char* name)
{
    return QStringLiteral(":/svg/images/svg/%1.svg").arg(QLatin1String(name));
}

} // namespace

class TestSvgButtonSheet : public QObject
{
    Q_OBJECT

private slots:
    void sheet();
};

void TestSvgButtonSheet::sheet()
{
    // QSKIP leaves the function, so on other platforms no widget is built and no picture is
    // written.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Hover and the screen grab need a real X server: test_uikit_xvfb takes this sheet.");
    DesignScreen guard{QRect()};
    measureDesignScreen();

    QWidget window;
    window.setWindowTitle(QStringLiteral("SVG tool buttons"));
    // The selector names the object, so the grey covers the window alone and is not inherited by
    // the labels and buttons in it.
    window.setStyleSheet(QStringLiteral("QWidget#sheet{background:rgb(236,238,240);}"));
    window.setObjectName(QStringLiteral("sheet"));
    auto* grid = new QGridLayout(&window);
    grid->setSpacing(18);
    grid->setContentsMargins(24, 16, 24, 24);
    // Row 0 and column 0 hold the headings, so state n stands in grid column n + 1 and the buttons
    // begin in row 1.
    for (int column = 0; column < 4; ++column)
        grid->addWidget(new QLabel(QLatin1String(kStates[column])), 0, column + 1, Qt::AlignHCenter);

    // Both pointers are filled by the first pass of the loop and used without a null check after
    // it, so kRows must not be empty.
    KtSvgTextButtonWidget* hovered = nullptr;
    KtSvgToolButton* pressedPencil = nullptr;
    int row = 1;
    for (const Row& r : kRows) {
        grid->addWidget(new QLabel(QLatin1String(r.caption)), row, 0);
        for (int column = 0; column < 4; ++column) {
            // The button is made without a parent. Adding it to the grid makes it a child of the
            // window, which deletes it at the end.
            KtSvgTextButtonWidget* button = createSvgTextButton(QLatin1String(r.caption), svg(r.picture),
                                                                svg(r.selected), 64, 64);
            button->setColorType(r.kind);
            button->setIconColor(QLatin1String(r.colour));
            grid->addWidget(button, row, column + 1);
            // There is one pointer, so only the first row is really hovered.
            if (column == 1 && row == 1)
                hovered = button;
            // There is no release here: the buttons must still be down when the screen is grabbed.
            if (column == 2)
                press(button->getToolButton(), QPoint(32, 32));
            if (column == 2 && row == 1)
                pressedPencil = button->getToolButton();
            if (column == 3)
                button->setSelectedState(true);
        }
        ++row;
    }
    window.move(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    // Tool tips show over the active window only; Xvfb has no window manager to activate it.
    QApplication::setActiveWindow(&window);

    // Hover: the pointer over the first row's caption, which shows its heading tool tip.
    QCursor::setPos(hovered->getTextLabel()->mapToGlobal(hovered->getTextLabel()->rect().center()));
    // The enter event arrives through the event loop, so this polls instead of checking once.
    QTRY_VERIFY(hovered->getTextLabel()->underMouse());
    // A tool tip appears only after Qt's wake-up delay, hence the longer limit.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
    QCOMPARE(QToolTip::text(), QStringLiteral("<h2><font color=black>Pencil</font></h2>"));
    QVERIFY(KtTests::windowsSettled());

    // The tool tip is a window of its own and may reach past the sheet, so the grabbed area grows
    // to hold both.
    QRect area = window.frameGeometry();
    // QTipLabel is a private class of Qt, so it can be found only by its class name.
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("QTipLabel"))
            area |= top->geometry();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 means the whole screen, so the tool tip is in the picture as well; rendering the
    // sheet widget would leave it out.
    const QImage shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QVERIFY(!shot.isNull());
    // Saved before the colour check, so a failed check still leaves a picture to look at.
    Platform::saveScreenshot(shot, QStringLiteral("svg_tool_buttons.png"));

    // The pressed pencil shows the pen colour on the screen itself.
    const QPoint body = pressedPencil->mapToGlobal(QPoint(32, 26)) - area.topLeft();
    QVERIFY(near(QColor::fromRgb(shot.pixel(body)), QColor(0xe0, 0x40, 0x3a), 12));
    // Only the pencil is released; the other pressed buttons are destroyed while still down.
    release(pressedPencil, QPoint(32, 32));
}

KT_TEST(TestSvgButtonSheet)
#include "TestSvgButtonSheet.moc"
