#pragma once
// What the text format bars of the board program (the text editor toolbar) and of the tables tool
// (the table toolbar) share: the 53 font sizes of the size list, the orange frame of a checked
// button's icon, the width of the widest list entry, and the steps of the two colour panels that
// hang under the colour buttons. Functions only; each bar keeps its own widgets.

#include "KetloCommonExport.h"

#include <QColor>
#include <QList>
#include <QStringList>

struct ColorPanelStyle;
class QAbstractButton;
class QComboBox;
class QFont;
class QIcon;
class QPixmap;
class QWidget;
class TextEditorSelectColorPanel;

namespace Vorin::Common::TextFormatBar {

// 3 to 144 points in the bars' steps, 6.5 and 7.5 among them.
KETLOCOMMON_EXPORT const QList<double>& fontSizes();
// One entry per size: the text is the size as "%1" writes it (6.5, 10), the user data the size.
KETLOCOMMON_EXPORT void fillSizeCombo(QComboBox* combo);
// The entry of `points`, compared as a double; -1 when no entry has it.
KETLOCOMMON_EXPORT int sizeIndex(const QComboBox* combo, double points);

// The icon of a checkable button: the plain picture, or, checked, the picture with a rounded
// orange frame (rgb(249,136,68), 2 pixels wide, radii 2) inside its edges.
KETLOCOMMON_EXPORT QIcon checkedIcon(const QPixmap& plain, bool checked);

// The widest of the texts in the font, in pixels; 0 for no text.
KETLOCOMMON_EXPORT int maxTextWidth(const QStringList& texts, const QFont& font);

// A colour panel of the bar `owner`: a translucent, frameless tool window owned by the bar. The
// caller connects its colorSelectionChanged.
KETLOCOMMON_EXPORT TextEditorSelectColorPanel* makeColorPanel(const ColorPanelStyle& style, const QColor& color,
                                                              bool withUnselect, QWidget* owner);
// Marks `color`, shows the panel with the focus and hangs it under `button`.
KETLOCOMMON_EXPORT void openColorPanel(TextEditorSelectColorPanel* panel, const QColor& color, QWidget* button);
// Moves the panel so that it hangs centred under the button, touching its lower edge; nothing
// without either.
KETLOCOMMON_EXPORT void placeUnder(QWidget* panel, const QWidget* button);
// Hides a panel that exists and is shown, and then unchecks its button (when there is one); true
// when it was shown.
KETLOCOMMON_EXPORT bool closeColorPanel(QWidget* panel, QAbstractButton* button);

} // namespace Vorin::Common::TextFormatBar
