#pragma once
// The entries of a selection frame's context menu. It builds them once into the frame's menu,
// shows and hides them for the item before every popup, and turns each entry into a signal; the
// commands live in the frames. Two colour sections (ColorWidget) sit hidden at the top.

#include <QObject>

class Board;
class ColorWidget;
class QAction;
class QGraphicsItem;
class QMenu;
class QWidgetAction;

class FramePropertyMenu : public QObject
{
    Q_OBJECT

public:
    FramePropertyMenu(QGraphicsItem* item, Board* board, QObject* parent);

    void setCurrentItem(QGraphicsItem* item);
    QGraphicsItem* currentItem() const { return m_item; }
    // Shows and hides the entries for the item and the current page's slide kind.
    void updateEntries();
    // Adds the colour sections, the entries and the submenus to menu and connects them.
    void buildMenu(QMenu* menu);

    // The entries by their texts as built, for the frames and their tests: "Delete", "Clone",
    // "Lock", "Group" (the group entry), "Visualizing", "Hide", "Order", "Flip", "Mirror",
    // "Alignment", "Link to Object", "Sound", "Add to Resource", "Set Background".
    QAction* entry(const QString& name) const;
    ColorWidget* colorSectionA() const { return m_sectionA; }
    ColorWidget* colorSectionB() const { return m_sectionB; }

signals:
    void colorSelectionChanged(QColor color);
    void thicknessChanged(int thickness);
    void opacityChanged(int opacity);
    void signal_delete();
    void signal_clone();
    void signal_dragclone();
    void signal_locked();
    void signal_ungroup();
    void signal_visualizing();
    void signal_hide();
    void signal_linktoObject();
    void signal_sound();
    void signal_flipX();
    void signal_flipY();
    void signal_mirror_left();
    void signal_mirror_right();
    void signal_mirror_up();
    void signal_mirror_down();
    void signal_bring_to_front();
    void signal_bring_to_back();
    void signal_bring_forward();
    void signal_bring_backward();
    void signal_set_background();
    void signal_align_left();
    void signal_align_right();
    void signal_align_top();
    void signal_align_bottom();
    void signal_add_to_resource();

private:
    QAction* addEntry(QMenu* menu, const QString& text, const char* icon, void (FramePropertyMenu::*signal)());
    QMenu* addSubmenu(QMenu* menu, const QString& text, const char* icon);
    void addColorSection(QMenu* menu, ColorWidget** section, QWidgetAction** action, bool opacity);

    QGraphicsItem* m_item;
    Board* m_board;
    ColorWidget* m_sectionA = nullptr;
    ColorWidget* m_sectionB = nullptr;
    QWidgetAction* m_sectionActionA = nullptr;
    QWidgetAction* m_sectionActionB = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_clone = nullptr;
    QAction* m_lock = nullptr;
    QAction* m_group = nullptr;
    QAction* m_visualizing = nullptr;
    QAction* m_hide = nullptr;
    QAction* m_link = nullptr;
    QAction* m_sound = nullptr;
    QAction* m_addToResource = nullptr;
    QAction* m_setBackground = nullptr;
    QMenu* m_order = nullptr;
    QMenu* m_flip = nullptr;
    QMenu* m_mirror = nullptr;
    QMenu* m_alignment = nullptr;
};
