#pragma once
// The thumbnail of a page row in the page navigator, rendered from the page itself.

#include <QImage>

class Slide;

namespace PageThumbnail {

inline constexpr int kHeight = 150;

// The whole page, its proportions kept, 150 pixels high on white. A page whose scene has no
// height yet (nothing laid out) gives a blank 150 x 150 picture.
QImage render(Slide* slide);

} // namespace PageThumbnail
