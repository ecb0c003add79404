#pragma once
// The design-scaling factor of the board program: sizes are designed for 1920 x 1080 and grow
// with the screen under the cursor (never shrink below 1).

double screenFactor();
