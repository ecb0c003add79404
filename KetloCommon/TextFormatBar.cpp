/*
 * Fills and searches the bars' size lists, measures texts, frames icons and takes a colour panel
 * from creation through opening to closing. sizeIndex() finds entries by the double that
 * fillSizeCombo() stored as user data, not by their text. No widget is kept here; the caller holds
 * the panel and passes it to the later steps.
 */
#include "TextFormatBar.h"

#include "GuiUtils.h"
#include "TextEditorSelectColorPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>

#include <algorithm>

namespace Vorin::Common::TextFormatBar {

const QList<double>& fontSizes()
{
    static const QList<double> sizes = {3,  4,  5,  6,  6.5, 7,  7.5, 8,  8.5, 9,   9.5, 10,  10.5, 11,
                                        11.5, 12, 12.5, 13, 13.5, 14, 15, 16, 17, 18, 19, 20, 22, 24,
                                        26, 28, 30, 32, 34, 36, 38, 40, 44, 48, 52, 56, 62, 68, 72, 76,
                                        80, 88, 96, 104, 112, 120, 128, 136, 144};
    return sizes;
}

void fillSizeCombo(QComboBox* combo)
{
    for (double size : fontSizes())
        combo->addItem(QStringLiteral("%1").arg(size), size);
}

int sizeIndex(const QComboBox* combo, double points)
{
    // In a combo filled by fillSizeCombo(), 10.5 gives index 12 and 10.4 gives -1.
    return combo->findData(points, Qt::UserRole, Qt::MatchExactly);
}

QIcon checkedIcon(const QPixmap& plain, bool checked)
{
    if (!checked || plain.isNull())
        return QIcon(plain);
    return QIcon(QPixmap::fromImage(GuiUtils::drawRoundedSelectFrame(plain.toImage(), QColor(249, 136, 68), 2, 2.0, 2.0)));
}

int maxTextWidth(const QStringList& texts, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

TextEditorSelectColorPanel* makeColorPanel(const ColorPanelStyle& style, const QColor& color, bool withUnselect,
                                           QWidget* owner)
{
    auto* panel = new TextEditorSelectColorPanel(style, color, withUnselect, owner);
    panel->setAttribute(Qt::WA_TranslucentBackground);
    panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    return panel;
}

void openColorPanel(TextEditorSelectColorPanel* panel, const QColor& color, QWidget* button)
{
    panel->setSelectedColor(color);
    // Shown before it is placed, because placeUnder() centres by the panel's width, which its
    // layout settles only on the first show.
    panel->show();
    panel->setFocus(Qt::OtherFocusReason);
    placeUnder(panel, button);
}

void placeUnder(QWidget* panel, const QWidget* button)
{
    if (!panel || !button)
        return;
    // The offset is negative for a panel wider than its button: widths of 40 and 190 give -75, so
    // the panel starts 75 pixels to the left.
    panel->move(button->mapToGlobal(QPoint((button->width() - panel->width()) / 2, button->height())));
}

bool closeColorPanel(QWidget* panel, QAbstractButton* button)
{
    // A panel that already hid itself after a choice ends here, and its button keeps its checked
    // state.
    if (!panel || !panel->isVisible())
        return false;
    panel->hide();
    if (button)
        button->setChecked(false);
    return true;
}

} // namespace Vorin::Common::TextFormatBar
