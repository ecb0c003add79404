#pragma once
// The browser program's pictures, compiled in as ":/images/<name>" (resources/, drawn by
// resources/make_pictures.py), in engine order where they belong to an engine.

namespace BrowserResources {

inline constexpr const char* kEngineIcons[] = {":/images/encyclopediaZh.svg", ":/images/encyclopedia.svg",
                                               ":/images/imageSearch.svg", ":/images/webSearch.svg"};
inline constexpr char kSearchSvg[] = ":/images/big.svg";
inline constexpr char kKeyboardSvg[] = ":/images/keyboard.svg";
inline constexpr char kCutSvg[] = ":/images/cut.svg";
// The add-text button's picture, which the program does not carry: the button stays hidden.
inline constexpr char kAddTextPng[] = ":/svg/images/svg/toolbar/Add.png";
// The start animation: one picture under two names, the second for screens above the design size.
inline constexpr char kStartAnimation[] = "qrc:/images/browse.gif";
inline constexpr char kLargeStartAnimation[] = "qrc:/images/browse1.gif";

} // namespace BrowserResources
