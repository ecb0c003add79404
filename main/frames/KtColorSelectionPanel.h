#pragma once
// A grid of 19 colour buttons and an eyedropper button that opens the colour dialog: the colour
// part of the fill and line style pages. It reports a pick through colorSelectionChange and marks
// the button of the panel's colour.

#include <QColor>
#include <QList>
#include <QWidget>

class KtSvgToolButton;
class QGridLayout;

class KtColorSelectionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit KtColorSelectionPanel(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Set directly by the pages; marks no button by itself (selectMatchingButton does).
    void setColor(const QColor& color) { m_color = color; }
    // Marks the first button of the panel's colour (alpha included); nothing when none matches.
    void selectMatchingButton();
    // Unmarks the marked button and makes the colour transparent white.
    void clearSelection();
    void setGridSpacing(int spacing);

    const QList<KtSvgToolButton*>& buttons() const { return m_buttons; }
    KtSvgToolButton* markedButton() const { return m_marked; }
    KtSvgToolButton* eyedropperButton() const { return m_eyedropper; }
    // The answer of the colour dialog: result 1 with a valid colour takes it like a pick. Any
    // other answer changes nothing and reports nothing.
    void takeBrowsedColor(int result, const QColor& color);

signals:
    void colorSelectionChange(QColor color);

public slots:
    void onColor();
    void onBrowseColor();

private:
    QList<QColor> m_colors;
    QColor m_color;
    KtSvgToolButton* m_marked = nullptr;
    QList<KtSvgToolButton*> m_buttons;
    KtSvgToolButton* m_eyedropper = nullptr;
    QGridLayout* m_grid = nullptr;
};
