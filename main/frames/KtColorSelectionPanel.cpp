/*
 * Builds a grid of colour swatches plus an eyedropper and keeps one current colour with its marked
 * button. A swatch click and a colour from the dialog take the same path: store the colour, mark
 * the matching swatch, then emit colorSelectionChange. Setting or clearing the colour from outside
 * emits nothing.
 */
#include "frames/KtColorSelectionPanel.h"

#include "frames/ColorSwatches.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include "ColorSwatchButtons.h"

#include <QGridLayout>

namespace Swatches = Vorin::Common::ColorSwatches;

namespace {

constexpr int kSelectionColumns = 4;

} // namespace

KtColorSelectionPanel::KtColorSelectionPanel(QWidget* parent)
    : QWidget(parent)
    , m_colors{QColor(255, 0, 0),     QColor(0, 255, 0),     QColor(0, 170, 255),   QColor(64, 0, 0),
               QColor(255, 255, 0),   QColor(170, 255, 255), QColor(255, 128, 0),   QColor(128, 0, 128),
               QColor(85, 85, 255),   QColor(128, 128, 255), QColor(255, 128, 255), QColor(0, 0, 128),
               QColor(128, 64, 64),   QColor(128, 128, 64),  QColor(128, 128, 128), QColor(128, 0, 255),
               QColor(64, 0, 128),    QColor(255, 255, 255), QColor(0, 0, 0)}
{
    m_grid = new QGridLayout(this);
    m_grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    for (int i = 0; i < m_colors.size(); ++i) {
        KtSvgToolButton* button = createColorSwatch(m_colors[i], 50);
        connect(button, &QAbstractButton::clicked, this, &KtColorSelectionPanel::onColor);
        // Fills row by row: index 18, the last swatch, goes to row 4, column 2. Adding a button to
        // the grid also makes the panel its parent.
        m_grid->addWidget(button, i / kSelectionColumns, i % kSelectionColumns);
        m_buttons.append(button);
    }
    m_eyedropper = createSvgToolButton(QStringLiteral(":/svg/images/svg/straw.svg"), 50, 50);
    m_eyedropper->setFocusPolicy(Qt::NoFocus);
    connect(m_eyedropper, &QAbstractButton::clicked, this, &KtColorSelectionPanel::onBrowseColor);
    // The cell after the last swatch: 19 / 4 = 4 and 19 % 4 = 3, which completes the fifth row.
    m_grid->addWidget(m_eyedropper, m_colors.size() / kSelectionColumns, m_colors.size() % kSelectionColumns);
}

void KtColorSelectionPanel::setGridSpacing(int spacing)
{
    m_grid->setSpacing(spacing);
}

void KtColorSelectionPanel::selectMatchingButton()
{
    Swatches::markSwatch(m_buttons, m_color, m_marked);
}

void KtColorSelectionPanel::clearSelection()
{
    if (m_marked)
        m_marked->setSelectedState(false);
    // Alpha 0 keeps this apart from the opaque white swatch, so a later selectMatchingButton does
    // not mark that one.
    m_color = QColor(255, 255, 255, 0);
}

void KtColorSelectionPanel::onColor()
{
    // One slot serves all the swatches and reads the colour from the button that sent the click; a
    // direct call has no sender and does nothing.
    QObject* button = sender();
    if (!button)
        return;
    m_color = Swatches::swatchColor(button);
    selectMatchingButton();
    emit colorSelectionChange(m_color);
}

void KtColorSelectionPanel::onBrowseColor()
{
    const auto [result, picked] = browseColorDialog();
    takeBrowsedColor(result, picked);
}

void KtColorSelectionPanel::takeBrowsedColor(int result, const QColor& color)
{
    // Confirmed without a pick, the dialog has no colour: the element keeps the one it has.
    if (result != 1 || !color.isValid())
        return;
    // Clearing comes first for two reasons: it removes the old mark even if the new colour matches
    // no swatch, and it overwrites m_color, so the new colour must be stored after it.
    clearSelection();
    m_color = color;
    selectMatchingButton();
    emit colorSelectionChange(m_color);
}
