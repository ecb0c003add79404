/*
 * Lays out the colour buttons and two sliders and turns what the user does with them into signals.
 * A button carries its colour as a property, which serves for drawing its frame, for finding it
 * again and for reporting a click. Setting a colour from code only moves the frame, while a click
 * does that and then emits. The sliders report while they are being dragged.
 */
#include "frames/ColorWidget.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr char kWidgetButtonColor[] = "ButtonColor";

// An unselected button gets a frame in its own colour, as wide as the selected one, so marking a
// button does not shift its content.
QString normalStyle(const QString& name)
{
    return QStringLiteral("QToolButton{border:solid; border-width: 3px; border-radius: 5px; border-color:%1; }").arg(name);
}

const QString kSelectedStyle =
    QStringLiteral("QToolButton{border:solid; border-width: 3px; border-color: #EE6A50; border-radius: 5px;}");

} // namespace

ColorWidget::ColorWidget(QWidget* parent)
    : QWidget(parent)
{
    const QColor colours[] = {QColor(0, 0, 0),     QColor(170, 255, 255), QColor(255, 209, 204), QColor(191, 191, 255),
                              QColor(130, 184, 227), QColor(255, 0, 0),   QColor(255, 255, 0),   QColor(0, 255, 0),
                              QColor(0, 0, 255),   QColor(102, 102, 102)};
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 5);
    grid->setSpacing(1);
    int i = 0;
    for (const QColor& colour : colours) {
        QToolButton* button = createColorButton(colour);
        // Five to a row: the seventh button, i = 6, goes to row 1, column 1.
        grid->addWidget(button, i / 5, i % 5);
        m_buttons.append(button);
        ++i;
    }
    QHBoxLayout* thicknessRow = nullptr;
    QLabel* thicknessLabel = nullptr;
    // The row and label of this slider are needed only here, whereas those of the opacity slider
    // become members so that showOpacityRow can hide them.
    m_thickness = sliderRow(tr("Thickness") + QStringLiteral("  "), 1, 60, &thicknessRow, &thicknessLabel);
    connect(m_thickness, &QSlider::sliderPressed, this, &ColorWidget::onThicknessSliderDown);
    connect(m_thickness, &QSlider::sliderMoved, this, &ColorWidget::onThicknessSliderMove);
    connect(m_thickness, &QSlider::sliderReleased, this, &ColorWidget::onThicknessSliderUp);
    // The lowest value, 51, is a fifth of 255, so the user cannot choose full transparency.
    m_opacity = sliderRow(tr("Opacity") + QStringLiteral("  "), 51, 255, &m_opacityRow, &m_opacityLabel);
    connect(m_opacity, &QSlider::sliderPressed, this, &ColorWidget::onOpacitySliderDown);
    connect(m_opacity, &QSlider::sliderMoved, this, &ColorWidget::onOpacitySliderMove);
    connect(m_opacity, &QSlider::sliderReleased, this, &ColorWidget::onOpacitySliderUp);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 5);
    outer->setSpacing(0);
    outer->addLayout(grid);
    outer->addLayout(thicknessRow);
    outer->addLayout(m_opacityRow);
    outer->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
}

QToolButton* ColorWidget::createColorButton(const QColor& color)
{
    auto* button = new QToolButton(this);
    QPixmap face(38, 38);
    face.fill(color);
    button->setIcon(QIcon(face));
    button->setIconSize(QSize(34, 34));
    button->setFixedSize(38, 38);
    // Stored as text in the form #rrggbb, which drops any alpha.
    button->setProperty(kWidgetButtonColor, color.name());
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(normalStyle(color.name()));
    connect(button, &QToolButton::clicked, this, &ColorWidget::onColorBtnClicked);
    return button;
}

// The label and slider belong to this widget, but the row has no parent yet: the caller has to add
// it to a layout.
QSlider* ColorWidget::sliderRow(const QString& title, int minimum, int maximum, QHBoxLayout** row, QLabel** label)
{
    *row = new QHBoxLayout;
    (*row)->setContentsMargins(0, 5, 0, 5);
    (*row)->setSpacing(3);
    *label = new QLabel(title, this);
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(minimum, maximum);
    (*row)->addWidget(*label);
    (*row)->addWidget(slider);
    return slider;
}

void ColorWidget::showOpacityRow(bool show)
{
    // Hidden widgets take no space in a layout but its margins do, so they go to zero as well;
    // otherwise a gap of 10 pixels would remain.
    m_opacityRow->setContentsMargins(show ? QMargins(0, 5, 0, 5) : QMargins());
    m_opacityLabel->setVisible(show);
    m_opacity->setVisible(show);
    resize(sizeHint());
}

void ColorWidget::setSelectedColor(const QColor& color)
{
    m_color = color;
    // The old frame goes first, so two buttons are never framed at once.
    if (m_selected)
        m_selected->setStyleSheet(normalStyle(m_selected->property(kWidgetButtonColor).toString()));
    for (QToolButton* button : qAsConst(m_buttons)) {
        // The stored colours are opaque, so a colour with an alpha below 255 matches no button.
        if (QColor(button->property(kWidgetButtonColor).toString()) == color) {
            button->setStyleSheet(kSelectedStyle);
            m_selected = button;
            return;
        }
    }
}

void ColorWidget::onColorBtnClicked()
{
    // Null when the slot is called directly rather than by a signal.
    QObject* button = sender();
    if (!button)
        return;
    setSelectedColor(QColor(button->property(kWidgetButtonColor).toString()));
    emit colorSelectionChanged(m_color);
}

void ColorWidget::onThicknessSliderDown()
{
    // QSlider sends pressed, moved and released in this order, so the flag is set for the length
    // of a drag.
    m_pressed = true;
}

void ColorWidget::onThicknessSliderMove(int value)
{
    if (m_pressed)
        emit thicknessChanged(value);
}

void ColorWidget::onThicknessSliderUp()
{
    m_pressed = false;
}

void ColorWidget::onOpacitySliderDown()
{
    m_pressed = true;
}

void ColorWidget::onOpacitySliderMove(int value)
{
    if (m_pressed)
        emit opacityChanged(value);
}

void ColorWidget::onOpacitySliderUp()
{
    m_pressed = false;
}
