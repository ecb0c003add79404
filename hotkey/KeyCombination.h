#pragma once
// One simulated key stroke for the window that has the keyboard, by Qt modifiers and key.
// Typed so far: Enter (Qt::Key_Enter or Qt::Key_Return without modifiers); any other
// combination is logged as not built yet and typed nowhere.

void sendKeyCombination(int modifiers, int key);
