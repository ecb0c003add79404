#pragma once
// The key simulator: keys and shortcut strings typed for whatever program has the keyboard, by
// their Windows virtual-key numbers, through the key layer (Platform::keyHook().inject). Free
// functions without state. Each operation sends its events as one batch from a fixed array, so no
// other input falls in between and, when the batch cannot be typed whole, nothing of it goes: no
// modifier is left held. Those that return an int return the number of events sent (0 refused).
// GUI thread.

#include <QString>

// Down and up of the virtual key (its low 8 bits).
int sendSingleKey(int virtualKey);
// Ctrl, Shift and Alt down (those whose toolkit bit, Qt::ControlModifier, ShiftModifier and
// AltModifier, is set), the key down and up, then the modifiers up in the order Alt, Shift, Ctrl.
int sendKeyWithModifiers(int modifiers, int virtualKey);
// A toolkit key (Qt::Key) with toolkit modifier bits: the key by its virtual key (Escape, Enter,
// Return, Tab, Backspace, Insert, Delete, Home, End, the arrows, Page Up and Down, F1 to F24; any
// other key by the low 8 bits of its code, which letters and digits share with their virtual keys),
// alone or with the modifiers set.
int sendKeyCombination(int modifiers, int key);
// Ctrl down, the key down and up, Ctrl up.
int sendCtrlKeyCombination(int virtualKey);
// The left Windows key down, the key down and up, the Windows key up.
int sendWinKeyCombination(int virtualKey);
// A shortcut string such as "Ctrl+I", "Alt+F4" or "PgDown": the modifiers named anywhere in it
// (any case) pressed in the order Ctrl, Shift, Alt around the key named after its last "+", each
// event stamped with Platform::tickCount(). Nothing is sent for a blank string, for modifiers
// without a "+", or for a key name that KeyCodeStringToVKCode does not know.
void sendShortcutString(const QString& shortcut);
// The virtual key of a key name as shortcut strings hold it; -1 for a name it does not know. One
// character is its own code (0 above U+00FF; "A" 65, "a" 97); a name holding a capital F is a
// function key (111 plus the number after its first character, 0 when none: "F5" 116, "xF" 111);
// else the first of the toolkit's portable names "Esc", "Del", "Home", "End", "PgUp", "PgDown",
// "Left", "Up", "Right", "Down" that the name contains.
int KeyCodeStringToVKCode(const QString& name);

// The key-test window's keys.
int sendPageUp();
int sendPageDown();
int sendDelete();
int sendCtrlS();
int sendCtrlC();
int sendCtrlV();
int sendCtrlA();
int sendCtrlY();
int sendCtrlZ();
// The board program's fixed chords with Ctrl, Shift and Alt: K eraser down, I eraser up, L laser
// pointer down, J laser pointer up, M split screen; X has no binding there.
int sendCtrlShiftAltX();
int sendCtrlShiftAltM();
int sendCtrlShiftAltI();
int sendCtrlShiftAltK();
int sendCtrlShiftAltJ();
int sendCtrlShiftAltL();
