#pragma once
// The title row of the library's frameless dialogs: the caption on the left, a stretch, and a
// flat close button on the right that closes the dialog. Internal to the library.

#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

class KtLabel;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QWidget;

namespace KtDialogTitleRow {

struct Look
{
    QString labelStyleSheet;
    std::optional<QFont> labelFont;  // none: the style sheet alone sets the font
    QString closeIcon;
    QSize closeIconSize;
};

// The look of the title rows over Qt's standard dialogs: a 14-pixel caption that is not scaled.
Look standardDialogLook(const QString& closeIcon, const QSize& closeIconSize);

// "Arial" at p points scaled by the desktop's DPI and the single factor f, as (96 / dpi x p) x f.
QFont scaledArial(int points, float f, int weight);

// A new row (margins 0, spacing 0) for the caller to place; the label and the button are children
// of `dialog`, whose close() the button calls. `label`, when given, receives the caption label.
QHBoxLayout* build(QWidget* dialog, const QString& caption, const Look& look, KtLabel** label = nullptr);

// Deletes a row that was not placed, with its label and button.
void discard(QLayout* row);

// Moves every item of `grid` one row down, keeping columns and spans, and puts `row` into the
// freed first row across all columns. An item whose row reads negative stays where it is.
void insertAtTop(QGridLayout* grid, QLayout* row);

} // namespace KtDialogTitleRow
