#pragma once
// What the score board program sets before it makes its window: the tool programs' classroom
// services and the maker of its window's link to the board. Its tests set the same.

void installToolScoreBoard();
