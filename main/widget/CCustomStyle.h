#pragma once
// The proxy style of the board program's context menus (element frames, user resources): flat
// light-grey rows with a blue selection, 32-pixel icons, rows 10 pixels taller than the base
// style's, and a stretched shadow picture as the frame of menus named "CustomMenu". Callers set
// one style object per menu with QWidget::setStyle, which does not take ownership. Unscaled.

#include <QPixmap>
#include <QProxyStyle>

class QStyleOptionMenuItem;

class CCustomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Without a base style the application's style is the base.
    explicit CCustomStyle(QStyle* baseStyle = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;

private:
    void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
    void drawSeparator(const QStyleOptionMenuItem& item, QPainter* painter) const;

    // Null when the picture is not among the resources: the frame then comes from the base style.
    QPixmap m_shadow;
};

// A size x size picture of `source` cut into nine pieces at 10 and 19 pixels in each direction:
// the corners keep their size, the edge pieces stretch along their edges and the centre fills the
// middle. The rest of the picture is transparent.
QPixmap stretchFramePixmap(QSize size, const QPixmap& source);
