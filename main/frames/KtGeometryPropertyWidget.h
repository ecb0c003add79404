#pragma once
// The dialog in which the teacher changes a shape's fill and line: the tabs "Color Fill",
// "Picture Fill" (hidden, without a page) and "Line Style", a close button, the two pages and a
// delete-fill button under the fill tabs. Every pick goes out at once through the dialog's
// signals (the pages' signals passed on); closing applies nothing. The board's frame makes it
// once and shows and hides it; the left button drags it by its surface.

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QRect>

class KtColorFillPropertyPage;
class KtLineStylePropertyPage;
class KtToolButton;
class PropertyTabButton;
class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;

class KtGeometryPropertyWidget : public QDialog
{
    Q_OBJECT

public:
    explicit KtGeometryPropertyWidget(QWidget* parent = nullptr);

    void setSolidFillColor(const QColor& color);
    void setGradientFill(const QColor& color1, const QColor& color2, int style);
    void setLineColor(const QColor& color);
    void setLineThickness(int value);
    void setLineTransparency(int value);
    void showLineThickness(bool show);
    void showLineTransparency(bool show);

    int currentTab() const { return m_currentTab; }
    bool isDeleteFillShown() const { return m_deleteFillShown; }
    PropertyTabButton* tab(int index) const;
    KtToolButton* closeButton() const { return m_closeButton; }
    KtToolButton* deleteFillButton() const { return m_deleteFill; }
    QStackedWidget* stack() const { return m_stack; }
    KtColorFillPropertyPage* fillPage() const { return m_fillPage; }
    KtLineStylePropertyPage* linePage() const { return m_linePage; }
    // The rectangles painted last (recomputed before every paint).
    QRect bodyRect() const { return m_body; }
    QRect headerRect() const { return m_header; }
    QRect footerRect() const { return m_footer; }

signals:
    void fillColorSelectionChanged(QColor color);
    void colorGradientChange(QColor color1, QColor color2, Qt::BrushStyle style);
    void lineColorSelectionChanged(QColor color);
    void beginLineThicknessChanged(int value);
    void lineThicknessChanged(int value);
    void endLineThicknessChanged(int value);
    void thicknessValueChanged(int value);
    void beginLineTransparencyChanged(int value);
    void lineTransparencyChanged(int value);
    void endLineTransparencyChanged(int value);
    void lineTransparencyValueChanged(int value);

public slots:
    void onClose();
    void onTabBtnClick();
    // Out-of-range indices are ignored.
    void setTabEnabled(int nIndex, bool bEnabled);
    // Out-of-range indices and tabs whose enabled flag is clear are ignored.
    void setCurSel(int iIndex);
    void onDeleteFill();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void selectTab(int index);
    void updateTabButtons();
    void showDeleteFill(bool show);
    void updateFrameRects();

    KtToolButton* m_closeButton;
    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_tabLayout;
    PropertyTabButton* m_tabs[3];
    KtToolButton* m_deleteFill;
    QStackedWidget* m_stack;
    KtColorFillPropertyPage* m_fillPage;
    KtLineStylePropertyPage* m_linePage;
    QRect m_body;
    QRect m_header;
    QRect m_footer;
    int m_currentTab = 0;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_deleteFillShown = false;
};
