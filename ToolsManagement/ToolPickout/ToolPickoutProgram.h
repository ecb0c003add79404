#pragma once
// What the pick-a-student program sets before it makes its window: the tool programs' classroom
// services and the maker of its window's link to the board. Its tests set the same.

void installToolPickout();
// The demo's: the tool programs' way to end (its window's close ends it).
void installPickDemo();
