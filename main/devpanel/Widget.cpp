/*
 * Builds a panel of push buttons from four tables of captions and slots, and turns clicks into
 * service calls with fixed colours and sizes. The constructor walks the tables once and connects
 * each button to its slot by name. The tool slots go through KT_PANEL_MODES, which asks the
 * application for its mode service at each click; redo asks for the undo service in the same way.
 * The panel remembers no tool or service itself, so the application pointer is its only state.
 */
#include "devpanel/Widget.h"

#include "core/IApplication.h"
#include "service/ModeService.h"
#include "service/UndoService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by the tool slots and redo, so that they all address the same board.
constexpr auto kPanelBoard = Q_CANVAS_ENUM::SceneDisplay_Main;

// The captions (as shown, misspellings and trailing space included) and slots of each row.
struct PanelButton
{
    const char* caption;
    // The text made by SLOT(), whose leading code character connect() needs; a bare method name
    // would not do.
    const char* slot;
};
// The order here is the order on screen, from left to right. A new button needs an entry here and
// a slot declared in the class.
const PanelButton kPanelRow1[] = {
    {"Selector", SLOT(onSelect())},      {"pencil", SLOT(onPencil())},       {"Hightlight", SLOT(onHighlighter())},
    {"Texture", SLOT(onTexture())},      {"Erase", SLOT(onErase())},         {"Add Slide", SLOT(addSlide())},
    {"Delete Slide", SLOT(deleteSlide())}, {"Switch Slide", SLOT(switchSlide())},
};
const PanelButton kPanelRow2[] = {
    {"Solid line mode ", SLOT(onLine())},
    {"Dash Line Mode", SLOT(onDashLine())},
    {"End Arrow line", SLOT(onEndArrowLine())},
    {"Circle", SLOT(onCircle())},
    {"Ellipse", SLOT(onEllipse())},
    {"Rect Mode", SLOT(onRectange())},
    {"Trapezoidal", SLOT(onTrapezoidal())},
    {"Parallel Quadrilateral", SLOT(onParallelQuadrilateral())},
    {"Triangle", SLOT(onIsoscelesTriangle())},
    {"Pentagon", SLOT(onPentagon())},
    {"Hexagon", SLOT(onHexagon())},
    {"Octagon", SLOT(onOctagon())},
};
const PanelButton kPanelRow3[] = {
    {"Cube", SLOT(OnCube())},           {"Cone", SLOT(OnCone())},         {"Cylinder", SLOT(OnCylinder())},
    {"Diamond", SLOT(OnDiamond())},     {"Dihedral", SLOT(OnDihedral())}, {"Hemisphere", SLOT(OnHemisphere())},
    {"Triangular Pyramid", SLOT(OnTriangularPyramid())}, {"Ball", SLOT(OnBall())},
};
const PanelButton kPanelRow4[] = {{"Undo...", SLOT(onUndo())}, {"Redo...", SLOT(onRedo())}};

} // namespace

// The panel does not own app, which must outlive it. A null app is allowed: the buttons appear and
// their clicks do nothing.
Widget::Widget(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
    auto* column = new QVBoxLayout(this);
    const auto addRow = [this, column](const PanelButton* buttons, int count) {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < count; ++i) {
            auto* button = new QPushButton(QLatin1String(buttons[i].caption), this);
            // The slot is looked up by its text at run time: after a rename a stale table entry
            // still compiles, and connect() only logs a warning and leaves the button dead.
            connect(button, SIGNAL(clicked()), this, buttons[i].slot);
            row->addWidget(button);
        }
        // The row was made without a parent; this hands it to the column, which then owns it. The
        // buttons belong to the panel.
        column->addLayout(row);
    };
    addRow(kPanelRow1, int(std::size(kPanelRow1)));
    addRow(kPanelRow2, int(std::size(kPanelRow2)));
    addRow(kPanelRow3, int(std::size(kPanelRow3)));
    addRow(kPanelRow4, int(std::size(kPanelRow4)));
    // Replaces the whole set of flags. Without a parent the panel is a window kept above others;
    // with one it stays a child inside that parent.
    setWindowFlags(Qt::WindowStaysOnTopHint);
}

// Takes a whole call as its one argument, since commas inside the call's parentheses do not split
// it. It brings its own semicolon, so the uses have none. A null application or service skips the
// call.
#define KT_PANEL_MODES(call)                                   \
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr) \
        modes->call;

void Widget::onSelect() { KT_PANEL_MODES(onSelect(kPanelBoard)) }
void Widget::onPencil() { KT_PANEL_MODES(onPencil(Qt::blue, 4.0, kPanelBoard)) }
void Widget::onHighlighter() { KT_PANEL_MODES(onHighlighter(Qt::green, 13.0, kPanelBoard)) }
void Widget::onTexture()
{
    KT_PANEL_MODES(onTexturePen(Qt::green, 20.0, QStringLiteral(":images/toolbar/Textures/2.jpg"), kPanelBoard))
}
void Widget::onErase() { KT_PANEL_MODES(onPixelEraser(32, kPanelBoard)) }
void Widget::onLine() { KT_PANEL_MODES(onLine(Qt::black, 4.0, kPanelBoard)) }
void Widget::onDashLine() { KT_PANEL_MODES(onDottedLine(Qt::black, 4.0, kPanelBoard)) }
void Widget::onEndArrowLine() { KT_PANEL_MODES(onArrowLine(Qt::green, 2.0, kPanelBoard)) }
// From here to onOctagon() the flat shapes pass the same red, 3.0 and red; the solids further down
// pass Qt::transparent as their third value.
void Widget::onCircle() { KT_PANEL_MODES(onCircle(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onEllipse() { KT_PANEL_MODES(onEllipse(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onRectange() { KT_PANEL_MODES(onSquare(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onTrapezoidal() { KT_PANEL_MODES(onTrapezoid(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onParallelQuadrilateral() { KT_PANEL_MODES(onParallelogram(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onIsoscelesTriangle() { KT_PANEL_MODES(onIsoscelesTriangle(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onPentagon() { KT_PANEL_MODES(onPentagon(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onHexagon() { KT_PANEL_MODES(onHexagon(Qt::red, 3.0, Qt::red, kPanelBoard)) }
void Widget::onOctagon() { KT_PANEL_MODES(onOctagon(Qt::red, 3.0, Qt::red, kPanelBoard)) }
// The slide buttons hold their places in the row only.
void Widget::addSlide() {}
void Widget::deleteSlide() {}
void Widget::switchSlide() {}
void Widget::OnCube() { KT_PANEL_MODES(onCube(Qt::black, 4.0, Qt::transparent, kPanelBoard)) }
void Widget::OnCone() { KT_PANEL_MODES(onCone(Qt::red, 3.0, Qt::transparent, kPanelBoard)) }
void Widget::OnCylinder() { KT_PANEL_MODES(onCylinder(Qt::black, 4.0, Qt::transparent, kPanelBoard)) }
void Widget::OnDiamond() { KT_PANEL_MODES(onDiamond(Qt::black, 4.0, Qt::transparent, kPanelBoard)) }
void Widget::OnDihedral() { KT_PANEL_MODES(onDihedron(Qt::black, 4.0, Qt::transparent, kPanelBoard)) }
void Widget::OnHemisphere() { KT_PANEL_MODES(onHemisphere(Qt::black, 4.0, Qt::transparent, kPanelBoard)) }
void Widget::OnTriangularPyramid() { KT_PANEL_MODES(onTriangularPyramid(Qt::black, 4.0, Qt::transparent, kPanelBoard)) }
void Widget::OnBall() { KT_PANEL_MODES(onSphere(Qt::black, 4.0, Qt::transparent, kPanelBoard)) }
// "Undo..." inserts the test file; it does not undo.
void Widget::onUndo() { KT_PANEL_MODES(insertFlash(QStringLiteral("g://1.swf"))) }
void Widget::onRedo()
{
    // Not through the macro, which reaches only the mode service; the null checks are the same.
    if (UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr)
        undo->redo(kPanelBoard);
}

#undef KT_PANEL_MODES
