#pragma once
// The framework's own pictures, compiled into every tool program as ":/images/<name>"
// (resources/, drawn by resources/make_pictures.py).

namespace TSCommonResources {

inline constexpr char kCloseSvg[] = ":/images/close.svg";
inline constexpr char kStrawSvg[] = ":/images/straw.svg";
inline constexpr char kColorMapSvg[] = ":/images/color_map.svg";
inline constexpr char kSliderHandlePng[] = ":/images/horSlider.png";

} // namespace TSCommonResources
