/*
 * Stacks a colour panel and two labelled sliders and turns the sliders' Qt signals into the page's
 * own. A drag passes through the slots as press, moves and release, gated by the shared m_pressed
 * flag, while valueChanged is forwarded directly as a second, independent report. The setters cut
 * that second link while they write, so a value shown from outside does not come back as a change
 * by the user.
 */
#include "frames/KtLineStylePropertyPage.h"

#include "core/ProgramFlags.h"
#include "frames/KtColorSelectionPanel.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtSlider.h"

#include <QBoxLayout>
#include <QLabel>

KtLineStylePropertyPage::KtLineStylePropertyPage(QWidget* parent)
    : QWidget(parent)
    , m_panel(new KtColorSelectionPanel(this))
{
    // Must exist before the slider rows are built, because addSliderRow appends to it.
    m_outer = new QVBoxLayout(this);
    auto* colourBox = new QVBoxLayout;
    colourBox->addWidget(new QLabel(tr("Color"), this));
    colourBox->addWidget(m_panel);
    m_panel->setGridSpacing(scaledSingle(10));
    connect(m_panel, &KtColorSelectionPanel::colorSelectionChange, this, &KtLineStylePropertyPage::onColorSelectionChanged);
    m_outer->addLayout(colourBox);

    m_thickness = addSliderRow(tr("Thickness"), 1, 60, &m_thicknessLabel);
    connect(m_thickness, &QSlider::sliderPressed, this, &KtLineStylePropertyPage::onThicknessSliderDown);
    connect(m_thickness, &QSlider::sliderMoved, this, &KtLineStylePropertyPage::onThicknessSliderMove);
    connect(m_thickness, &QSlider::sliderReleased, this, &KtLineStylePropertyPage::onThicknessSliderUp);
    // Keyboard and wheel steps change the value without a press, so they are reported through this
    // link and not through the drag slots.
    connect(m_thickness, &QSlider::valueChanged, this, &KtLineStylePropertyPage::thicknessValueChanged);

    // The lower bound of 51 is one fifth of 255, so the slider cannot make a line fully invisible.
    m_transparency = addSliderRow(tr("Transparency"), 51, 255, &m_transparencyLabel);
    connect(m_transparency, &QSlider::sliderPressed, this, &KtLineStylePropertyPage::onTransSliderDown);
    connect(m_transparency, &QSlider::sliderMoved, this, &KtLineStylePropertyPage::onTransSliderMove);
    connect(m_transparency, &QSlider::sliderReleased, this, &KtLineStylePropertyPage::onTransSliderUp);
    connect(m_transparency, &QSlider::valueChanged, this, &KtLineStylePropertyPage::transparencyValueChanged);
}

// Hands the caption back through label so that the show methods can hide it together with its
// slider.
KtSlider* KtLineStylePropertyPage::addSliderRow(const QString& title, int minimum, int maximum, QLabel** label)
{
    auto* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    *label = new QLabel(title, this);
    auto* slider = new KtSlider(Qt::Horizontal, this);
    slider->setAttribute(Qt::WA_TranslucentBackground);
    slider->setCustomStyle(rightToLeftFlag);
    slider->setFixedHeight(scaledHeight(30));
    slider->setRange(minimum, maximum);
    box->addWidget(*label);
    box->addWidget(slider);
    m_outer->addLayout(box);
    return slider;
}

void KtLineStylePropertyPage::onColorSelectionChanged(QColor color)
{
    emit lineColorSelectionChanged(color);
}

void KtLineStylePropertyPage::onThicknessSliderDown()
{
    m_pressed = true;
    emit beginThicknessChanged(m_thickness->value());
}

void KtLineStylePropertyPage::onThicknessSliderMove(int value)
{
    if (m_pressed)
        emit thicknessChanged(value);
}

// The flag falls before the signal goes out, so a listener already finds the drag over. A release
// without a recorded press reports nothing.
void KtLineStylePropertyPage::onThicknessSliderUp()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    emit endThicknessChanged(m_thickness->value());
}

void KtLineStylePropertyPage::onTransSliderDown()
{
    m_pressed = true;
    emit beginTransparencyChanged(m_transparency->value());
}

void KtLineStylePropertyPage::onTransSliderMove(int value)
{
    if (m_pressed)
        emit transparencyChanged(value);
}

void KtLineStylePropertyPage::onTransSliderUp()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    emit endTransparencyChanged(m_transparency->value());
}

// Only the link to the page's signal is cut; the slider still emits and moves its handle. The
// reconnect must match the disconnect one for one, or later changes would be reported twice or not
// at all. Values outside the range are clamped: 80 becomes 60.
void KtLineStylePropertyPage::setThickness(int value)
{
    disconnect(m_thickness, &QSlider::valueChanged, this, &KtLineStylePropertyPage::thicknessValueChanged);
    m_thickness->setValue(value);
    connect(m_thickness, &QSlider::valueChanged, this, &KtLineStylePropertyPage::thicknessValueChanged);
}

void KtLineStylePropertyPage::setTransparency(int value)
{
    disconnect(m_transparency, &QSlider::valueChanged, this, &KtLineStylePropertyPage::transparencyValueChanged);
    m_transparency->setValue(value);
    connect(m_transparency, &QSlider::valueChanged, this, &KtLineStylePropertyPage::transparencyValueChanged);
}

void KtLineStylePropertyPage::showThicknessRow(bool show)
{
    m_thicknessLabel->setVisible(show);
    m_thickness->setVisible(show);
}

void KtLineStylePropertyPage::showTransparencyRow(bool show)
{
    m_transparencyLabel->setVisible(show);
    m_transparency->setVisible(show);
}

// The colour is set before the search for a matching button, since that call takes no argument and
// can go only by what the panel holds.
void KtLineStylePropertyPage::setLineColor(const QColor& color)
{
    m_panel->clearSelection();
    m_panel->setColor(color);
    m_panel->selectMatchingButton();
}
