/*
 * Shows a popup grid of fixed colours, with an optional no-colour entry and a button that opens
 * the colour dialog. Each accepted pick stores the colour, hides the panel and then emits a signal
 * without a value, so listeners fetch the result with getSelectedColor. The stored colour must
 * therefore be set before the signal goes out.
 */
#include "frames/TextEditorSelectColorPanel.h"

#include "frames/ColorSwatches.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include <QGridLayout>
#include <QPainter>

namespace {

constexpr int kTextColorColumns = 3;
constexpr int kTextColorSide = 54;

} // namespace

TextEditorSelectColorPanel::TextEditorSelectColorPanel(QColor color, bool withNoColor, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
    , m_withNoColor(withNoColor)
{
    // The buttons must exist before the mark can be placed on one of them.
    initUi();
    updateSelectionMark();
}

TextEditorSelectColorPanel::~TextEditorSelectColorPanel() = default;

void TextEditorSelectColorPanel::initUi()
{
    // Either way nine cells are filled, three by three: eight colours and the browse button, or
    // seven colours, the no-colour entry and the browse button.
    m_colors = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(64, 255, 255), QColor(255, 255, 0), QColor(128, 0, 128)};
    // The no-colour entry takes the cell of the blue.
    if (!m_withNoColor)
        m_colors.append(QColor(85, 85, 255));
    m_colors.append(QColor(0, 0, 0));
    m_colors.append(QColor(255, 255, 255));

    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignCenter);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSpacing(0);
    int cell = 0;
    auto place = [grid, &cell](QWidget* button) {
        // Fills row by row: cell 5 lands in row 1, column 2. The grid belongs to the panel, so
        // adding a button also makes the panel its parent and owner.
        grid->addWidget(button, cell / kTextColorColumns, cell % kTextColorColumns);
        ++cell;
    };
    for (const QColor& colour : qAsConst(m_colors)) {
        KtSvgToolButton* button = createColorSwatch(colour, kTextColorSide);
        connect(button, &QAbstractButton::clicked, this, &TextEditorSelectColorPanel::onColor);
        place(button);
        m_buttons.append(button);
    }
    if (m_withNoColor) {
        KtSvgToolButton* none =
            createSvgToolButton(QStringLiteral(":/svg/images/svg/shape/unforbidcolor.svg"), kTextColorSide, kTextColorSide);
        // The same fully transparent colour that onUnselectColor stores.
        setSwatchColor(none, QColor(0, 0, 0, 0));
        connect(none, &QAbstractButton::clicked, this, &TextEditorSelectColorPanel::onUnselectColor);
        place(none);
        m_buttons.append(none);
    }
    KtSvgToolButton* browse = createSvgToolButton(QStringLiteral(":/svg/images/svg/straw.svg"), kTextColorSide, kTextColorSide);
    connect(browse, &QAbstractButton::clicked, this, &TextEditorSelectColorPanel::onBrowseColor);
    // Left out of m_buttons because it stands for no colour of its own and must not take part in
    // the marking.
    place(browse);
}

void TextEditorSelectColorPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(67, 63, 61));
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 10, 10, Qt::AbsoluteSize);
}

void TextEditorSelectColorPanel::updateSelectionMark()
{
    markSwatch(m_buttons, m_color, m_marked);
}

void TextEditorSelectColorPanel::onColor()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot
    // changes nothing.
    auto* button = qobject_cast<KtSvgToolButton*>(sender());
    if (!button)
        return;
    m_color = swatchColor(button);
    updateSelectionMark();
    hide();
    emit colorSelectionChanged();
}

// m_marked may be null here, when no swatch carries the mark.
void TextEditorSelectColorPanel::onUnselectColor()
{
    if (m_marked) {
        m_marked->setSelectedState(false);
        m_marked = nullptr;
    }
    m_color = QColor(0, 0, 0, 0);
    hide();
    emit colorSelectionChanged();
}

void TextEditorSelectColorPanel::onBrowseColor()
{
    const auto [result, picked] = browseColorDialog();
    takeBrowsedColor(result, picked);
}

void TextEditorSelectColorPanel::takeBrowsedColor(int result, const QColor& color)
{
    // Confirmed without a pick, the dialog has no colour: the panel stays as after a cancel.
    if (result != 1 || !color.isValid())
        return;
    m_color = color;
    updateSelectionMark();
    hide();
    emit colorSelectionChanged();
}

QColor TextEditorSelectColorPanel::getSelectedColor() const
{
    return m_color;
}

// Moves the mark without hiding the panel or emitting, so showing the text's current colour does
// not count as a pick.
void TextEditorSelectColorPanel::setSelectedColor(QColor color)
{
    m_color = color;
    updateSelectionMark();
}
