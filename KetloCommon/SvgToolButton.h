#pragma once
// A tool button that paints SVG pictures in place of the tool button's own look: the icon,
// optionally recoloured for a pen kind by editing the SVG's DOM before it is drawn, the
// selected-state picture over the whole button while selected, a one-pixel shift while the left
// button is held. It clicks on the release of a left press wherever the pointer is, and, once
// drag-enabled, can be dragged out of its panel as a tool. Sizes are design values scaled by the
// single factor of the program's screen rule.
//
// The board program and the tool programs derive their KtSvgToolButton from it: each gives its
// screen rule and whether the writing-brush kind recolours (the board's pen pictures). GUI thread
// only.

#include "KetloCommonExport.h"
#include "ScreenRule.h"
#include "ToolDragButton.h"

#include <QDomDocument>
#include <QRectF>
#include <QString>

#include <memory>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT SvgToolButton : public ToolDragButton
{
    Q_OBJECT

public:
    // Recolouring of the pictures; other values recolour nothing.
    enum ColorType { NoColor = 0, Color = 1, Pencil = 2, Highlighter = 3, WritingBrush = 4 };
    // Whether WritingBrush recolours the icon; without it the kind draws the file as it is.
    enum class WritingBrushKind { Recolours, Plain };

    SvgToolButton(const ScreenRule& rule, WritingBrushKind writingBrush, QWidget* parent);
    ~SvgToolButton() override;

    void setSvgPath(const QString& path);
    void setSelectedSvgPath(const QString& path);
    // The colour text written into the SVG (any form an SVG fill takes, such as QColor::name).
    void setIconColor(const QString& color);
    void setColorType(int type);
    void setSelectedState(bool selected);
    // Draws the selected-state picture with its own colours even when a colour kind is set.
    void setOverlayPlain(bool plain);
    // Design pixels: the icon's left and top inset, and how much narrower and shorter than the
    // button it is. No repaint.
    void setIconOffset(int offset);
    void setIconInset(int inset);

    void set4KRectSize(int w, int h);
    // The icon size serves the size hint only: the picture always fills the icon rectangle.
    void set4KRectIconSize(int w, int h);
    void move4KRect(int x, int y);
    // Accepts drops and lets a mouse move start a drag; cannot be switched off again.
    void setDragEnabled();

    const QString& svgPath() const;
    const QString& selectedSvgPath() const;
    const QString& iconColor() const;
    bool isSelectedState() const;
    int colorType() const;
    // The rectangle the icon is drawn in now (button coordinates), shifted while pressed.
    QRectF iconRect() const;

    // The recolourings, each of the SVG file at svgPath. A missing, unreadable, malformed or too
    // deeply nested file gives an empty document; a picture whose structure does not match its
    // kind comes back as read. The colour written is the icon colour.
    QDomDocument getColorXmlData(const QString& svgPath) const;
    QDomDocument getPencilXmlData(const QString& svgPath) const;
    QDomDocument getHightLightXmlData(const QString& svgPath) const;  // "Hight" kept: callers use it
    QDomDocument getWritingBrushXmlData(const QString& svgPath) const;

    // The drag picture is the icon named by the status tip up to its first ";" (the factories
    // write "<icon>;<name>"), 100 design pixels square by the single factor.
    QMimeData* createMimeData(QPixmap& picture) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// What the button factories of both programs make (createSvgToolButton); `Button` is the
// program's KtSvgToolButton, made without a parent, w x h design pixels with an icon of that size.
template <class Button>
Button* newSvgToolButton(const QString& svgPath, int w, int h)
{
    auto* button = new Button;
    button->setSvgPath(svgPath);
    button->set4KRectSize(w, h);
    button->set4KRectIconSize(w, h);
    return button;
}

// The same without focus.
template <class Button>
Button* newUnfocusedSvgToolButton(const QString& svgPath, int w, int h)
{
    Button* button = newSvgToolButton<Button>(svgPath, w, h);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Without focus, with the selected-state picture.
template <class Button>
Button* newSelectableSvgToolButton(const QString& svgPath, const QString& selectedSvgPath, int w, int h)
{
    Button* button = newUnfocusedSvgToolButton<Button>(svgPath, w, h);
    button->setSelectedSvgPath(selectedSvgPath);
    return button;
}

// A tool to drag out of its panel: what's-this `whatsThis` (the tool the drag carries), status tip
// "<svgPath>;<name>" (the drag picture is the part before the ";").
template <class Button>
Button* newDraggableSvgToolButton(const QString& svgPath, const QString& name, const QString& whatsThis, int w, int h)
{
    Button* button = newSvgToolButton<Button>(svgPath, w, h);
    button->setWhatsThis(whatsThis);
    button->setStatusTip(QStringLiteral("%1;%2").arg(svgPath, name));
    return button;
}

} // namespace Vorin::Common
