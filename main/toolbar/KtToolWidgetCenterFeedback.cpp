// What the centre toolbar shows of the rest of the program: the pen, shape and eraser chosen in
// their popups, whether undo and redo are possible, the page colour behind it (caption colour),
// and the tool sets that the tool panel switches or deletes and the custom editor adds.

#include "toolbar/KtToolWidgetCenter.h"

#include "core/IApplication.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "toolbar/IToolbarHost.h"
#include "pen/DrawingStateMgr.h"
#include "service/UndoService.h"
#include "toolbar/ToolbarLog.h"
#include "widget/KtSvgTextButtonWidget.h"

namespace {

// Colour types of a recoloured button icon.
constexpr int kNoColour = 0;
constexpr int kPencilColour = 2;
constexpr int kHighlighterColour = 3;
constexpr int kWritingBrushColour = 4;

// The captions are black on a light page: one of red, green and blue above 100.
QString feedbackCaptionColour(const QColor& background)
{
    // The bound is strict and alpha is ignored: (100,100,100) gets white captions, (101,0,0) black
    // ones.
    const bool light = background.red() > 100 || background.green() > 100 || background.blue() > 100;
    return light ? QStringLiteral("rgb(0,0,0)") : QStringLiteral("rgb(255,255,255)");
}

// "r|g|b|a" of the custom editor; missing or unreadable parts read as 0.
QColor colourOfText(const QString& text)
{
    // "255|0|300" gives red 255, green 0, blue clamped to 255 and alpha 0, so a text without its
    // fourth part yields a fully transparent colour.
    const QStringList parts = text.split(QLatin1Char('|'));
    auto part = [&](int i) { return qBound(0, i < parts.size() ? parts.at(i).toInt() : 0, 255); };
    return QColor(part(0), part(1), part(2), part(3));
}

} // namespace

// Arms the Pens mode, then shows the chosen kind and colour. In the PagePlay set a Pen or LaserPen
// colour goes to the page-play pen as well; otherwise that pen's button, if present, loses its
// selection.
void KtToolWidgetCenter::on_changepenstate_slot(QUIControls ctrls, QColor color)
{
    const int pen = static_cast<int>(ctrls);
    armOnly(PensClick);
    markModeButton(static_cast<int>(QUIControls::Pens));
    const bool pagePlayPen = ctrls == QUIControls::Pen || ctrls == QUIControls::LaserPen;
    if (m_currentSet == kPagePlaySet && pagePlayPen)
        notePagePlayPenChosen(color);
    else if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(QUIControls::PagePlayPen)))
        b->setSelectedState(false);
    // Without a Pens button the slot ends here and m_nCurrentPenKind stays unchanged.
    KtSvgTextButtonWidget* pens = m_buttons.value(static_cast<int>(QUIControls::Pens));
    if (!pens)
        return;
    // The Pens button shows the pen kind's own picture.
    pens->setSvgPath(catalogueEntry(pen).secondIconPath);
    // The kind is recorded so that on_changepencolor_slot can repeat this call with a new colour.
    // color.name() carries no alpha, so a half transparent red still tints the icon "#ff0000".
    switch (ctrls) {
    case QUIControls::Pen:
    case QUIControls::LaserPen:
        m_nCurrentPenKind = pen;
        pens->setColorType(kPencilColour);
        pens->setIconColor(color.name());
        break;
    case QUIControls::Highlighter:
        m_nCurrentPenKind = pen;
        pens->setColorType(kHighlighterColour);
        pens->setIconColor(color.name());
        break;
    case QUIControls::HandwritingRecognition:
        m_nCurrentPenKind = pen;
        pens->setColorType(kNoColour);
        break;
    case QUIControls::WritingBrush:
        m_nCurrentPenKind = pen;
        pens->setColorType(kWritingBrushColour);
        pens->setIconColor(color.name());
        break;
    default:
        // The texture pen changes the picture only.
        break;
    }
}

// Repeats the pen slot for the recorded kind, so that the button follows the new colour. The
// records are written before applyPens, since the pens popup applies its pen from them.
void KtToolWidgetCenter::on_changepencolor_slot(QColor color)
{
    on_changepenstate_slot(static_cast<QUIControls>(m_nCurrentPenKind), color);
    // Pen and recognition share one colour, in the normal and desktop records alike; the other
    // kinds leave these four untouched.
    if (m_nCurrentPenKind == static_cast<int>(QUIControls::Pen)
        || m_nCurrentPenKind == static_cast<int>(QUIControls::HandwritingRecognition)) {
        DrawingStateMgr* state = DrawingStateMgr::instance();
        state->setPenColorNormal(color);
        state->setPenColorDesktop(color);
        state->setRecognitionPenColorNormal(color);
        state->setRecognitionPenColorDesktop(color);
    }
    applyPens();
    applyShapes();
}

// Takes the shape's iconPath, where the Pens button takes secondIconPath, and leaves the selection
// as it is.
void KtToolWidgetCenter::on_changetoolbarshapes_slot(QUIControls ctrls)
{
    if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(QUIControls::Shapes)))
        b->setSvgPath(catalogueEntry(static_cast<int>(ctrls)).iconPath);
}

// Shows the chosen eraser as the active tool, except for ObjectClear, which is a finished action
// and not a tool to stay in.
void KtToolWidgetCenter::on_changeeraserstate_slot(QUIControls ctrls)
{
    if (ctrls == QUIControls::ObjectClear) {
        // The page was cleared: the pen comes back.
        DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
        applyPens();
        markModeButton(static_cast<int>(QUIControls::Pens));
    } else {
        unselectModeButtons();
        if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(QUIControls::Eraser))) {
            b->setSvgPath(catalogueEntry(static_cast<int>(ctrls)).iconPath);
            b->setSelectedState(true);
        }
    }
    // PagePlay has a pen and an eraser button of its own, so this pair is switched besides the
    // standard buttons.
    if (m_currentSet == kPagePlaySet) {
        if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(QUIControls::PagePlayPen)))
            b->setSelectedState(false);
        if (KtSvgTextButtonWidget* b = m_buttons.value(static_cast<int>(QUIControls::PagePlayObjectEraser)))
            b->setSelectedState(true);
    }
}

void KtToolWidgetCenter::onUndoRedoStateChanged()
{
    // Without an application or an undo service both buttons come out disabled.
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    const bool canUndo = undo && undo->canUndo(Q_CANVAS_ENUM::SceneDisplay_Main);
    const bool canRedo = undo && undo->canRedo(Q_CANVAS_ENUM::SceneDisplay_Main);
    qCDebug(lcToolbar) << "bCanUndo=" << (canUndo ? "true" : "false");
    qCDebug(lcToolbar) << "bCanRedo=" << (canRedo ? "true" : "false");
    const std::pair<int, bool> states[] = {{static_cast<int>(QUIControls::Undo), canUndo},
                                           {static_cast<int>(QUIControls::Redo), canRedo}};
    for (const auto& [id, enabled] : states) {
        if (KtSvgTextButtonWidget* b = m_buttons.value(id)) {
            // Looked up on each change, because the icon depends on the state: iconPath when
            // enabled, stateIconPath when not.
            const ButtonInfo entry = catalogueEntry(id);
            b->setEnabledSvgPath(enabled, enabled ? entry.iconPath : entry.stateIconPath);
        }
    }
}

void KtToolWidgetCenter::setBackgroundColor(const QColor& color)
{
    // Kept so that on_switchmode_slot and on_addcustom_slot can colour the captions of a newly
    // shown set.
    m_backgroundColor = color;
    const QString caption = feedbackCaptionColour(color);
    for (KtSvgTextButtonWidget* b : qAsConst(m_buttons))
        b->setTextColor(caption);
}

// Deletes or shows a set by name. The standard set is shown before the current one is removed, so
// the toolbar does not go on showing a set that is gone. Choosing an unknown name only logs a
// warning.
void KtToolWidgetCenter::on_switchmode_slot(bool removeflag, QString name)
{
    if (removeflag) {
        if (name == m_currentSet)
            showSet(kStandardSet, false);
        m_sets.remove(name);
    } else if (m_sets.contains(name)) {
        // The set comes first, because the pen slot works on the buttons and set name of the
        // moment.
        showSet(name, false);
        // A new set starts with the black pen.
        on_changepenstate_slot(QUIControls::Pen, QColor(0, 0, 0));
        DrawingStateMgr* state = DrawingStateMgr::instance();
        state->setToolNormal(DrawingTool::Pens);
        state->setPenTypeNormal(PenType::Pencil);
        applyPens();
    } else {
        qCWarning(lcToolbar) << "The tool panel chose the tool set" << name << ", which the toolbar does not know.";
        return;
    }
    // Another tool count means another length, and the buttons now shown need the caption colour
    // that suits the page.
    adjustPosition();
    setBackgroundColor(m_backgroundColor);
}

// info holds the picture at 0, the title at 1, the background at 2, the old name at 3, the kind of
// change at 4 and the custom picture at 5. value() returns an empty string for a missing entry, so
// a short list is accepted.
void KtToolWidgetCenter::on_addcustom_slot(CustomToolType mode, QString name, QStringList info, QList<QUIControls> tools)
{
    ToolbarSet set;
    set.title = info.value(1);
    set.picturePath = info.value(0);
    set.customPicturePath = info.value(5);
    set.backgroundColor = colourOfText(info.value(2));
    const ButtonInfo custom = catalogueEntry(static_cast<int>(QUIControls::Custom));
    set.selectedIconPath = custom.secondIconPath;
    for (QUIControls tool : tools)
        set.append(catalogueEntry(static_cast<int>(tool)));
    if (tools.size() > ToolbarSet::kMaxTools)
        qCInfo(lcToolbar) << "The custom set" << name << "has" << tools.size() << "tools; the first"
                          << ToolbarSet::kMaxTools << "are shown.";
    // A renamed set leaves nothing under its old name.
    if (mode == CustomToolChanged && info.value(4) == QLatin1String("ModityTitleName"))
        m_sets.remove(info.value(3));
    // Inserting after the removal above keeps the set even if the old and new names are equal. It
    // must precede adjustPosition, which reads the tool count from m_sets.
    m_sets.insert(name, set);
    showSet(name, true);
    adjustPosition();
    setBackgroundColor(m_backgroundColor);
}
