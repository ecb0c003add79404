// The tool-set view of the tool panel: the "Standard" set, the custom toolbars and the add button,
// the choice of the set that the centre toolbar shows, and the edit mode in which custom
// toolbars are changed through the editor or deleted.

#include "toolbar/KtToolsFormWidget.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "toolbar/IToolbarHost.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/ToolConfigFile.h"
#include "tools/KtToolsManagement.h"
#include "utils/ScreenScale.h"
#include "widget/Kt4KWidget.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "platform/KtCheck.h"

#include "KtGuiWidget/KtScreenProbe.h"

#include <QGridLayout>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>

namespace {

const QString kAddSetSvg = QStringLiteral(":/svg/images/svg/toolmode/add.svg");
const QString kEditorSvg = QStringLiteral(":/svg/images/svg/toolmode/editor.svg");
const QString kEditorOnSvg = QStringLiteral(":/svg/images/svg/toolmode/editor1.svg");
const QString kSetsWhiteCaption = QStringLiteral("rgb(255,255,255)");
// The rename marker of the editor's report.
const QString kRenamed = QStringLiteral("ModityTitleName");
constexpr int kSetColumns = 3;
// Room for the caption under a set button.
constexpr int kCaptionRoom = 40;
// The delete badge's distance from the icon's right edge.
constexpr int kBadgeInset = 27;

constexpr Qt::Alignment kCell = Qt::AlignLeft | Qt::AlignTop;

} // namespace

// Rebuilds m_sets from the catalogue and the settings file but touches no button, so
// createCustomSetButtons has to follow before the view shows a change. With no application object
// the config is null, the file reports zero custom sets and the standard set alone remains.
void KtToolsFormWidget::loadToolSets()
{
    m_sets.clear();
    // A fresh settings object each time: it reads what the editor has just written.
    QSettings* config = m_pApp ? m_pApp->getSettings().value(Core::kToolConfigSettings) : nullptr;
    ToolConfigFile file(config);

    const ButtonInfo standard = catalogueEntry(static_cast<int>(QUIControls::Standard));
    ToolbarSet standardSet;
    standardSet.title = standard.caption;
    standardSet.picturePath = standard.iconPath;
    standardSet.selectedIconPath = standard.secondIconPath;
    m_sets.insert(KtToolWidgetCenter::kStandardSet, standardSet);

    const QString customSelected = catalogueEntry(static_cast<int>(QUIControls::Custom)).secondIconPath;
    m_nCustomCount = file.customSetCount();
    for (const QString& name : file.customSetNames()) {
        ToolbarSet set;
        set.title = file.customTitle(name);
        set.picturePath = file.customImage(name);
        set.customPicturePath = file.customPicture(name);
        // The user's own picture wins over the set's stock image when both are stored; an empty
        // entry falls back to the image read just above.
        if (!set.customPicturePath.isEmpty())
            set.picturePath = set.customPicturePath;
        set.selectedIconPath = customSelected;
        m_sets.insert(name, set);
    }
}

// The set page becomes the button's parent and so its owner, which means m_pSetPage must exist
// before the first call. The caller connects the clicks, as the standard and the custom buttons
// lead to different slots.
KtSvgTextButtonWidget* KtToolsFormWidget::createSetButton(const ToolbarSet& set)
{
    KtSvgTextButtonWidget* button =
        createSvgTextButton(set.title, set.picturePath, set.selectedIconPath, m_nButtonSize, m_nButtonSize);
    button->setParent(m_pSetPage);
    button->setTextColor(kSetsWhiteCaption);
    return button;
}

// Clears the two containers without deleting the buttons they point to: a caller that rebuilds
// must delete the old ones first, as on_addcustombtn_slot does. m_customNames takes the iteration
// order of m_sets and from then on decides the cell of each custom button.
void KtToolsFormWidget::createCustomSetButtons()
{
    m_customButtons.clear();
    m_customNames.clear();
    for (auto it = m_sets.cbegin(); it != m_sets.cend(); ++it) {
        // The standard set and the slide show have their own buttons and no custom ones.
        if (it.key() == KtToolWidgetCenter::kStandardSet || it.key() == KtToolWidgetCenter::kPagePlaySet)
            continue;
        KtSvgTextButtonWidget* button = createSetButton(it.value());
        button->moveBadges(m_nButtonSize - kBadgeInset, 0);
        connect(button->getToolButton(), &QToolButton::clicked, this, &KtToolsFormWidget::on_switchmode_slot);
        connect(button->getDeleteButton(), &QToolButton::clicked, this, &KtToolsFormWidget::on_delcustomtool_slot);
        // The set name is held twice, as the map key and as the first half of the pair. Both have
        // to change together on a rename, because the slots compare with either of them.
        m_customButtons.insert(it.key(), qMakePair(it.key(), button));
        m_customNames.append(it.key());
    }
}

// The order matters here: the page is the parent of the buttons, the grid has to exist before its
// spacing is set, and the standard button takes its caption and icons from m_sets, which
// loadToolSets fills.
void KtToolsFormWidget::buildToolSetPage()
{
    m_pSetPage = new Kt4KWidget;
    m_pSetPage->setContentsMargins(0, 0, 0, 0);
    m_pSetGrid = new QGridLayout(m_pSetPage);
    m_pSetGrid->setContentsMargins(0, 0, 0, 0);
    m_pSetGrid->setAlignment(kCell);
    updateSetGridSpacing();

    loadToolSets();
    m_pStandardButton = createSetButton(m_sets.value(KtToolWidgetCenter::kStandardSet));
    connect(m_pStandardButton->getToolButton(), &QToolButton::clicked, this, &KtToolsFormWidget::on_standardtool_slot);
    m_pStandardButton->setSelectedState(true);

    m_pAddButton = createSvgTextButton(tr(""), kAddSetSvg, m_nButtonSize, m_nButtonSize);
    m_pAddButton->setParent(m_pSetPage);
    m_pAddButton->setTextColor(kSetsWhiteCaption);
    connect(m_pAddButton->getToolButton(), &QToolButton::clicked, this, &KtToolsFormWidget::on_custom_slot);

    createCustomSetButtons();
    layoutSetButtons();
    // The stacked widget takes ownership of the page here, and with it of the grid and the
    // buttons.
    m_pViewStack->insertWidget(SetView, m_pSetPage);
    m_currentSet = KtToolWidgetCenter::kStandardSet;
}

void KtToolsFormWidget::updateSetGridSpacing()
{
    const float factor = getScreenWidthFactor() > 1.0f ? getScreenWidthFactor() : 1.0f;
    const int spacing =
        static_cast<int>((width() - kSetColumns * m_nButtonSize * factor) * 0.5f - kBadgeInset * factor);
    m_pSetGrid->setHorizontalSpacing(spacing);
}

// Rounds the number of grid items up to whole rows: 3 items give 5 / 3 = 1 row, 4 give 6 / 3 = 2,
// and an empty grid gives 0. It counts what is in the grid now, so it has to run after the buttons
// are placed.
void KtToolsFormWidget::updateSetPageHeight()
{
    const int rows = (m_pSetGrid->count() + kSetColumns - 1) / kSetColumns;
    m_pSetPage->set4KFixedHeight(rows * (m_nButtonSize + kCaptionRoom));
}

// Expects an empty grid, since items left in it would be counted again in the page height. The
// standard button takes cell 0, the custom ones follow and the add button closes the row. With
// three custom sets these stand at (0,1), (0,2) and (1,0), and the add button at k = 4, which is
// (1,1).
void KtToolsFormWidget::layoutSetButtons()
{
    m_pSetGrid->addWidget(m_pStandardButton, 0, 0, kCell);
    int k = 1;
    for (const QString& name : qAsConst(m_customNames)) {
        m_pSetGrid->addWidget(m_customButtons.value(name).second, k / kSetColumns, k % kSetColumns, kCell);
        ++k;
    }
    m_pSetGrid->addWidget(m_pAddButton, k / kSetColumns, k % kSetColumns, kCell);
    updateSetPageHeight();
}

// The edit mode's counterpart of layoutSetButtons: custom buttons start at cell 0, as the standard
// and add buttons are hidden. Badge type 2 stays on them until on_editmode_slot sets type 0 on
// leaving. The grid must be empty here too.
void KtToolsFormWidget::layoutEditButtons()
{
    int k = 0;
    for (const QString& name : qAsConst(m_customNames)) {
        KtSvgTextButtonWidget* button = m_customButtons.value(name).second;
        button->show();
        button->setBadgeType(2);
        m_pSetGrid->addWidget(button, k / kSetColumns, k % kSetColumns, kCell);
        ++k;
    }
    updateSetPageHeight();
}

// Has to come before either layout method. takeAt returns null once the grid is empty, which ends
// the loop.
void KtToolsFormWidget::emptySetGrid()
{
    // The buttons stay children of the set page; only their cells go.
    while (QLayoutItem* item = m_pSetGrid->takeAt(0))
        delete item;
}

void KtToolsFormWidget::on_standardtool_slot()
{
    m_pStandardButton->setSelectedState(true);
    for (const auto& entry : qAsConst(m_customButtons))
        entry.second->setSelectedState(false);
    if (IToolbarHost* window = mainWindow())
        window->showSecondWidget(IPopups::PopupCloseAll, false);
    // m_lastUsedSet is left as it is, so edit mode can still mark the custom set used last while
    // the standard set is shown.
    m_currentSet = KtToolWidgetCenter::kStandardSet;
    emit on_switchmode_signal(false, KtToolWidgetCenter::kStandardSet);
}

// One slot serves all custom buttons, and the sender tells which was clicked. A single pass marks
// the match and clears the others, so one custom button at most stays selected.
void KtToolsFormWidget::on_switchmode_slot()
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    auto* sender = qobject_cast<QToolButton*>(QObject::sender());
    QString found;
    for (auto it = m_customButtons.begin(); it != m_customButtons.end(); ++it) {
        KtSvgTextButtonWidget* button = it.value().second;
        if (button->getToolButton() != sender || !found.isNull()) {
            button->setSelectedState(false);
            continue;
        }
        found = it.key();
        m_lastUsedSet = it.key();
        m_currentSet = it.value().first;
        button->setSelectedState(true);
        m_pStandardButton->setSelectedState(false);
    }
    if (found.isNull())
        return;
    // The set is announced before the editor opens, because runEditor blocks until the dialog
    // ends. In edit mode the click ends there, without closing the popups or laying out the side
    // panels.
    emit on_switchmode_signal(false, m_currentSet);
    if (m_bEditMode) {
        // The centre toolbar shows the set being changed while the editor runs where it stands.
        runEditor(CustomToolChanged);
        return;
    }
    window->showSecondWidget(IPopups::PopupCloseAll, false);
    window->relayoutSidePanels(true);
}

void KtToolsFormWidget::on_editmode_slot()
{
    // Two items are the standard and the add button, so with no custom set there is nothing to
    // edit. The test applies to entering alone: leaving must work with an empty grid, as after the
    // last set was deleted.
    if (!m_bEditMode && m_pSetGrid->count() <= 2)
        return;
    emptySetGrid();
    if (!m_bEditMode) {
        m_pStandardButton->hide();
        m_pAddButton->hide();
        layoutEditButtons();
        // Edit mode marks the custom set used last, even when the centre toolbar shows the
        // standard set.
        for (const QString& name : qAsConst(m_customNames))
            m_customButtons.value(name).second->setSelectedState(name == m_lastUsedSet);
        m_bEditMode = true;
        setIcon(m_pEditButton, kEditorOnSvg);
    } else {
        m_pStandardButton->show();
        m_pAddButton->show();
        for (const QString& name : qAsConst(m_customNames)) {
            KtSvgTextButtonWidget* button = m_customButtons.value(name).second;
            button->setBadgeType(0);
            button->show();
        }
        layoutSetButtons();
        m_bEditMode = false;
        // On leaving, the marks follow the set that is really shown. If set A was used last but
        // the standard set is current, A is marked during editing and the standard button
        // afterwards.
        const bool standard = m_currentSet == KtToolWidgetCenter::kStandardSet;
        for (auto it = m_customButtons.cbegin(); it != m_customButtons.cend(); ++it)
            it.value().second->setSelectedState(!standard && it.key() == m_currentSet);
        m_pStandardButton->setSelectedState(standard);
        setIcon(m_pEditButton, kEditorSvg);
    }
    updateSetPageHeight();
}

// Runs the editor as a modal dialog and returns when it closes. The tools are hidden before it
// opens and shown again after the modal scope has ended; the check for a missing editor comes
// before the hiding, so that an early return cannot leave them hidden.
void KtToolsFormWidget::runEditor(int mode)
{
    IToolbarHost* window = mainWindow();
    KtCustomToolsSetting* editor = window ? window->getCustomToolsSetting() : nullptr;
    KT_CHECK(editor, return);
    KtToolsManagement::instance()->setToolsVisible(false);
    editor->prepare(mode, m_currentSet);
    if (mode == CustomToolNew) {
        // Adding the screen's left and top keeps the dialog on the monitor under the cursor. On a
        // second screen that starts at 1920 and is 1920 wide, an editor 800 wide goes to 1920 +
        // 560 = 2480.
        const QRect screen = KtScreenProbe::screenUnderCursor();
        editor->move(screen.left() + (screen.width() - editor->width()) / 2,
                     screen.top() + (screen.height() - editor->height()) / 2);
    }
    {
        ModalDialogScope modal;
        // A saved toolbar comes back through on_addcustombtn_slot while the editor runs.
        editor->exec();
    }
    KtToolsManagement::instance()->setToolsVisible(true);
}

void KtToolsFormWidget::on_custom_slot()
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    window->showSecondWidget(IPopups::PopupCloseAll, false);
    runEditor(CustomToolNew);
}

// Takes the editor's result. A new set reloads the list from the settings and recreates all custom
// buttons, while a changed set updates its one button in place and keeps its cell.
void KtToolsFormWidget::on_addcustombtn_slot(CustomToolType mode, QString name, QStringList info, QList<QUIControls>)
{
    emptySetGrid();
    if (mode == CustomToolNew) {
        m_pEditButton->show();
        m_lastUsedSet = name;
        m_currentSet = name;
        // The old buttons must go before createCustomSetButtons clears the map, which holds the
        // pointers to them. Until that clear the map entries must not be used.
        for (const auto& entry : qAsConst(m_customButtons))
            delete entry.second;
        m_pStandardButton->setSelectedState(false);
        loadToolSets();
        createCustomSetButtons();
        // A name that the reloaded list does not contain yields a null button, and then no custom
        // button is marked.
        if (KtSvgTextButtonWidget* added = m_customButtons.value(name).second)
            added->setSelectedState(true);
        m_pStandardButton->show();
        // A child widget created after its parent was shown starts hidden, so the new buttons need
        // an explicit show.
        for (const auto& entry : qAsConst(m_customButtons))
            entry.second->show();
        m_pAddButton->show();
        layoutSetButtons();
        updateSetGridSpacing();
        return;
    }
    if (mode != CustomToolChanged)
        return;
    // The report is read by position: 3 is the name before the change, 4 the rename marker and 5
    // the icon path. value() gives an empty string for a position beyond the list's end.
    const QString previous = info.value(3);
    for (auto it = m_customButtons.begin(); it != m_customButtons.end(); ++it) {
        if (it.value().first != previous)
            continue;
        KtSvgTextButtonWidget* button = it.value().second;
        if (info.value(4) == kRenamed) {
            const QString oldKey = it.key();
            button->setText(name);
            const int position = m_customNames.indexOf(oldKey);
            // Replacing the name at its old position keeps the button in its cell. Without this
            // the layout would look up a name that the map no longer has.
            if (position >= 0)
                m_customNames[position] = name;
            // Erasing invalidates the iterator. The button was taken from it beforehand, and the
            // loop ends after this entry, so it is not used again.
            m_customButtons.erase(it);
            m_customButtons.insert(name, qMakePair(name, button));
            if (m_currentSet == previous)
                m_currentSet = name;
            if (m_lastUsedSet == previous)
                m_lastUsedSet = name;
        }
        button->setSvgPath(info.value(5));
        // The cells stay as they are until the next layout; the grid was only emptied.
        break;
    }
    if (m_bEditMode)
        layoutEditButtons();
    else
        layoutSetButtons();
}

void KtToolsFormWidget::on_delcustomtool_slot()
{
    auto* sender = qobject_cast<QToolButton*>(QObject::sender());
    // The loop walks a copy because m_customNames loses an entry inside it.
    const QStringList names = m_customNames;
    for (const QString& name : names) {
        const auto entry = m_customButtons.value(name);
        if (!entry.second || entry.second->getDeleteButton() != sender)
            continue;
        const QString stored = entry.first;
        if (m_currentSet == stored)
            m_currentSet = KtToolWidgetCenter::kStandardSet;
        emptySetGrid();
        // All buttons are hidden and layoutEditButtons shows those still named. The deleted set's
        // button stays hidden in m_customButtons, since the layouts go by m_customNames.
        for (const auto& button : qAsConst(m_customButtons))
            button.second->hide();
        // The name has to leave the list before the next two calls: one places the buttons by it
        // and the other writes it as the new list of the file.
        m_customNames.removeOne(name);
        layoutEditButtons();
        removeToolSetFromConfig(stored);
        emit on_switchmode_signal(false, m_currentSet);
    }
    // With the last custom set gone, this call switches edit mode off and brings the standard and
    // add buttons back.
    if (m_customNames.isEmpty())
        on_editmode_slot();
    updateSetPageHeight();
}

// Expects m_customNames without the removed set, as the list is stored as it stands. The signal
// carries true for a removal; the deleting slot then sends a second one with false and the set to
// show.
void KtToolsFormWidget::removeToolSetFromConfig(const QString& name)
{
    ToolConfigFile(m_pConfig).removeCustomSet(name, m_customNames);
    emit on_switchmode_signal(true, name);
}
