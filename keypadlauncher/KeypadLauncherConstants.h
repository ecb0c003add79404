#pragma once

// The button's picture, 54 x 54, compiled into the program.
inline constexpr char kKeyboardPicture[] = ":/resources/images/keyBoardTool.png";
