#pragma once
// The base of the board program's popup forms (pen, shape and eraser palettes, capture and
// roaming popups ...): a child widget of the window that owns it, placed beside the toolbar button
// that opened it. It holds a content panel (KtWidget) for the subclass's controls, a 25-design-
// pixel margin on the pointer side with a dot towards the button, a title row with a pin button
// (hidden unless shown) and a close button, and a short slide into place each time it opens.
//
// An owner opens a popup with setOriSize, setOriPos and showExpan, then raises and shows it.
// The parent must not be null: the origin is mapped through it.

#include <QColor>
#include <QHBoxLayout>
#include <QPointer>
#include <QWidget>

class KtSvgToolButton;
class KtWidget;
class QTimeLine;

class KtFadesWidget : public QWidget
{
    Q_OBJECT

public:
    // Pointer sides of setOriSize; other values give no margin and a dark panel.
    enum PointerSide { Left = 0, Bottom = 1, Right = 2, Top = 3, NoPointer = 4, NoPointerLight = 5 };

    explicit KtFadesWidget(QWidget* parent);
    ~KtFadesWidget() override;

    // The title row (stretch, pin, close): the subclass puts it first in the content panel's
    // layout, which then owns it.
    QHBoxLayout* getTitleLayout() const { return m_titleLayout; }
    KtWidget* getMainWidget() const { return m_panel; }
    KtSvgToolButton* getCloseButton() const { return m_closeButton; }
    void showNailButton();

    // Pinned popups stay open after a choice; the owner's hiding logic reads the flag.
    bool isNailed() const { return m_nailed; }
    void setNailed(bool nailed);

    void setTitle(const QString& title);
    void setTitleAlignment(int alignment);
    // The pointer dot's colour, also given to the content panel.
    void setBackgroundColor(const QColor& color);

    // Design size including the pointer margin; lays out the content panel for the side.
    void setOriSize(const int& w, const int& h, int pointerSide);
    // A global screen point, mapped into the parent, becomes the popup's resting place.
    void setOriPos(const int& x, const int& y);
    // Starts the slide from 10 right of and 60 below the resting place; does not show the popup.
    void showExpan();

    int pointerSide() const { return m_pointerSide; }
    QPoint origin() const { return QPoint(m_originX, m_originY); }

public slots:
    void onShow();
    void onExpansion();
    void on_nail_slot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showNailIcon();

    // Owned by the layout the subclass puts it in (and the buttons by the widget that layout
    // lays out); deleted here, with the buttons, only if it never got one.
    QPointer<QHBoxLayout> m_titleLayout;
    KtSvgToolButton* m_nailButton;
    KtSvgToolButton* m_closeButton;
    int m_pointerSide = Bottom;
    KtWidget* m_panel;
    QColor m_dotColor = QColor(18, 13, 12);
    QTimeLine* m_showTimeLine;
    QTimeLine* m_expansionTimeLine;
    int m_originX = 0;
    int m_originY = 0;
    bool m_nailed = false;
};
