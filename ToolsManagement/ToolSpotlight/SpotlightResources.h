#pragma once
// The spotlight program's pictures, compiled in as ":/images/<name>" (resources/, drawn by
// resources/make_pictures.py); the close picture is the framework's.

namespace SpotlightResources {

inline constexpr char kCircleSvg[] = ":/images/circle.svg";
inline constexpr char kRectangleSvg[] = ":/images/rectangle.svg";

} // namespace SpotlightResources
