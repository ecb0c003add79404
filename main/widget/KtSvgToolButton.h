#pragma once
// A tool button that paints an SVG picture in place of the tool button's own look: the icon,
// optionally recoloured for one of four pen kinds by editing the SVG's DOM before it is drawn, the
// selected-state picture over it while selected, a one-pixel shift while pressed. It clicks on
// the release of a left press wherever the pointer is, and, once drag-enabled, can be dragged out
// of its panel as a tool. Sizes are design values scaled by the single factor.

#include "widget/KtToolDragButton.h"

#include <QDomDocument>
#include <QString>

#include <memory>

class QSvgRenderer;

class KtSvgToolButton : public KtToolDragButton
{
    Q_OBJECT

public:
    // Recolouring of the icon; other values recolour nothing.
    enum ColorType { NoColor = 0, Color = 1, Pencil = 2, Highlighter = 3, WritingBrush = 4 };

    explicit KtSvgToolButton(QWidget* parent = nullptr);
    ~KtSvgToolButton() override;

    void setSvgPath(const QString& path);
    void setSelectedSvgPath(const QString& path);
    // The colour text written into the SVG (a colour name as QColor::name gives it).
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

    const QString& svgPath() const { return m_svgPath; }
    const QString& iconColor() const { return m_iconColor; }
    bool isSelectedState() const { return m_selected; }
    int colorType() const { return m_colorType; }

    // The recolourings, each on the SVG file at svgPath. A missing, unreadable or malformed file
    // gives an empty document; a picture whose structure does not match its kind comes back as read.
    // The colour written is the icon colour.
    QDomDocument getColorXmlData(const QString& svgPath) const;
    QDomDocument getPencilXmlData(const QString& svgPath) const;
    QDomDocument getHightLightXmlData(const QString& svgPath) const;  // "Hight" kept: callers use it
    QDomDocument getWritingBrushXmlData(const QString& svgPath) const;

    // The drag picture is rendered from the icon path held in the status tip, 100 design pixels
    // square by the single factor.
    QMimeData* createMimeData(QPixmap& picture) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A parsed picture, kept while the file and the colouring it was made for stay the same.
    struct Picture
    {
        QString key;
        std::unique_ptr<QSvgRenderer> renderer;
    };

    // The SVG bytes to draw for `path` under the colour kind, recoloured when `recolour` is set.
    QByteArray pictureData(const QString& path, bool recolour) const;
    QSvgRenderer* picture(Picture& kept, const QString& path, bool recolour) const;

    bool m_selected = false;
    bool m_pressed = false;
    bool m_overlayPlain = false;
    QString m_svgPath;
    QString m_selectedSvgPath;
    QString m_iconColor;
    int m_iconOffset = 5;
    int m_iconInset = 10;
    bool m_dragEnabled = false;
    int m_colorType = NoColor;
    Picture m_icon;
    Picture m_overlay;
};
