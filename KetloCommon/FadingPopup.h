#pragma once
// The base of popup panels that slide into place (KtFadesWidget of the board program and of the
// tool programs): a content panel (PopupPanel) for the subclass's controls, a 25-design-pixel
// margin on the pointer side with a dot towards the button that opened it, a title row with a pin
// button (hidden unless shown) and a close button, and a short slide into place each time it
// opens. Each program derives its KtFadesWidget from it with its screen rule, its content panel,
// its two buttons and how it takes its resting place.
//
// An owner opens a popup with setOriSize, setOriPos and showExpan, then raises and shows it.
// GUI thread only; the slide runs on the GUI thread's event loop.

#include "KetloCommonExport.h"
#include "ScreenRule.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QTimeLine;
class QToolButton;

namespace Vorin::Common {

class PopupPanel;

class KETLOCOMMON_EXPORT FadingPopup : public QWidget
{
    Q_OBJECT

public:
    // Pointer sides of setOriSize; other values give no margin and a dark panel.
    enum PointerSide { Left = 0, Bottom = 1, Right = 2, Top = 3, NoPointer = 4, NoPointerLight = 5 };

    // The pictures of the pin (loose, pinned) and of the close button; the programs that show
    // popups carry them in their resources.
    static constexpr char kNailSvg[] = ":/svg/images/svg/nail.svg";
    static constexpr char kNailedSvg[] = ":/svg/images/svg/nail1.svg";
    static constexpr char kCloseSvg[] = ":/svg/images/svg/close.svg";

    // How setOriPos takes its point: a global point mapped into the parent (a popup inside a
    // window; a popup that is a window of its own keeps the global point), or as it is given to move.
    enum class Origin { MappedFromParent, AsGiven };
    struct Options
    {
        Origin origin = Origin::AsGiven;
        // The pointer dot in whole pixels (each coordinate truncated) or at real coordinates.
        bool wholePixelDot = false;
    };

    ~FadingPopup() override;

    // The title row (stretch, pin, close, a small gap): the subclass puts it into the content
    // panel's layout, which then owns it.
    QHBoxLayout* getTitleLayout() const;
    PopupPanel* panel() const;
    QToolButton* nailButton() const;
    QToolButton* closeButton() const;
    void showNailButton();

    // Pinned popups stay open after a choice; the owner's hiding logic reads the flag.
    bool isNailed() const;
    void setNailed(bool nailed);

    // Take effect at the panel's next repaint.
    void setTitle(const QString& title);
    void setTitleAlignment(int alignment);
    // The pointer dot's colour, also given to the content panel; repaints.
    void setBackgroundColor(const QColor& color);

    // Design size including the pointer margin; lays out the content panel for the side.
    void setOriSize(const int& w, const int& h, int pointerSide);
    // The popup's resting place, taken as the options say; the popup moves there.
    void setOriPos(const int& x, const int& y);
    // Starts the slide from 10 right of and 60 below the resting place; does not show the popup.
    void showExpan();

    int pointerSide() const;
    QPoint origin() const;
    // The dot towards the button, in popup coordinates; empty without a pointer side.
    QRectF pointerDot() const;

public slots:
    void onShow();
    void onExpansion();
    void on_nail_slot();

protected:
    // `panel`, `nail` and `close` are made by the subclass without a parent; the popup takes the
    // panel as its child, the buttons go into the title row.
    FadingPopup(const ScreenRule& rule, const Options& options, PopupPanel* panel, QToolButton* nail,
                QToolButton* close, QWidget* parent);
    // Shows one of the pin pictures on the pin button.
    virtual void showNailPicture(QToolButton* nail, const QString& svgPath) = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
