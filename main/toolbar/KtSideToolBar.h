#pragma once
// What the two small toolbars at the bottom corners of the main window share: a row of captioned
// SVG buttons keyed by id, and their look. Light, the toolbar paints a translucent rounded shape
// behind its buttons; dark, while one of its own side panels is open, it takes the panel's colour
// so that toolbar and panel read as one piece. The shape is rounded on the side that faces the
// board and square at the window's edge, and follows the toolbar when the two exchange sides. The
// captions show only while the toolbar is 97 (design) pixels high. KtToolWidgetLeft and
// KtToolWidgetRight add their buttons, their icons and what the buttons do. GUI thread only.

#include "widget/Kt4KWidget.h"

#include <QColor>
#include <QMap>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>

class IApplication;
class KtSvgTextButtonWidget;
class IToolbarHost;
class QHBoxLayout;
class QPainter;

class KtSideToolBar : public Kt4KWidget
{
    Q_OBJECT

public:
    // The colour of a side panel, and of a side toolbar whose panel is open.
    static const QColor kPanelColor;

    // atLeftEdge: where the toolbar stands at first. sideArrowId: the button that exchanges the
    // sides; its icon follows the side and the look.
    KtSideToolBar(IApplication* app, QWidget* parent, bool atLeftEdge, int sideArrowId);

    KtSvgTextButtonWidget* button(int id) const { return m_buttons.value(id); }

    // The toolbar stands at the left window edge (true) or the right one: the rounded corners
    // face the board, the side arrow points the other way.
    virtual void setAtLeftEdge(bool atLeft);
    bool isAtLeftEdge() const { return m_atLeftEdge; }
    // The light look: plain icons, the translucent shape, no fill. The state colour stays.
    virtual void restoreLightLook();
    // Black captions on a light background (red, green or blue above 100), else white.
    virtual void adaptCaptionColor(const QColor& background);
    // The room kept below the shape for the captions: shown (true) or cut off at 64.
    void setToolTipMode(bool on);

    QColor stateColor() const { return m_stateColor; }
    QColor shapeColor() const { return m_shapeColor; }
    QColor fillColor() const { return m_fillColor; }
    bool hasDarkIcons() const { return m_darkIcons; }
    int textAreaHeight() const { return m_textAreaHeight; }
    // The four corner offsets of the shape (see paintEvent), in design-scaled pixels.
    std::array<QPointF, 4> cornerOffsets() const { return m_corners; }
    // The caption colour that adaptCaptionColor gives for that background.
    static QString captionColorFor(const QColor& background);

signals:
    // One of the toolbar's buttons was pressed (the main window closes the selection frame).
    void btnClicked();

protected:
    // A w x h design-pixel button with its caption, appended to the row; clicked runs onClick.
    KtSvgTextButtonWidget* addButton(int id, const QString& caption, const QString& svgPath, int w, int h,
                                     std::function<void()> onClick);
    QHBoxLayout* row() const { return m_row; }
    IToolbarHost* mainWindow() const;
    IApplication* application() const { return m_pApp; }
    // Reports the press and opens or closes the main window's popup or panel of that number.
    void openPopup(int number);

    // The looks' colours: dark (its panel open) or light. Icons are the subclass's.
    void setDarkColors();
    void setLightColors();
    void setDarkIcons(bool dark) { m_darkIcons = dark; }
    void setStateColor(const QColor& color) { m_stateColor = color; }
    void setShapeColor(const QColor& color);
    void setFillColor(const QColor& color);
    // The plain icons of the light look, without the side arrow.
    virtual void showPlainIcons() = 0;
    // The rounded shape's rectangle, in widget coordinates; its top and bottom are the same on
    // both toolbars (the bottom leaves the text area free).
    virtual QRectF shapeRect() const = 0;
    double shapeTop() const;
    double shapeBottom() const;
    // Lays the fill colour over the toolbar after the shape.
    virtual void paintFill(QPainter& painter) const = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    IApplication* m_pApp;
    QHBoxLayout* m_row;
    QMap<int, KtSvgTextButtonWidget*> m_buttons;  // children of the toolbar
    int m_sideArrowId;
    QColor m_stateColor = QColor(255, 255, 255, 0);
    QColor m_shapeColor = QColor(224, 224, 224, 50);
    QColor m_fillColor = Qt::transparent;
    std::array<QPointF, 4> m_corners;
    bool m_darkIcons = false;
    bool m_atLeftEdge = false;
    int m_textAreaHeight = 10;
};
