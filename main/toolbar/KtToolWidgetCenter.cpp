/*
 * Builds the toolbar's tool sets and buttons, lays them out and keeps their marks in step with the
 * board's tool. Command keys from the configuration become catalogue entries, entries become
 * buttons held by id, and the layout is refilled from whichever set is current. A click is traced
 * back to its id, handed to the dispatch and then marked. The sets, the current set's name, the
 * button map and the docking edge are shared by these steps, so the configuration must be loaded
 * before a set can be shown.
 */
#include "toolbar/KtToolWidgetCenter.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "toolbar/IToolbarHost.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "toolbar/ToolConfigFile.h"
#include "toolbar/ToolbarLog.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QBoxLayout>
#include <QSettings>
#include <QToolButton>

namespace {

constexpr int kButtonSide = 64;      // design pixels of one button's icon
// The leading and trailing spaces are design pixels too; layOutButtons scales them along the
// direction in which the buttons run.
constexpr int kLeadingSpace = 35;
constexpr int kTrailingSpace = 40;
constexpr int kPagePlaySpace = 25;
constexpr int kCaptionsBelowEdge = 32;
constexpr int kFirstBuildWidth = 36;  // the first build's size: 64 per tool + 36, 97 high
constexpr int kFirstBuildHeight = 97;
// Less room than this beside the toolbar at the first build puts it at the top.
constexpr int kRoomForSideToolbars = 680;

// The mode buttons: at most one of them carries the selected mark.
const int kModeButtons[] = {6, 7, 14, 18, 19, 20};
// The slide-show buttons, made at the first build and kept out of every layout until it starts.
const int kPagePlayButtons[] = {85, 86, 87, 88, 89};

// Decides whether a click moves the mark: an id outside the list, such as Undo, leaves the marked
// mode button as it was.
bool isModeButton(int id)
{
    return std::find(std::begin(kModeButtons), std::end(kModeButtons), id) != std::end(kModeButtons);
}

} // namespace

// Both names are keys of m_sets. layOutButtons also compares the current name with the slide-show
// one to choose the end spacing.
const QString KtToolWidgetCenter::kStandardSet = QStringLiteral("Standard");
const QString KtToolWidgetCenter::kPagePlaySet = QStringLiteral("PagePlay");

// Passing this to the QBoxLayout installs it as the widget's layout, so Qt deletes it together
// with the toolbar.
KtToolWidgetCenter::KtToolWidgetCenter(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Captions off until the options say otherwise: they lie below the window's edge.
    m_bottomMargin = qMax(kCaptionsBelowEdge, KtScaleRule::scaled(kCaptionsBelowEdge, getScreenHeightFactor()));
    // Matches the initial m_nModeToolId, which is Pens as well.
    DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
}

KtToolWidgetCenter::~KtToolWidgetCenter() = default;

// Looked up afresh at each use instead of being stored; callers must be ready for null.
IToolbarHost* KtToolWidgetCenter::mainWindow() const
{
    return IToolbarHost::of(m_pApp);
}

// The order of the ids is the order in which layOutButtons places the buttons.
QList<int> KtToolWidgetCenter::toolIds() const
{
    QList<int> ids;
    const ToolbarSet set = m_sets.value(m_currentSet);
    for (int i = 0; i < set.toolCount; ++i)
        ids.append(set.tools[i].id);
    return ids;
}

// Needs m_catalogue and m_keyIds filled beforehand. The picture paths are left to the caller,
// because the standard set takes its picture from the catalogue and a custom set from the
// configuration file.
ToolbarSet KtToolWidgetCenter::setOfKeys(const QStringList& keys, int catalogueId, const QString& title) const
{
    const ButtonInfo entry = catalogueEntry(catalogueId);
    ToolbarSet set;
    set.text = entry.spareText1;
    set.selectedIconPath = entry.secondIconPath;
    set.text2 = entry.spareText2;
    set.title = title;
    for (const QString& key : keys) {
        // A key that names no command is the catalogue's "Mouse", whose button does nothing.
        const int id = m_keyIds.value(key, static_cast<int>(QUIControls::Mouse));
        set.append(catalogueEntry(id));
    }
    return set;
}

// The order matters: catalogue and key ids first, then the sets made from them, then the standard
// buttons, the placement and finally the slide-show buttons. Without an application object the
// maps stay empty and the settings pointer is null.
void KtToolWidgetCenter::loadToolConfig()
{
    m_buttons.clear();
    m_sets.clear();
    m_catalogue = m_pApp ? m_pApp->getButtonInfos() : QMap<int, ButtonInfo>();
    m_keyIds = m_pApp ? m_pApp->getButtonIds() : QMap<QString, int>();

    const QMap<int, QSettings*> settings = m_pApp ? m_pApp->getSettings() : QMap<int, QSettings*>();
    // value() gives null for a missing settings entry, and m_bToolTips then keeps its earlier
    // value. An absent ToolBar/ToolBar key reads as 0, so tips are off.
    if (QSettings* advance = settings.value(Core::kAdvanceSettings)) {
        advance->sync();
        m_bToolTips = advance->value(QStringLiteral("ToolBar/ToolBar")).toInt() != 0;
    }
    m_pConfig = settings.value(Core::kToolConfigSettings);
    m_currentSet = kStandardSet;

    ToolConfigFile file(m_pConfig);
    const ButtonInfo standard = catalogueEntry(static_cast<int>(QUIControls::Standard));
    // Asked before the defaults are written and kept in a variable, because the later steps still
    // have to know that this is a first start.
    const bool firstStart = !file.exists();
    if (firstStart)
        file.writeDefaults();
    // A first start takes the default keys straight from the code instead of reading back what was
    // just written.
    const QStringList standardKeys = firstStart ? ToolConfigFile::defaultStandardKeys() : file.standardToolKeys();
    ToolbarSet standardSet = setOfKeys(standardKeys, static_cast<int>(QUIControls::Standard), standard.caption);
    standardSet.picturePath = standard.iconPath;
    m_sets.insert(kStandardSet, standardSet);
    m_nCustomCount = firstStart ? 0 : file.customSetCount();
    if (!firstStart) {
        for (const QString& name : file.customSetNames()) {
            // A later set of the same name replaces an earlier one.
            ToolbarSet custom = setOfKeys(file.customToolKeys(name), static_cast<int>(QUIControls::Custom),
                                          file.customTitle(name));
            custom.picturePath = file.customImage(name);
            custom.customPicturePath = file.customPicture(name);
            m_sets.insert(name, custom);
        }
    }
    if (m_pConfig)
        m_pConfig->sync();

    // The standard set's buttons, in a row.
    const ToolbarSet& shown = m_sets[kStandardSet];
    // Buttons that occur only in custom sets are not made here; showSet makes them when such a set
    // is first shown.
    for (int i = 0; i < shown.toolCount; ++i)
        ensureButton(shown.tools[i]);
    // With 8 tools this is 64 * 8 + 36 = 548 design pixels wide and 97 high.
    set4KFixedSize(kButtonSide * shown.toolCount + kFirstBuildWidth, kFirstBuildHeight);
    // Taken before layOutButtons, which ends in adjustPosition and may give the toolbar another
    // size; the room check below is about the first build's width.
    const int firstWidth = width();
    layOutButtons();

    // First placement: a screen too narrow for the side toolbars beside it puts it at the top.
    const int available = KtScreenProbe::primaryAvailableGeometry().width();
    // A toolbar 548 wide on an available width of 1200 leaves 652, which is below 680, so it goes
    // to the top; on 1920 it leaves 1372 and stays at the bottom.
    if (available - firstWidth < kRoomForSideToolbars) {
        m_dockPosition = CenterToolTop;
        if (IToolbarHost* window = mainWindow())
            window->setCenterToolPosition(m_dockPosition);
        // Laid out a second time because the captions and the position depend on the docking edge,
        // which has just changed.
        layOutButtons();
        if (m_windowState == Qt::WindowMaximized)
            for (KtSvgTextButtonWidget* b : qAsConst(m_buttons))
                setSvgTextButtonTextVisible(false, b);
    } else if (IToolbarHost* host = mainWindow()) {
        const QWidget* window = host->widget();
        // Centred, with the lower edge m_bottomMargin below the window's. A 600 by 97 toolbar in a
        // 1920 by 1080 window with a margin of 32 goes to x = 660, y = 1015, and its last 32
        // pixels are cut off.
        move((window->width() - width()) / 2, window->height() - height() + m_bottomMargin);
    }

    // Undo and Redo start out disabled with their state icon. A standard set without them has no
    // such button, hence the null check.
    for (int id : {static_cast<int>(QUIControls::Undo), static_cast<int>(QUIControls::Redo)})
        if (KtSvgTextButtonWidget* b = m_buttons.value(id))
            b->setEnabledSvgPath(false, catalogueEntry(id).stateIconPath);

    ToolbarSet pagePlay;
    for (int id : kPagePlayButtons) {
        pagePlay.append(catalogueEntry(id));
        // Hidden explicitly, because Qt shows a child along with its parent unless the child
        // itself was hidden.
        ensureButton(catalogueEntry(id))->hide();
    }
    m_sets.insert(kPagePlaySet, pagePlay);
    setBackgroundColor(m_backgroundColor);
}

// Safe to call repeatedly: a button is made once per id and then reused by each set that contains
// the tool, so its state carries over from one set to another.
KtSvgTextButtonWidget* KtToolWidgetCenter::ensureButton(const ButtonInfo& tool)
{
    if (KtSvgTextButtonWidget* existing = m_buttons.value(tool.id))
        return existing;
    KtSvgTextButtonWidget* b =
        createSvgTextButton(tool.caption, tool.iconPath, tool.secondIconPath, kButtonSide, kButtonSide);
    b->setParent(this);
    b->setWhatsThis(tool.name);
    // The signal comes from the inner tool button, not from the composite widget; on_tools_slot
    // relies on this when it compares the sender.
    connect(b->getToolButton(), &QAbstractButton::clicked, this, &KtToolWidgetCenter::on_tools_slot);
    // One channel above 100 is enough for black text: (0, 120, 0) gives black, (100, 100, 100)
    // gives white.
    b->setTextColor(m_backgroundColor.red() > 100 || m_backgroundColor.green() > 100 || m_backgroundColor.blue() > 100
                        ? QStringLiteral("rgb(0,0,0)")
                        : QStringLiteral("rgb(255,255,255)"));
    m_buttons.insert(tool.id, b);
    return b;
}

// Refills the one layout from the current set. It shows the set's buttons but does not hide
// others, so a change of set has to hide the old buttons first, as showSet does.
void KtToolWidgetCenter::layOutButtons()
{
    // Deleting a layout item leaves its widget alive, so the buttons survive and can be added
    // again.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    const bool column = m_dockPosition == CenterToolLeft || m_dockPosition == CenterToolRight;
    // The spacing is scaled by the screen factor of the axis along which the buttons run.
    const float factor = column ? getScreenHeightFactor() : getScreenWidthFactor();
    m_layout->setDirection(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // The slide show's set sits closer to its ends.
    const bool pagePlay = m_currentSet == kPagePlaySet;
    m_layout->addSpacing(KtScaleRule::scaled(pagePlay ? kPagePlaySpace : kLeadingSpace, factor));
    for (int id : toolIds()) {
        KtSvgTextButtonWidget* b = m_buttons.value(id);
        if (!b)
            continue;
        b->show();
        // Overwrites each button's caption state: captions are on only at the bottom edge. showSet
        // restores earlier states afterwards when asked to.
        setSvgTextButtonTextVisible(m_dockPosition == CenterToolBottom, b);
        m_layout->addWidget(b, 0, Qt::AlignCenter);
    }
    m_layout->addSpacing(KtScaleRule::scaled(pagePlay ? kPagePlaySpace : kTrailingSpace, factor));
    // The stretch takes up the leftover length, which keeps the buttons together behind the
    // leading space.
    m_layout->addStretch();
    adjustPosition();
}

// m_currentSet must change before layOutButtons runs, since that reads its ids through toolIds.
void KtToolWidgetCenter::showSet(const QString& name, bool captionsOfNewButtonsOnly)
{
    for (KtSvgTextButtonWidget* b : qAsConst(m_buttons))
        b->hide();
    m_currentSet = name;
    const ToolbarSet set = m_sets.value(name);
    QList<int> made;
    for (int i = 0; i < set.toolCount; ++i) {
        // Checked before ensureButton, which would enter the id in the map and make a new button
        // look like an old one.
        if (!m_buttons.contains(set.tools[i].id))
            made.append(set.tools[i].id);
        ensureButton(set.tools[i]);
    }
    // The snapshot has to precede layOutButtons, which resets the captions. isHidden() reads the
    // label's own flag; isVisible() would be false for all of them here, as their buttons have
    // just been hidden.
    const QMap<int, bool> captions = [&] {
        QMap<int, bool> shown;
        for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
            shown.insert(it.key(), !it.value()->getTextLabel()->isHidden());
        return shown;
    }();
    layOutButtons();
    // Buttons that existed before keep their caption state where the set change asks for it.
    if (captionsOfNewButtonsOnly)
        for (auto it = captions.constBegin(); it != captions.constEnd(); ++it)
            if (!made.contains(it.key()))
                setSvgTextButtonTextVisible(it.value(), m_buttons.value(it.key()));
}

// Sets or clears the mark on each existing mode button, so marking one unmarks the rest; an id
// that is no mode button clears them all.
void KtToolWidgetCenter::markModeButton(int id)
{
    for (int mode : kModeButtons)
        if (KtSvgTextButtonWidget* b = m_buttons.value(mode))
            b->setSelectedState(mode == id);
}

// Only the marks change: the armed second click and m_nModeToolId stay as they are.
void KtToolWidgetCenter::unselectModeButtons()
{
    markModeButton(-1);
}

int KtToolWidgetCenter::armedTool() const
{
    // The order must follow the SecondClick enum, whose values index both this array and
    // m_secondClick.
    const int tools[] = {7, 14, 18, 19};
    for (int i = 0; i < SecondClickCount; ++i)
        if (m_secondClick[i])
            return tools[i];
    return 0;
}

// Disarming first keeps at most one tool armed. After Eraser and then Pens, the next click on
// Eraser applies it again instead of opening its popup.
void KtToolWidgetCenter::armOnly(SecondClick tool)
{
    disarmAll();
    m_secondClick[tool] = 1;
}

void KtToolWidgetCenter::on_tools_slot()
{
    // Null when the slot is called directly rather than by a signal; the loop is then skipped, but
    // btnClicked is still emitted.
    auto* sender = qobject_cast<QToolButton*>(QObject::sender());
    for (auto it = m_buttons.constBegin(); sender && it != m_buttons.constEnd(); ++it) {
        if (it.value()->getToolButton() != sender)
            continue;
        const int id = it.key();
        // The mark follows the command. The id was copied and the loop ends afterwards, so a
        // command that adds buttons to the map cannot disturb the iteration.
        dispatchTool(id);
        if (isModeButton(id)) {
            m_nModeToolId = id;
            markModeButton(id);
        }
        break;
    }
    emit btnClicked();
}

// Unlike a click, this leaves m_nModeToolId untouched. During the slide show the apply argument
// plays no part.
void KtToolWidgetCenter::selectModeTool(int id, bool apply)
{
    if (m_pagePlay) {
        // In the slide show only the object eraser is a mode of its own.
        if (id != static_cast<int>(QUIControls::Eraser))
            return;
        if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
            modes->onObjectEraser(Q_CANVAS_ENUM::SceneDisplay_Main);
        // The slide-show buttons are not among kModeButtons, so markModeButton would not reach
        // them and the two marks are set by hand.
        if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(QUIControls::PagePlayPen)))
            b->setSelectedState(false);
        if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(QUIControls::PagePlayObjectEraser)))
            b->setSelectedState(true);
        return;
    }
    markModeButton(id);
    // The mark is already set at this point, even if the board is not switched.
    if (!apply || !mainWindow())
        return;
    ModeService* modes = m_pApp->getModeService();
    DrawingStateMgr* state = DrawingStateMgr::instance();
    switch (static_cast<QUIControls>(id)) {
    case QUIControls::Select:
        if (modes)
            modes->onSelect(Q_CANVAS_ENUM::SceneDisplay_Main);
        state->setToolNormal(DrawingTool::Select);
        break;
    case QUIControls::Pens:
        // The tool number is set before the popup's choice is applied, the same order as in
        // runArmedTool.
        state->setToolNormal(DrawingTool::Pens);
        applyPens();
        break;
    case QUIControls::Eraser:
        state->setToolNormal(DrawingTool::Eraser);
        applyEraser();
        break;
    case QUIControls::Shapes:
        state->setToolNormal(DrawingTool::Shapes);
        applyShapes();
        break;
    case QUIControls::Roaming:
        state->setToolNormal(DrawingTool::Roaming);
        if (modes)
            modes->onRoaming(Q_CANVAS_ENUM::SceneDisplay_Main);
        break;
    // Text editing sets no drawing tool, so the pen state keeps its previous one.
    case QUIControls::Editor:
        if (modes)
            modes->onEditor(Q_CANVAS_ENUM::SceneDisplay_Main);
        break;
    default:
        break;
    }
}

// The marks are cleared first, so an unknown kind or a missing main window leaves no mode button
// marked.
void KtToolWidgetCenter::selectToolByPenKind(int kind)
{
    unselectModeButtons();
    if (!mainWindow())
        return;
    switch (kind) {
    case DrawingTool::Select: selectModeTool(static_cast<int>(QUIControls::Select), true); break;
    case DrawingTool::Roaming: selectModeTool(static_cast<int>(QUIControls::Roaming), true); break;
    case DrawingTool::Pens: selectModeTool(static_cast<int>(QUIControls::Pens), true); break;
    case DrawingTool::Shapes: selectModeTool(static_cast<int>(QUIControls::Shapes), true); break;
    case DrawingTool::Eraser: selectModeTool(static_cast<int>(QUIControls::Eraser), true); break;
    default: break;
    }
}

// Used by selectModeTool and, through a member pointer, by runArmedTool, so the three apply
// methods must keep the same signature. Without the popup nothing is applied.
void KtToolWidgetCenter::applyPens()
{
    if (KtPensFormWidget* pens = mainWindow() ? mainWindow()->getPensFormWidget() : nullptr)
        pens->applyPenState(0, 0);
}

void KtToolWidgetCenter::applyEraser()
{
    if (KtClearFormWidget* eraser = mainWindow() ? mainWindow()->getClearFormWidget() : nullptr)
        eraser->applyEraserState();
}

void KtToolWidgetCenter::applyShapes()
{
    if (KtShapesFormWidget* shapes = mainWindow() ? mainWindow()->getShapesFormWidget() : nullptr)
        shapes->updateShapeState();
}
