#pragma once
// The board program's own pick-a-student and score board windows: the tool programs' classes
// (their board variants) given the board's classroom services, no link, and a picture taker that
// puts the result on the current page beside the window, selected. Nothing of the board program
// makes them yet; their tests do.

class FileService;
class IApplication;
class KtChosePeople;
class KtScoreBoard;
class QWidget;

namespace ClassroomWindows {

// Sets the classroom services to the board's: its screen rule, its SVG renderer, its "Tips" boxes
// (with the modal-dialog flag set while they are open), its timed bubble, and no program end.
void installBoardServices();

// A new window (its first moveToScreenCenter places it), owned by the caller. Its picture is saved
// in the temporary folder of files (the application's file service when not given) and put on the
// application's current page; without app it is saved but put nowhere.
KtChosePeople* makePickStudent(IApplication* app, QWidget* parent = nullptr, FileService* files = nullptr);
KtScoreBoard* makeScoreBoard(IApplication* app, QWidget* parent = nullptr, FileService* files = nullptr);

} // namespace ClassroomWindows
