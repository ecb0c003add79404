#pragma once
// What the classroom-response panels share: the message box they report with, the removal of a
// table's selected rows, the style sheet of their picture buttons and the desktop limits of a
// dragged window.

#include "core/ProgramFlags.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class KtPushButton;
class QTableView;
class QWidget;

// The message in the program's message box (OK alone, no parent), modally, with modalDialogOpen
// set while it is open.
void showVotingMessage(const QString& text, const QString& title);
// Asks in the program's message box with Yes and No (the program's name as its title), modally
// with modalDialogOpen set; true for Yes.
bool askVotingQuestion(const QString& text);

// What `run` gives, run with modalDialogOpen set (a file dialog, a modal window of its own).
template <typename Run>
auto underModalScope(Run run)
{
    ModalDialogScope modal;
    return run();
}

// Removes the rows of the table's selected cells (each once, the highest first) and makes the
// first cell of the row above the lowest removed one current (of row 0 when that was row 0). The
// lowest is searched from `lowestStart`: with nothing selected, row lowestStart - 1 becomes
// "current", which is no cell in a shorter table.
void removeSelectedRows(QTableView* table, int lowestStart);

// "QPushButton{border-image: url(<picture>);}" with the pressed gradient of the panels' buttons.
QString pictureButtonStyle(const QString& picture);
// A 32 x 32 button of the dialogs whose face is that style sheet alone, named `name`.
KtPushButton* makePictureButton(QWidget* parent, const char* name, const char* picture);
// The dialogs' table look: light blue bold header sections aligned left, alternating rows, the
// last column stretched, no row numbers.
void applyVotingTableLook(QTableView* table);

// Where a window of `size` dragged to `target` may stand on the desktop: not left of it or above
// it, its right side not past the desktop's width (a window wider than that stands at the left
// edge); there is no limit below.
QPoint clampToDesktop(const QPoint& target, const QSize& size, const QRect& desktop);
