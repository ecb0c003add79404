/*
 * Builds a row of colour buttons and keeps one of them framed in white as the chosen one. A click
 * runs through onColorBtnClicked, which reframes every button and emits the colour;
 * setCurrentColor reframes them from outside and emits nothing. Both rely on m_colors and
 * m_buttons having the same order. The choice is not stored: it shows only in the style sheets.
 */
#include "Camera/KtColorForm.h"

#include "utils/ScreenScale.h"
#include "widget/KtWidget.h"

#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kColourColumns = 4;
constexpr int kColourSwatchSize = 38;
constexpr int kColourIconSize = 34;
constexpr int kColourBorderWidth = 3;
constexpr int kColourBorderRadius = 5;

// The frame has the button's own colour, so an unchosen button shows no contrasting edge.
QString colourOwnFrame(const QString& colorName, const QString& width, const QString& radius)
{
    return QStringLiteral("QToolButton{border:solid; border-width: %1px; border-radius: %2px; border-color:")
               .arg(width, radius)
           + colorName + QStringLiteral("; }");
}

QString colourChosenFrame(const QString& width, const QString& radius)
{
    return QStringLiteral("QToolButton{border:solid; border-width: %1px; border-color: #FFFFFF; border-radius: %2px;}")
        .arg(width, radius);
}

// The frame's width and radius on this screen.
QString scaledBorderWidth()
{
    // The 'g' format writes no trailing zeros: a factor of 1 gives "3", a factor of 1.5 gives
    // "4.5".
    return QString::number(double(kColourBorderWidth * getScreenWidthFactor()), 'g');
}

QString scaledBorderRadius()
{
    return QString::number(double(kColourBorderRadius * getScreenScaleFactor()), 'g');
}

} // namespace

KtColorForm::KtColorForm(QWidget* parent)
    : KtFadesWidget(parent)
    , m_colors{QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}
{
    setTitle(tr("Pen"));
    resize(scaledWidth(kDesignWidth), scaledHeight(kDesignHeight));
    auto* grid = new QGridLayout;
    for (int i = 0; i < m_colors.size(); ++i) {
        QPixmap swatch(scaledSingle(kColourSwatchSize), scaledSingle(kColourSwatchSize));
        swatch.fill(m_colors.at(i));
        QToolButton* button = createColorButton(QIcon(swatch), QString(), m_colors.at(i).name());
        // Appended in the order of m_colors, so index i means the same colour in both lists.
        m_buttons.append(button);
        // Four to a row: indexes 0 to 3 fill row 0, and a fifth colour would go to row 1, column
        // 0.
        grid->addWidget(button, i / kColourColumns, i % kColourColumns);
    }
    grid->setContentsMargins(scaledWidth(6), scaledHeight(6), scaledWidth(6), scaledHeight(6));
    grid->setSpacing(scaledSingle(5));
    m_pGridPanel = new QWidget;
    m_pGridPanel->setLayout(grid);

    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 6, 0, 5);
    outer->addLayout(getTitleLayout());
    outer->addWidget(m_pGridPanel);
    getMainWidget()->setLayout(outer);
    // Black is the pen's first colour; nothing is connected yet to hear it.
    m_buttons.first()->click();
}

// The button is made without a parent; the panel takes it over once it is in the grid and the grid
// is set as the panel's layout.
QToolButton* KtColorForm::createColorButton(QIcon icon, QString toolTip, QString colorName)
{
    auto* button = new QToolButton;
    button->setIconSize(QSize(scaledWidth(kColourIconSize), scaledHeight(kColourIconSize)));
    button->setFixedSize(scaledWidth(kColourSwatchSize), scaledHeight(kColourSwatchSize));
    button->setIcon(icon);
    button->setToolTip(toolTip);
    // The button keeps its colour here.
    button->setWhatsThis(colorName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(colourOwnFrame(colorName, scaledBorderWidth(), scaledBorderRadius()));
    connect(button, &QToolButton::clicked, this, &KtColorForm::onColorBtnClicked);
    return button;
}

void KtColorForm::onColorBtnClicked()
{
    // sender() is set only while a signal is being delivered. Called directly, the slot finds no
    // chosen button, gives each button its own frame and emits nothing.
    auto* chosen = qobject_cast<QToolButton*>(sender());
    for (int i = 0; i < m_buttons.size(); ++i) {
        QToolButton* button = m_buttons.at(i);
        if (button == chosen) {
            button->setStyleSheet(colourChosenFrame(scaledBorderWidth(), scaledBorderRadius()));
            emit changePenColor(m_colors.value(i));
        } else {
            button->setStyleSheet(colourOwnFrame(button->whatsThis(), scaledBorderWidth(), scaledBorderRadius()));
        }
    }
}

void KtColorForm::setCurrentColor(const QColor& color)
{
    // The offered colours are opaque, so the alpha is raised before comparing: half-transparent
    // red (255, 0, 0, 128) matches the red button, while (250, 0, 0) matches none.
    QColor opaque = color;
    opaque.setAlpha(255);
    // Fixed pixels here, on any screen.
    const QString width = QString::number(kColourBorderWidth);
    const QString radius = QString::number(kColourBorderRadius);
    for (int i = 0; i < m_colors.size() && i < m_buttons.size(); ++i) {
        const QColor& offered = m_colors.at(i);
        m_buttons.at(i)->setStyleSheet(offered == opaque ? colourChosenFrame(width, radius)
                                                         : colourOwnFrame(offered.name(), width, radius));
    }
}
