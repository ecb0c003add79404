#pragma once
// Program-wide values of the board program that start-up sets once and windows read.

// True when the program runs in Arabic (language id 1025): layouts mirror their margins by it.
extern bool rightToLeftFlag;
