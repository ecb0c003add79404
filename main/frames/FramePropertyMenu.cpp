/*
 * Builds a selection frame's context menu and turns each chosen entry into a signal for the frame
 * to act on. buildMenu creates the actions and keeps pointers to those that are shown, hidden or
 * looked up later. updateEntries then sets their visibility from the current item's type and the
 * current slide's kind. Changing the item does not refresh the menu, so updateEntries has to be
 * called after setCurrentItem and before the menu is shown.
 */
#include "frames/FramePropertyMenu.h"

#include "frames/ColorWidget.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include <QAction>
#include <QFile>
#include <QGraphicsItem>
#include <QIcon>
#include <QMenu>
#include <QWidgetAction>

#include <algorithm>

namespace {

const QString kIconFolder = QStringLiteral(":/svg/images/svg/itemframe/");

QIcon entryIcon(const char* file)
{
    const QString path = kIconFolder + QLatin1String(file);
    // Two entries have no picture among the resources (and are never shown).
    if (!QFile::exists(path))
        return QIcon();
    // 24 at 1920 x 1080, larger only on larger screens.
    const int side = std::max(24, int(24 * getScreenScaleFactor()));
    // A scale factor of 1.5 gives 36 pixels, while 0.8 gives 19 and is raised to 24. The picture
    // is rendered once at that size and wrapped again, so the icon holds a ready pixmap.
    return QIcon(QIcon(path).pixmap(QSize(side, side), QIcon::Normal, QIcon::Off));
}

} // namespace

FramePropertyMenu::FramePropertyMenu(QGraphicsItem* item, Board* board, QObject* parent)
    : QObject(parent)
    , m_item(item)
    , m_board(board)
{
}

void FramePropertyMenu::setCurrentItem(QGraphicsItem* item)
{
    // The pointer is only borrowed and updateEntries calls through it, so it must be replaced or
    // set to null before the item is destroyed. With null, updateEntries leaves the entries as
    // they were.
    m_item = item;
}

QAction* FramePropertyMenu::entry(const QString& name) const
{
    // The keys are fixed English names, independent of the translated or changed texts: "Group"
    // finds its entry even while that reads "Ungroup". Submenus are represented by their
    // menuAction. Before buildMenu the pointers are null, so a known name gives null just as an
    // unknown one does.
    const std::pair<const char*, QAction*> entries[] = {
        {"Delete", m_delete}, {"Clone", m_clone}, {"Lock", m_lock}, {"Group", m_group},
        {"Visualizing", m_visualizing}, {"Hide", m_hide}, {"Link to Object", m_link}, {"Sound", m_sound},
        {"Add to Resource", m_addToResource}, {"Set Background", m_setBackground},
        {"Order", m_order ? m_order->menuAction() : nullptr}, {"Flip", m_flip ? m_flip->menuAction() : nullptr},
        {"Mirror", m_mirror ? m_mirror->menuAction() : nullptr},
        {"Alignment", m_alignment ? m_alignment->menuAction() : nullptr},
    };
    for (const auto& [key, action] : entries)
        if (name == QLatin1String(key))
            return action;
    return nullptr;
}

void FramePropertyMenu::addColorSection(QMenu* menu, ColorWidget** section, QWidgetAction** action, bool opacity)
{
    // The section and action are passed as pointers to the members so that one routine can fill
    // either pair. A section that exists already is left alone.
    if (*section)
        return;
    *section = new ColorWidget(m_board ? m_board->viewport() : nullptr);
    (*section)->showOpacityRow(opacity);
    *action = new QWidgetAction(menu);
    (*action)->setDefaultWidget(*section);
    // The widget action owns the section from setDefaultWidget on, so the section must not be
    // deleted separately.
    menu->addAction(*action);
    menu->addSeparator();
    (*action)->setVisible(false);
}

QAction* FramePropertyMenu::addEntry(QMenu* menu, const QString& text, const char* icon, void (FramePropertyMenu::*signal)())
{
    QAction* action = menu->addAction(text);
    action->setIcon(entryIcon(icon));
    // Connecting signal to signal re-emits the choice without a slot between. The checked flag
    // that triggered carries is dropped, because these signals take no arguments.
    connect(action, &QAction::triggered, this, signal);
    return action;
}

QMenu* FramePropertyMenu::addSubmenu(QMenu* menu, const QString& text, const char* icon)
{
    QMenu* submenu = menu->addMenu(text);
    submenu->setIcon(entryIcon(icon));
    return submenu;
}

// Call this once per object. The colour sections and submenus are guarded against a second build,
// but the plain entries would be added again and the members would point to the newer ones.
void FramePropertyMenu::buildMenu(QMenu* menu)
{
    addColorSection(menu, &m_sectionA, &m_sectionActionA, true);
    addColorSection(menu, &m_sectionB, &m_sectionActionB, false);
    m_delete = addEntry(menu, tr("Delete"), "delete.svg", &FramePropertyMenu::signal_delete);
    m_clone = addEntry(menu, tr("Clone"), "copy.svg", &FramePropertyMenu::signal_clone);
    m_lock = addEntry(menu, tr("Lock"), "lock.svg", &FramePropertyMenu::signal_locked);
    m_group = addEntry(menu, tr("Ungroup"), "ungroup.svg", &FramePropertyMenu::signal_ungroup);
    m_group->setVisible(false);
    // The resources hold no pictures for these two: they are never shown.
    m_visualizing = addEntry(menu, tr("Visualizing"), "display.svg", &FramePropertyMenu::signal_visualizing);
    m_visualizing->setVisible(false);
    m_hide = addEntry(menu, tr("Hide"), "hide.svg", &FramePropertyMenu::signal_hide);
    m_hide->setVisible(false);
    if (!m_order) {
        m_order = addSubmenu(menu, tr("Order"), "order.svg");
        addEntry(m_order, tr("Bring Backward"), "backward.svg", &FramePropertyMenu::signal_bring_backward);
        addEntry(m_order, tr("Bring Forward"), "forward.svg", &FramePropertyMenu::signal_bring_forward);
        addEntry(m_order, tr("Bring to Front"), "front.svg", &FramePropertyMenu::signal_bring_to_front);
        addEntry(m_order, tr("Bring to Back"), "back.svg", &FramePropertyMenu::signal_bring_to_back);
    }
    if (!m_flip) {
        m_flip = addSubmenu(menu, tr("Flip"), "flip.svg");
        addEntry(m_flip, tr("Vertical"), "flipvert.svg", &FramePropertyMenu::signal_flipY);
        addEntry(m_flip, tr("Horizontal"), "fliphorz.svg", &FramePropertyMenu::signal_flipX);
    }
    if (!m_mirror) {
        m_mirror = addSubmenu(menu, tr("Mirror"), "mirror.svg");
        addEntry(m_mirror, tr("Left"), "mirrorleft.svg", &FramePropertyMenu::signal_mirror_left);
        addEntry(m_mirror, tr("Right"), "mirrorright.svg", &FramePropertyMenu::signal_mirror_right);
        addEntry(m_mirror, tr("Up"), "mirrortop.svg", &FramePropertyMenu::signal_mirror_up);
        addEntry(m_mirror, tr("Down"), "mirrorbottom.svg", &FramePropertyMenu::signal_mirror_down);
    }
    if (!m_alignment) {
        m_alignment = addSubmenu(menu, tr("Alignment"), "alignment.svg");
        addEntry(m_alignment, tr("Left"), "alignmentleft.svg", &FramePropertyMenu::signal_align_left);
        addEntry(m_alignment, tr("Right"), "alignmentright.svg", &FramePropertyMenu::signal_align_right);
        addEntry(m_alignment, tr("Top"), "alignmenttop.svg", &FramePropertyMenu::signal_align_top);
        addEntry(m_alignment, tr("Bottom"), "alignmentbottom.svg", &FramePropertyMenu::signal_align_bottom);
    }
    m_link = addEntry(menu, tr("Link to Object"), "link.svg", &FramePropertyMenu::signal_linktoObject);
    m_sound = addEntry(menu, tr("Sound"), "sound.svg", &FramePropertyMenu::signal_sound);
    m_addToResource = addEntry(menu, tr("Add to Resource"), "addtoResource.svg", &FramePropertyMenu::signal_add_to_resource);
    m_setBackground = addEntry(menu, tr("Set Background"), "setbackground.svg", &FramePropertyMenu::signal_set_background);
    m_setBackground->setVisible(false);
    // Only section A's changes are forwarded as this object's signals. Section B is reached
    // through colorSectionB, and whoever uses it has to connect to it directly.
    connect(m_sectionA, &ColorWidget::colorSelectionChanged, this, &FramePropertyMenu::colorSelectionChanged);
    connect(m_sectionA, &ColorWidget::thicknessChanged, this, &FramePropertyMenu::thicknessChanged);
    connect(m_sectionA, &ColorWidget::opacityChanged, this, &FramePropertyMenu::opacityChanged);
}

// The rules run in order and later ones override earlier ones, so moving a step can change the
// result. For a single picture on a plain slide, step 1 shows Mirror, Flip and Link, step 4 shows
// Set Background, and step 5 hides all four again.
void FramePropertyMenu::updateEntries()
{
    // m_delete stands for the whole menu: while it is null buildMenu has not run, and the submenus
    // used below would be null too.
    if (!m_item || !m_delete)
        return;
    using E = Q_CANVAS_ENUM::ElementType;
    const int t = m_item->type();
    const bool group = t == Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup;
    const auto is = [t](std::initializer_list<int> types) { return std::find(types.begin(), types.end(), t) != types.end(); };
    Slide* slide = m_board ? m_board->currentSlide() : nullptr;
    // The -1 marks a missing slide. The tests below check the slide pointer as well, so without a
    // slide neither the plain nor the page rule applies.
    const int kind = slide ? slide->m_nSlideKind : -1;

    // 1. Several items: only alignment; one item: the per-item submenus.
    m_alignment->menuAction()->setVisible(group);
    // A submenu is shown or hidden through its menuAction, which is the entry in the parent menu;
    // hiding the QMenu itself would affect only its popup.
    m_mirror->menuAction()->setVisible(!group);
    m_flip->menuAction()->setVisible(!group);
    m_order->menuAction()->setVisible(!group);
    m_link->setVisible(!group);
    // 2.
    m_clone->setVisible(t != E::ElementType_Widget);
    // 3. Media, widgets, text and animations are not mirrored.
    const bool unmirrored = group
        || is({E::ElementType_Audio, E::ElementType_Video, E::ElementType_Widget, E::ElementType_Text,
               E::ElementType_RichText, E::ElementType_Gif});
    // This replaces what step 1 set, which is why the several-items case is part of unmirrored:
    // without it, Mirror and Flip would reappear there. A single video loses both, a single ink
    // element keeps both.
    m_mirror->menuAction()->setVisible(!unmirrored);
    m_flip->menuAction()->setVisible(!unmirrored);
    // 4.
    m_setBackground->setVisible(is({E::ElementType_Image, E::ElementType_Gif, E::ElementType_Svg}));
    // 5. Pages of a desktop board and split screen.
    if (slide && kind == Q_CANVAS_ENUM::SlideKind_Plain) {
        // This has to come after steps 1 to 4, which would otherwise show these entries again.
        m_mirror->menuAction()->setVisible(false);
        m_flip->menuAction()->setVisible(false);
        m_link->setVisible(false);
        m_sound->setVisible(false);
        m_setBackground->setVisible(false);
    }
    // 6. The group entry is relabelled but never shown.
    if (group)
        m_group->setText(tr("Group"));
    else if (t == E::ElementType_Group)
        m_group->setText(tr("UnGroup"));
    m_group->setVisible(false);
    // 7.
    m_sound->setVisible(slide && kind == Q_CANVAS_ENUM::SlideKind_Page
                        && is({E::ElementType_Figure, E::ElementType_Ink, E::ElementType_Text, E::ElementType_RichText,
                               E::ElementType_Image, E::ElementType_Svg, E::ElementType_Gif}));
    // 8.
    m_addToResource->setVisible(is({E::ElementType_Video, E::ElementType_Audio, E::ElementType_Image}));
}
