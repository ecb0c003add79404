/*
 * Builds the buttons once in the constructor and then keeps two things in step: the current colour
 * and the button that carries the mark. A clicked swatch or an accepted dialog stores its colour,
 * has the mark moved by updateSelectedButton() and ends in chosen(), which hides the panel and
 * tells the owner. The no-colour button takes the mark off itself and ends the same way.
 * setSelectedColor() stops after the mark, so an owner can preset a colour without setting off its
 * own slot.
 */
#include "TextEditorSelectColorPanel.h"

#include "ColorSwatchButtons.h"
#include "SvgToolButton.h"

#include <QGridLayout>
#include <QPainter>

using Vorin::Common::SvgToolButton;
namespace Swatches = Vorin::Common::ColorSwatches;

namespace {

// Nine cells are filled in both layouts: eight swatches and browse, or seven swatches, no-colour
// and browse.
constexpr int kColumns = 3;
constexpr int kSide = 54;  // design pixels of every button

} // namespace

struct TextEditorSelectColorPanel::Private
{
    Private(const ColorPanelStyle& panelStyle, const QColor& selected, bool unselect)
        : style(panelStyle), color(selected), withUnselect(unselect)
    {
    }

    // A copy, so the caller's style need not outlive the panel.
    const ColorPanelStyle style;
    QList<QColor> colorList;
    QList<SvgToolButton*> buttonList;
    SvgToolButton* currentButton = nullptr;
    SvgToolButton* browseButton = nullptr;
    QColor color;
    const bool withUnselect;
};

TextEditorSelectColorPanel::TextEditorSelectColorPanel(const ColorPanelStyle& style, const QColor& color,
                                                       bool withUnselect, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(style, color, withUnselect))
{
    initButtons();
    updateSelectedButton();
}

TextEditorSelectColorPanel::~TextEditorSelectColorPanel() = default;

const QList<SvgToolButton*>& TextEditorSelectColorPanel::colorButtons() const
{
    return d->buttonList;
}

SvgToolButton* TextEditorSelectColorPanel::markedButton() const
{
    return d->currentButton;
}

SvgToolButton* TextEditorSelectColorPanel::browseButton() const
{
    return d->browseButton;
}

void TextEditorSelectColorPanel::initButtons()
{
    d->colorList = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(64, 255, 255), QColor(255, 255, 0),
                    QColor(128, 0, 128)};
    // The no-colour entry takes the cell of the blue.
    if (!d->withUnselect)
        d->colorList.append(QColor(85, 85, 255));
    // Without the blue, black and white move up to cells 5 and 6, and the no-colour button follows
    // in cell 7.
    d->colorList.append(QColor(0, 0, 0));
    d->colorList.append(QColor(255, 255, 255));

    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignCenter);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSpacing(0);
    int cell = 0;
    // Counts cells row by row from 0: cell 5 goes to row 1, column 2. The grid is already
    // installed on the panel, so adding a button also makes the panel its parent.
    auto place = [grid, &cell](QWidget* button) {
        grid->addWidget(button, cell / kColumns, cell % kColumns);
        ++cell;
    };
    const ColorPanelStyle& style = d->style;
    for (const QColor& colour : qAsConst(d->colorList)) {
        SvgToolButton* swatch = style.makeButton(style.swatchSvg, style.selectedSvg, kSide);
        Swatches::makeSwatch(swatch, colour);
        connect(swatch, &QAbstractButton::clicked, this, &TextEditorSelectColorPanel::onColor);
        place(swatch);
        d->buttonList.append(swatch);
    }
    if (d->withUnselect) {
        SvgToolButton* none = style.makeButton(style.noColorSvg, QString(), kSide);
        Swatches::setSwatchColor(none, style.noColor);
        connect(none, &QAbstractButton::clicked, this, &TextEditorSelectColorPanel::onUnselectColor);
        place(none);
        d->buttonList.append(none);
    }
    d->browseButton = style.makeButton(style.browseSvg, QString(), kSide);
    connect(d->browseButton, &QAbstractButton::clicked, this, &TextEditorSelectColorPanel::onBrowseColor);
    place(d->browseButton);
}

void TextEditorSelectColorPanel::paintEvent(QPaintEvent*)
{
    // The painter's own pen draws the outline; the owner's translucent window shows nothing
    // outside the rounded corners.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(67, 63, 61));
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 10, 10, Qt::AbsoluteSize);
}

void TextEditorSelectColorPanel::updateSelectedButton()
{
    const QColor unmarkable = d->style.noColorMarkable ? QColor() : d->style.noColor;
    Swatches::markSwatch(d->buttonList, d->color, d->currentButton, unmarkable);
}

void TextEditorSelectColorPanel::chosen()
{
    // The colour must be stored before this point, since receivers read it with
    // getSelectedColor(); they find the panel already hidden.
    hide();
    emit colorSelectionChanged();
}

void TextEditorSelectColorPanel::onColor()
{
    // sender() is null when the slot is called directly and not through a click, and then nothing
    // changes.
    auto* button = qobject_cast<SvgToolButton*>(sender());
    if (!button)
        return;
    d->color = Swatches::swatchColor(button);
    updateSelectedButton();
    chosen();
}

void TextEditorSelectColorPanel::onUnselectColor()
{
    // The mark is cleared here without updateSelectedButton(), so after this click no button is
    // marked, whatever noColorMarkable says.
    if (d->currentButton) {
        d->currentButton->setSelectedState(false);
        d->currentButton = nullptr;
    }
    d->color = d->style.noColor;
    chosen();
}

void TextEditorSelectColorPanel::onBrowseColor()
{
    // Calling an empty std::function would throw, so without a dialog the button does nothing.
    if (!d->style.browse)
        return;
    const auto [result, picked] = d->style.browse();
    takeBrowsedColor(result, picked);
}

void TextEditorSelectColorPanel::takeBrowsedColor(int result, const QColor& color)
{
    if (result != 1 || !color.isValid())
        return;
    d->color = color;
    updateSelectedButton();
    chosen();
}

QColor TextEditorSelectColorPanel::getSelectedColor() const
{
    return d->color;
}

void TextEditorSelectColorPanel::setSelectedColor(QColor color)
{
    d->color = color;
    updateSelectedButton();
}
