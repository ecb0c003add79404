#pragma once
// What a press or a tap on one of the library's edits does to the touch keyboard: it toggles it
// exactly once, however many routes the input takes. A tap reaches an edit twice, as a tap gesture
// and as the mouse press that Qt makes of an unhandled touch; the press is the route that counts,
// and the gesture only toggles where Qt makes no press of it. Internal to the library.

class QEvent;
class QObject;
class QWidget;

namespace KtEditKeyboard {

// Installs `filter` on `edit` and makes the edit grab the tap gesture.
void watch(QWidget* edit, QObject* filter);

// The tap-gesture case of the edit filters: logs the tap, and toggles the keyboard when a tap
// starts unless the tap also arrives as a press.
void onGesture(QEvent* event);

} // namespace KtEditKeyboard
