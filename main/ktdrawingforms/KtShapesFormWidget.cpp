/*
 * Lays out three shape tabs beside an outline page and a fill page, and turns each choice into a
 * change of a shared drawing-state record. A shape, outline or width choice is written through
 * record() and then handed to the board by applyCurrentShape(), which finds the table row of the
 * stored index and calls its setter; a fill click reaches the board by its own call.
 * updateShapeState() works the other way, from the record to the slider and the marks, with
 * m_bUpdating raised so that the slider's report does not apply the shape as well. Colour lists
 * and swatch lists run in parallel, so a position means the same swatch in both.
 */
#include "ktdrawingforms/KtShapesFormWidget.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/DrawingFormsCommon.h"
#include "ktdrawingforms/DrawingFormsLog.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "utils/ScreenScale.h"
#include "widget/Kt4KWidget.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtColorSwatch.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"

#include "KtGuiWidget/KtSlider.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

using Display = Q_CANVAS_ENUM::SceneDisplayMode;
using FigureSetter = void (ModeService::*)(const QColor&, qreal, const QColor&, Display);
using LineSetter = void (ModeService::*)(const QColor&, qreal, Display);

// The body decides which setter of a row is filled in, line for Line and figure for the other two,
// and whether the stored fill is passed on: only Plane gets it.
enum class Body { Plane, Solid, Line };

// One shape button: the tab it sits on, the command it reports, the index the records store and
// the mode-service setter that puts the board into its drawing mode.
struct ShapeRow
{
    int tab;
    int command;
    int index;
    Body body;
    FigureSetter figure;
    LineSetter line;
};

// The tab ids are also keys of the button catalogue. They must rise in the order in which
// createLayout() adds the pages, because on_switchshape_slot() derives the page number from the
// sorted ids.
constexpr int kPlaneTab = 90;
constexpr int kSolidTab = 100;
constexpr int kShapesLineTab = 108;

// Within a tab the buttons appear in the order of these rows. An index must occur once only, since
// it is the key of the button map and the search stops at the first match. Indices 3 to 5 have no
// row, so a record that holds 4, say, names no shape here.
const ShapeRow kShapeRows[] = {
    {kPlaneTab, 91, 8, Body::Plane, &ModeService::onCircle, nullptr},
    {kPlaneTab, 92, 9, Body::Plane, &ModeService::onIsoscelesTriangle, nullptr},
    {kPlaneTab, 93, 10, Body::Plane, &ModeService::onParallelogram, nullptr},
    {kPlaneTab, 94, 11, Body::Plane, &ModeService::onSquare, nullptr},
    {kPlaneTab, 95, 12, Body::Plane, &ModeService::onPentagon, nullptr},
    {kPlaneTab, 96, 13, Body::Plane, &ModeService::onHexagon, nullptr},
    {kPlaneTab, 97, 14, Body::Plane, &ModeService::onOctagon, nullptr},
    {kPlaneTab, 98, 15, Body::Plane, &ModeService::onStar, nullptr},
    {kPlaneTab, 99, 16, Body::Plane, &ModeService::onShapeRecognition, nullptr},
    {kSolidTab, 101, 17, Body::Solid, &ModeService::onCone, nullptr},
    {kSolidTab, 102, 18, Body::Solid, &ModeService::onCube, nullptr},
    {kSolidTab, 103, 19, Body::Solid, &ModeService::onDihedron, nullptr},
    {kSolidTab, 104, 20, Body::Solid, &ModeService::onCylinder, nullptr},
    {kSolidTab, 105, 21, Body::Solid, &ModeService::onHemisphere, nullptr},
    {kSolidTab, 106, 22, Body::Solid, &ModeService::onTriangularPyramid, nullptr},
    {kSolidTab, 107, 23, Body::Solid, &ModeService::onSphere, nullptr},
    {kShapesLineTab, 109, 0, Body::Line, nullptr, &ModeService::onLine},
    {kShapesLineTab, 110, 1, Body::Line, nullptr, &ModeService::onDottedLine},
    {kShapesLineTab, 111, 2, Body::Line, nullptr, &ModeService::onWavyLine},
    {kShapesLineTab, 115, 6, Body::Line, nullptr, &ModeService::onArcLine},
};

// Gives null for an index without a row, which callers must test before they use the result. The
// pointer goes into the static table and needs no release.
const ShapeRow* shapeRow(int index)
{
    for (const ShapeRow& row : kShapeRows)
        if (row.index == index)
            return &row;
    return nullptr;
}

constexpr int kStartShape = 15;   // the star
constexpr int kStartWidth = 5;
// Position of the no-fill button in the fill lists: the eight presets take 0 to 7. It must move
// with the number of presets, because the marking code treats this one entry differently.
constexpr int kNoFillEntry = 8;
// The zero alpha keeps this apart from opaque white when colours are compared, so a white custom
// swatch is not taken for "no fill".
const QColor kShapesNoFill(255, 255, 255, 0);   // what the board takes as "no fill"

constexpr char kBorderSvg[] = ":/svg/images/svg/shape/border.svg";
constexpr char kBorderChosenSvg[] = ":/svg/images/svg/shape/border1.svg";
constexpr char kFillSvg[] = ":/svg/images/svg/shape/fill.svg";
constexpr char kFillChosenSvg[] = ":/svg/images/svg/shape/fill1.svg";
constexpr char kNoFillSvg[] = ":/svg/images/svg/shape/unforbidcolor.svg";
constexpr char kNoFillChosenSvg[] = ":/svg/images/svg/shape/forbidcolor.svg";
constexpr char kRowSeparator[] = "KtPageResourceWidget_lineLab";
constexpr char kColumnSeparator[] = "KtShapesFormWidget_Line";

// Eight colours leave one cell of the 3 x 3 grid free. The outline page puts white there, the fill
// page its no-fill button.
QList<QColor> shapePresetColours()
{
    return {QColor(255, 0, 0),    QColor(0, 255, 0),   QColor(64, 255, 255),
            QColor(255, 255, 0),  QColor(128, 0, 128), QColor(85, 85, 255),
            QColor(0, 0, 0),      QColor(200, 200, 200)};
}

QLabel* shapesSeparator(const char* name, int w, int h)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setContentsMargins(0, 0, 0, 0);
    label->setFixedSize(qMax(1, int(w * getScreenWidthFactor())), qMax(1, int(h * getScreenHeightFactor())));
    return label;
}

// The eyedropper above custom swatches A and B.
QVBoxLayout* customColumn(KtSvgToolButton* eyedropper, KtSvgToolButton* a, KtSvgToolButton* b)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(eyedropper);
    column->addWidget(a);
    column->addWidget(b);
    return column;
}

} // namespace

KtShapesFormWidget::KtShapesFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    showNailButton();
    initShapeState();
}

// Every mode other than 1 gets the desktop record. The reference leads to the shared record
// itself, so writing through it changes what other users of that record see.
DrawingState& KtShapesFormWidget::record() const
{
    return m_nMode == 1 ? DrawingStateMgr::instance()->normal() : DrawingStateMgr::instance()->desktop();
}

void KtShapesFormWidget::setTitleText(const QString& title)
{
    m_title = title;
    setTitle(title);
}

// The catalogue has to be read before createLayout(), which takes the icon paths from it. Without
// an application it stays empty, and value() then yields default entries, so the buttons are still
// built.
void KtShapesFormWidget::initShapeState()
{
    const QColor drawing = storedDrawingColour(m_pApp);
    for (DrawingState* state : {&DrawingStateMgr::instance()->normal(), &DrawingStateMgr::instance()->desktop()}) {
        state->shapeType = kStartShape;
        state->shapePen = QPen(drawing, kStartWidth);
        state->shapeFillColor = kShapesNoFill;
    }
    m_shapeButtons.clear();
    if (m_pApp)
        m_catalogue = m_pApp->getButtonInfos();
    createLayout();
}

// Builds one page and one tab button for each tab id, then the two colour pages, and sets both
// beside each other under the title. Shape buttons are filed under their shape index, so the
// record's value finds its button directly.
void KtShapesFormWidget::createLayout()
{
    m_pShapeStack = new QStackedWidget(this);
    m_pShapeStack->setContentsMargins(0, 0, 0, 0);
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    for (int tab : {kPlaneTab, kSolidTab, kShapesLineTab}) {
        auto* grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        int position = 0;
        for (const ShapeRow& row : kShapeRows) {
            // Skipped rows do not advance position, so each tab fills its grid from the top left.
            // The pentagon is the fifth plane row: position 4 gives row 1, column 1.
            if (row.tab != tab)
                continue;
            const ButtonInfo& info = m_catalogue.value(row.command);
            KtSvgToolButton* button = createSvgToolButton(info.iconPath, info.secondIconPath, 50, 50);
            connect(button, SIGNAL(clicked()), this, SLOT(on_shapes_slot()));
            m_shapeButtons.insert(row.index, qMakePair(row.command, button));
            grid->addWidget(button, position / 3, position % 3);
            ++position;
        }
        auto* page = new Kt4KWidget(this);
        page->setLayout(grid);
        if (tab == kShapesLineTab)
            page->set4KFixedHeight(120);
        m_pShapeStack->addWidget(page);

        KtSvgToolButton* tabButton = createSvgToolButton(m_catalogue.value(tab).iconPath, 54, 54);
        connect(tabButton, SIGNAL(clicked()), this, SLOT(on_switchshape_slot()));
        tabRow->addWidget(tabButton);
        m_tabButtons.insert(tab, tabButton);
    }
    // A tab button shows its state by its picture, not by a selected state, so the first tab gets
    // the chosen picture here to agree with page 0.
    m_tabButtons.value(kPlaneTab)->setSvgPath(m_catalogue.value(kPlaneTab).secondIconPath);
    m_pShapeStack->setCurrentIndex(0);

    m_pColorStack = new QStackedWidget(this);
    m_pColorStack->setContentsMargins(0, 0, 0, 0);
    m_pColorStack->addWidget(createBorderColorPage());
    m_pColorStack->addWidget(createFillColorPage());

    m_pBorderBtn = createSvgToolButton(QLatin1String(kBorderChosenSvg), 50, 50);
    connect(m_pBorderBtn, SIGNAL(clicked()), this, SLOT(on_border_slot()));
    m_pFillBtn = createSvgToolButton(QLatin1String(kFillSvg), 50, 50);
    connect(m_pFillBtn, SIGNAL(clicked()), this, SLOT(on_fill_slot()));
    auto* borderRow = new QHBoxLayout;
    borderRow->setContentsMargins(0, 0, 0, 0);
    borderRow->addWidget(m_pBorderBtn);
    borderRow->addWidget(m_pFillBtn);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    grid->addLayout(tabRow, 0, 0);
    grid->addLayout(borderRow, 0, 3);
    grid->addWidget(shapesSeparator(kRowSeparator, 180, 1), 1, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(shapesSeparator(kRowSeparator, 195, 1), 1, 3, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_pShapeStack, 2, 0);
    grid->addWidget(m_pColorStack, 2, 3);
    grid->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, int(6 * getScreenHeightFactor()), 0, 0);
    column->addLayout(getTitleLayout());
    column->addSpacing(-5);
    column->addLayout(grid);
    column->addStretch();
    getMainWidget()->setLayout(column);
}

// The lists end up with eleven entries: eight presets, white at 8 and the two custom swatches at 9
// and 10.
QWidget* KtShapesFormWidget::createBorderColorPage()
{
    m_pSlider = new KtSlider(Qt::Horizontal);
    m_pSlider->set4KFixedSize(170, 30);
    // The range is set before the signal is connected, so a change of value that it causes cannot
    // reach the slot and overwrite the start width in the record.
    m_pSlider->setRange(1, 50);
    m_pSlider->setCustomStyle(rightToLeftFlag);
    connect(m_pSlider, SIGNAL(valueChanged(int)), this, SLOT(on_penwidthvaluechanged_slot(int)));

    m_lineSwatches.clear();
    m_lineColours = shapePresetColours();
    m_lineColours.append(QColor(255, 255, 255));
    auto* presets = new QGridLayout;
    presets->setAlignment(Qt::AlignCenter);
    presets->setContentsMargins(0, 0, 0, 0);
    presets->setSpacing(0);
    for (int i = 0; i < m_lineColours.size(); ++i) {
        KtSvgToolButton* swatch = KtColorSwatch::create(m_lineColours.at(i), 43);
        connect(swatch, SIGNAL(clicked()), this, SLOT(on_color_slot()));
        m_lineSwatches.append(swatch);
        presets->addWidget(swatch, i / 3, i % 3);
    }
    m_pLineStraw = KtColorSwatch::createEyedropper(43);
    connect(m_pLineStraw, SIGNAL(clicked()), this, SLOT(on_borderstraw_slot()));
    // The custom swatches must be appended last, because fillCustomSwatch() counts its target back
    // from the end of the lists.
    for (int i = 0; i < 2; ++i) {
        KtSvgToolButton* swatch = KtColorSwatch::create(KtColorSwatch::kEmptySwatch, 43);
        connect(swatch, SIGNAL(clicked()), this, SLOT(on_color_slot()));
        m_lineColours.append(KtColorSwatch::kEmptySwatch);
        m_lineSwatches.append(swatch);
    }

    auto* colourRow = new QHBoxLayout;
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->addLayout(presets);
    colourRow->addSpacing(5);
    colourRow->addWidget(shapesSeparator(kColumnSeparator, 1, 120));
    colourRow->addSpacing(5);
    colourRow->addLayout(customColumn(m_pLineStraw, m_lineSwatches.at(9), m_lineSwatches.at(10)));
    auto* colours = new QWidget;
    colours->setLayout(colourRow);

    auto* pageColumn = new QVBoxLayout;
    pageColumn->setContentsMargins(0, int(7 * getScreenHeightFactor()), 0, 0);
    pageColumn->addWidget(m_pSlider, 0, Qt::AlignCenter);
    pageColumn->addSpacing(-3);
    pageColumn->addWidget(colours);
    auto* page = new QWidget;
    page->setContentsMargins(0, 0, 0, 0);
    page->setLayout(pageColumn);
    return page;
}

// Matches the outline page entry for entry, except that position 8 holds the no-fill button. Its
// swatches share on_fillcolor_slot(), which tells them apart by their position.
QWidget* KtShapesFormWidget::createFillColorPage()
{
    m_fillSwatches.clear();
    m_fillColours = shapePresetColours();
    auto* presets = new QGridLayout;
    presets->setContentsMargins(0, 0, 0, 0);
    presets->setSpacing(0);
    for (int i = 0; i < m_fillColours.size(); ++i) {
        KtSvgToolButton* swatch = KtColorSwatch::create(m_fillColours.at(i), 45);
        connect(swatch, SIGNAL(clicked()), this, SLOT(on_fillcolor_slot()));
        m_fillSwatches.append(swatch);
        presets->addWidget(swatch, i / 3, i % 3);
    }
    m_pNoFillBtn = createSvgToolButton(QLatin1String(kNoFillSvg), 50, 50);
    connect(m_pNoFillBtn, SIGNAL(clicked()), this, SLOT(on_fillcolor_slot()));
    // Entry 8 lands in row 2, column 2, right after the presets. It must join both lists before
    // the custom swatches do, or its position would no longer equal kNoFillEntry.
    presets->addWidget(m_pNoFillBtn, kNoFillEntry / 3, kNoFillEntry % 3);
    m_fillColours.append(kShapesNoFill);
    m_fillSwatches.append(m_pNoFillBtn);
    presets->setAlignment(Qt::AlignCenter);

    m_pFillStraw = KtColorSwatch::createEyedropper(45);
    connect(m_pFillStraw, SIGNAL(clicked()), this, SLOT(on_fillstraw_slot()));
    for (int i = 0; i < 2; ++i) {
        KtSvgToolButton* swatch = KtColorSwatch::create(KtColorSwatch::kEmptySwatch, 45);
        connect(swatch, SIGNAL(clicked()), this, SLOT(on_fillcolor_slot()));
        m_fillColours.append(KtColorSwatch::kEmptySwatch);
        m_fillSwatches.append(swatch);
    }

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(presets);
    row->addWidget(shapesSeparator(kColumnSeparator, 1, 135));
    row->addLayout(customColumn(m_pFillStraw, m_fillSwatches.at(9), m_fillSwatches.at(10)));
    auto* page = new QWidget;
    page->setLayout(row);
    return page;
}

void KtShapesFormWidget::hideIfNotNailed()
{
    if (!isNailed())
        hide();
}

// Looks up the record's index and passes outline colour, width and, for plane figures, the fill to
// the row's setter. With index 15 it finds the star, calls onStar and reports command 98. An index
// without a row changes neither board nor title and sends no signal.
bool KtShapesFormWidget::applyCurrentShape()
{
    const DrawingState& state = record();
    const ShapeRow* row = shapeRow(state.shapeType);
    if (!row) {
        qCInfo(lcDrawingForms) << "The shape popup has no shape of index" << state.shapeType
                               << "; nothing is applied.";
        return false;
    }
    const QPen pen = state.shapePen;
    const auto board = m_nMode == 1 ? Q_CANVAS_ENUM::SceneDisplay_Main : Q_CANVAS_ENUM::SceneDisplay_Desktop;
    // Without a mode service only the board call is left out; title and signal still follow the
    // record.
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr) {
        // Each row fills in just one of the two member pointers. The body must be tested first,
        // because calling through the null one is undefined.
        if (row->body == Body::Line)
            (modes->*row->line)(pen.color(), qreal(pen.width()), board);
        else
            (modes->*row->figure)(pen.color(), qreal(pen.width()),
                                  row->body == Body::Plane ? state.shapeFillColor : kShapesNoFill, board);
    }
    setTitleText(m_catalogue.value(row->command).caption);
    emit on_changetoolbarshapes_signal(static_cast<QUIControls>(row->command));
    update();
    return true;
}

// Goes through the buttons of all three tabs, so a mark left on a hidden page is removed too. An
// index without a button clears every mark.
void KtShapesFormWidget::markShape(int shapeIndex)
{
    for (auto it = m_shapeButtons.cbegin(); it != m_shapeButtons.cend(); ++it)
        it.value().second->setSelectedState(it.key() == shapeIndex);
}

// Compares by colour, so a preset and a custom swatch that hold the same colour are both marked.
// The click slot marks by position instead.
void KtShapesFormWidget::markLineColours(const QColor& colour)
{
    for (int i = 0; i < m_lineSwatches.size(); ++i)
        m_lineSwatches.at(i)->setSelectedState(m_lineColours.at(i) == colour);
}

// The no-fill entry has no selected state to set; its picture is exchanged instead.
void KtShapesFormWidget::markFillColours(const QColor& colour)
{
    for (int i = 0; i < m_fillSwatches.size(); ++i) {
        const bool chosen = m_fillColours.at(i) == colour;
        if (i == kNoFillEntry)
            m_pNoFillBtn->setSvgPath(QLatin1String(chosen ? kNoFillChosenSvg : kNoFillSvg));
        else
            m_fillSwatches.at(i)->setSelectedState(chosen);
    }
}

void KtShapesFormWidget::updateShapeState()
{
    // Raised before the slider moves, because its slot runs inside setValue(). The slot then still
    // stores the width but shows no tip and applies nothing, leaving that to the single call
    // below.
    m_bUpdating = true;
    DrawingState& state = record();
    m_pSlider->setValue(state.shapePen.width());
    // The board draws with what the slider shows: a width outside its range is stored clamped,
    // also when the slider already stood at the limit and so did not report it.
    state.shapePen.setWidth(m_pSlider->value());
    const QPen pen = state.shapePen;
    // The index is tested here as well as in applyCurrentShape(), so that an unknown one leaves
    // the present marks alone. Under another tool the popup has only brought the width into range:
    // a stored 80 has become 50, and the board is not touched.
    if (state.currentTool != DrawingTool::Shapes || !shapeRow(state.shapeType)) {
        if (state.currentTool == DrawingTool::Shapes)
            qCInfo(lcDrawingForms) << "The shape popup has no shape of index" << state.shapeType
                                   << "; marks and board are kept.";
        // This exit has to lower the flag too; if it stayed raised, later moves of the slider
        // would be stored but no longer reach the board.
        m_bUpdating = false;
        return;
    }
    markShape(state.shapeType);
    applyCurrentShape();
    markLineColours(pen.color());
    markFillColours(state.shapeFillColor);
    m_bUpdating = false;
}

// Makes the outline opaque whatever alpha the colour came with, and writes only the record of this
// popup's own mode.
void KtShapesFormWidget::setShapeLineColor(QColor colour)
{
    colour.setAlpha(255);
    record().shapePen.setColor(colour);
    applyCurrentShape();
}

// The loop does not stop at the pressed button, since the ones after it must lose their marks as
// well. Unlike updateShapeState(), a click applies the shape without asking which tool is current.
void KtShapesFormWidget::on_shapes_slot()
{
    for (auto it = m_shapeButtons.cbegin(); it != m_shapeButtons.cend(); ++it) {
        KtSvgToolButton* button = it.value().second;
        if (button != sender()) {
            button->setSelectedState(false);
            continue;
        }
        record().shapeType = it.key();
        applyCurrentShape();
        button->setSelectedState(true);
    }
}

// Finds the swatch by its position, so only the pressed one is marked even if another holds the
// same colour.
void KtShapesFormWidget::on_color_slot()
{
    for (int i = 0; i < m_lineSwatches.size(); ++i) {
        if (m_lineSwatches.at(i) == sender()) {
            setShapeLineColor(m_lineColours.at(i));
            m_lineSwatches.at(i)->setSelectedState(true);
        } else {
            m_lineSwatches.at(i)->setSelectedState(false);
        }
    }
}

// Sends the fill by itself rather than through applyCurrentShape(), so neither the title nor the
// toolbar signal is involved. The no-fill button takes the same path with its transparent colour.
void KtShapesFormWidget::on_fillcolor_slot()
{
    const int chosen = m_fillSwatches.indexOf(qobject_cast<KtSvgToolButton*>(sender()));
    // A call that does not come from one of the swatches finds no position and must stop before
    // the lists are indexed.
    if (chosen < 0)
        return;
    const QColor fill = m_fillColours.at(chosen);
    record().shapeFillColor = fill;
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->setFigureFillColor(fill, m_nMode == 1 ? Q_CANVAS_ENUM::SceneDisplay_Main
                                                     : Q_CANVAS_ENUM::SceneDisplay_Desktop);
    // By position, not by colour: a custom swatch may hold a preset's colour too.
    for (int i = 0; i < m_fillSwatches.size(); ++i) {
        if (i == kNoFillEntry)
            m_pNoFillBtn->setSvgPath(QLatin1String(i == chosen ? kNoFillChosenSvg : kNoFillSvg));
        else
            m_fillSwatches.at(i)->setSelectedState(i == chosen);
    }
}

// The width is stored before the flag is tested, so moves made by updateShapeState() reach the
// record as well.
void KtShapesFormWidget::on_penwidthvaluechanged_slot(int value)
{
    record().shapePen.setWidth(value);
    const QString text = QString::number(value);
    m_pSlider->setToolTip(text);
    if (m_bUpdating)
        return;
    // The tip follows the handle; 59 and the right-to-left 150 are the popup's own measures.
    const QPoint origin = m_pSlider->mapToGlobal(QPoint(0, 0));
    // Multiplying first keeps the whole-number division fine enough. For value 25 on a slider 170
    // pixels wide, 25 * 170 / 59 gives 72: the tip stands 72 pixels from the left edge, or at 150
    // - 72 = 78 when running right to left.
    const int offset = value * m_pSlider->width() / 59;
    const int x = rightToLeftFlag ? origin.x() + 150 - offset : origin.x() + offset;
    QToolTip::showText(QPoint(x, origin.y() + m_pSlider->height()), text);
    applyCurrentShape();
}

// Page 0 is the outline and page 1 the fill, in the order they were added to the stack. Both
// pictures are set together with the page, so they cannot disagree with it.
void KtShapesFormWidget::showColourPage(int page)
{
    m_pBorderBtn->setSvgPath(QLatin1String(page == 0 ? kBorderChosenSvg : kBorderSvg));
    m_pFillBtn->setSvgPath(QLatin1String(page == 1 ? kFillChosenSvg : kFillSvg));
    m_pColorStack->setCurrentIndex(page);
}

void KtShapesFormWidget::on_switchshape_slot()
{
    int page = 0;
    // QMap runs through its keys in rising order, so ids 90, 100 and 108 meet pages 0, 1 and 2.
    // The count advances in the loop header because the continue below must not skip it.
    for (auto it = m_tabButtons.cbegin(); it != m_tabButtons.cend(); ++it, ++page) {
        const ButtonInfo& info = m_catalogue.value(it.key());
        if (it.value() != sender()) {
            it.value()->setSvgPath(info.iconPath);
            continue;
        }
        m_pShapeStack->setCurrentIndex(page);
        it.value()->setSvgPath(info.secondIconPath);
        // Going back to the outline page comes with each switch; otherwise the fill page could
        // stay open on a tab that hides the button for it.
        showColourPage(0);
        // Solids and lines are drawn without fill: their tabs offer no fill page.
        m_pFillBtn->setVisible(it.key() == kPlaneTab);
    }
}

void KtShapesFormWidget::on_border_slot()
{
    showColourPage(0);
}

void KtShapesFormWidget::on_fill_slot()
{
    showColourPage(1);
}

// Takes the two custom places in turn: with eleven entries the picks go to 9, 10, then 9 again,
// replacing the oldest. List and swatch change together, so a later click applies the colour that
// is shown.
void KtShapesFormWidget::fillCustomSwatch(QList<QColor>& colours, QList<KtSvgToolButton*>& swatches,
                                          int& nextSlot, const QColor& colour)
{
    const int index = colours.size() - 2 + nextSlot;
    nextSlot = 1 - nextSlot;
    colours[index] = colour;
    KtColorSwatch::setColour(swatches.at(index), colour);
}

// An invalid colour means that nothing was picked, and the popup stays as it was. A picked colour
// goes to the records of both modes, while a click on a swatch changes one.
void KtShapesFormWidget::on_borderstraw_slot()
{
    const QColor picked = pickScreenColour(m_pApp);
    if (!picked.isValid())
        return;
    // The old marks are removed here because updateShapeState() sets new ones only while the
    // shapes are the current tool.
    for (KtSvgToolButton* swatch : qAsConst(m_lineSwatches))
        swatch->setSelectedState(false);
    DrawingStateMgr::instance()->normal().shapePen.setColor(picked);
    DrawingStateMgr::instance()->desktop().shapePen.setColor(picked);
    // The swatch must hold the colour before updateShapeState() runs, since marking compares the
    // colours in the list.
    fillCustomSwatch(m_lineColours, m_lineSwatches, m_nextCustomLine, picked);
    updateShapeState();
}

// Works like the outline eyedropper on the fill lists, with its own turn counter. The no-fill
// entry is passed over when marks are removed, as its mark is a picture that markFillColours()
// sets.
void KtShapesFormWidget::on_fillstraw_slot()
{
    const QColor picked = pickScreenColour(m_pApp);
    if (!picked.isValid())
        return;
    for (int i = 0; i < m_fillSwatches.size(); ++i)
        if (i != kNoFillEntry)
            m_fillSwatches.at(i)->setSelectedState(false);
    DrawingStateMgr::instance()->normal().shapeFillColor = picked;
    DrawingStateMgr::instance()->desktop().shapeFillColor = picked;
    fillCustomSwatch(m_fillColours, m_fillSwatches, m_nextCustomFill, picked);
    updateShapeState();
}

// Left presses end here and do not reach the base class; other buttons are passed on.
void KtShapesFormWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    KtFadesWidget::mousePressEvent(event);
}

void KtShapesFormWidget::mouseMoveEvent(QMouseEvent* event)
{
    raise();
    KtFadesWidget::mouseMoveEvent(event);
}

// Closing also removes the nail, so a popup opened again can be hidden by hideIfNotNailed().
void KtShapesFormWidget::closeEvent(QCloseEvent* event)
{
    setNailed(false);
    KtFadesWidget::closeEvent(event);
}
