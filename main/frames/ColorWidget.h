#pragma once
// A small colour, thickness and opacity picker for the top of a frame's menu: ten colour buttons,
// a thickness slider (1-60) and an optional opacity slider (alpha 51-255). The menu builds two of
// them and keeps both hidden.

#include <QColor>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;

class ColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorWidget(QWidget* parent = nullptr);

    // Frames the first button of that colour; with none, the marked button stays marked but
    // loses its frame.
    void setSelectedColor(const QColor& color);
    void showOpacityRow(bool show);

    QColor color() const { return m_color; }
    const QList<QToolButton*>& colorButtons() const { return m_buttons; }
    QToolButton* selectedButton() const { return m_selected; }
    QSlider* thicknessSlider() const { return m_thickness; }
    QSlider* opacitySlider() const { return m_opacity; }

signals:
    void colorSelectionChanged(QColor color);
    void thicknessChanged(int thickness);
    void opacityChanged(int opacity);

private slots:
    void onColorBtnClicked();
    void onThicknessSliderDown();
    void onThicknessSliderMove(int value);
    void onThicknessSliderUp();
    void onOpacitySliderDown();
    void onOpacitySliderMove(int value);
    void onOpacitySliderUp();

private:
    QToolButton* createColorButton(const QColor& color);
    QSlider* sliderRow(const QString& title, int minimum, int maximum, QHBoxLayout** row, QLabel** label);

    QList<QToolButton*> m_buttons;
    QToolButton* m_selected = nullptr;
    QColor m_color;
    QSlider* m_thickness = nullptr;
    QHBoxLayout* m_opacityRow = nullptr;
    QLabel* m_opacityLabel = nullptr;
    QSlider* m_opacity = nullptr;
    // One flag for both sliders.
    bool m_pressed = false;
};
