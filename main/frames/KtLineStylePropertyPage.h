#pragma once
// The "Line Style" page of the geometry property dialog: line colour, thickness (1-60) and
// transparency (an alpha, 51-255). A slider drag is reported as begin, changes and end; every
// value change of a slider, except one made by setThickness or setTransparency, is also reported
// on its own.

#include <QColor>
#include <QWidget>

class KtColorSelectionPanel;
class KtSlider;
class QLabel;
class QVBoxLayout;

class KtLineStylePropertyPage : public QWidget
{
    Q_OBJECT

public:
    explicit KtLineStylePropertyPage(QWidget* parent = nullptr);

    // Both without a signal: the frame shows an element's values with them.
    void setThickness(int value);
    void setTransparency(int value);
    void showThicknessRow(bool show);
    void showTransparencyRow(bool show);
    void setLineColor(const QColor& color);

    KtColorSelectionPanel* colorPanel() const { return m_panel; }
    KtSlider* thicknessSlider() const { return m_thickness; }
    KtSlider* transparencySlider() const { return m_transparency; }

signals:
    void lineColorSelectionChanged(QColor color);
    void beginThicknessChanged(int value);
    void thicknessChanged(int value);
    void endThicknessChanged(int value);
    void thicknessValueChanged(int value);
    void beginTransparencyChanged(int value);
    void transparencyChanged(int value);
    void endTransparencyChanged(int value);
    void transparencyValueChanged(int value);

public slots:
    void onColorSelectionChanged(QColor color);
    void onThicknessSliderDown();
    void onThicknessSliderMove(int value);
    void onThicknessSliderUp();
    void onTransSliderDown();
    void onTransSliderMove(int value);
    void onTransSliderUp();

private:
    KtSlider* addSliderRow(const QString& title, int minimum, int maximum, QLabel** label);

    QVBoxLayout* m_outer = nullptr;
    KtColorSelectionPanel* m_panel;
    QLabel* m_thicknessLabel = nullptr;
    KtSlider* m_thickness = nullptr;
    QLabel* m_transparencyLabel = nullptr;
    KtSlider* m_transparency = nullptr;
    // One flag for both sliders: held while either is pressed.
    bool m_pressed = false;
};
