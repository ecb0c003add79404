#pragma once
// The "Color Fill" page of the geometry property dialog: a solid colour, or a gradient of two
// colours with a style. It reports picks only; the selection frame applies them to the element.
// A gradient is reported only once a colour has been picked in each of its two panels.

#include <QColor>
#include <QWidget>

class KtColorSelectionPanel;
class KtComboBox;
class QRadioButton;
class QStackedWidget;

class KtColorFillPropertyPage : public QWidget
{
    Q_OBJECT

public:
    // The last report: a solid colour or a gradient.
    enum LastKind { Solid = 1, Gradient = 2 };

    explicit KtColorFillPropertyPage(QWidget* parent = nullptr);

    // 0 solid, 1 gradient: which radio is checked (the page shows after refreshPage).
    void setFillMode(int mode);
    int fillMode() const { return m_fillMode; }
    // Shows the page of the fill mode and marks the buttons of its colours.
    void refreshPage();
    void clearGradientSelection();
    void setSolidColor(const QColor& color);
    void setGradient(const QColor& color1, const QColor& color2, int style);

    int lastKind() const { return m_lastKind; }
    int style() const { return m_style; }
    KtColorSelectionPanel* solidPanel() const { return m_solidPanel; }
    KtColorSelectionPanel* gradientPanel1() const { return m_gradient1; }
    KtColorSelectionPanel* gradientPanel2() const { return m_gradient2; }
    QRadioButton* solidRadio() const { return m_solidRadio; }
    QRadioButton* gradientRadio() const { return m_gradientRadio; }
    KtComboBox* styleCombo() const { return m_styleCombo; }
    QStackedWidget* stack() const { return m_stack; }

signals:
    void colorSelectionChange(QColor color);
    void colorGradientChange(QColor color1, QColor color2, Qt::BrushStyle style);

public slots:
    void onRadioButtonClicked();
    void onFillStyleComboBoxSelChanged(int index);
    void onColorSelectionChanged(QColor color);
    void onColorGrad01SelctionChange(QColor color);  // "Selction" kept: the dialog connects it by name
    void onColorGrad02SelctionChange(QColor color);

private:
    void reportGradient();

    QStackedWidget* m_stack;
    QRadioButton* m_solidRadio;
    QRadioButton* m_gradientRadio;
    KtColorSelectionPanel* m_solidPanel;
    KtColorSelectionPanel* m_gradient1;
    KtColorSelectionPanel* m_gradient2;
    KtComboBox* m_styleCombo;
    int m_fillMode = 0;
    int m_lastKind = Solid;
    int m_style = Qt::HorPattern;
    bool m_color1Chosen = false;
    bool m_color2Chosen = false;
};
