#pragma once
// The picture of a page that the page tree, the page navigator and the slide show's page list show:
// the page area (the slide's background item) drawn on white, 172 design pixels high, and its file
// "<slide id>.png" in the working folder's "Slides" folder. GUI thread (the slide is a scene).

#include "platform/Result.h"

#include <QImage>
#include <QSize>
#include <QString>

class Slide;

namespace KtPagePicture {

// The picture size of a page area w x h: 172 high by the height factor, as wide as the area's
// proportions give at 172 pixels times the width factor (single precision, truncated). Empty for an
// area without width or height.
QSize pictureSize(const QSizeF& pageArea);

// The page as its picture: the scene inside the background item's rectangle, on white, rendered
// at the area's own size and scaled smoothly to pictureSize. Null for a slide without background
// item, for an area without width or height, and when the image cannot be allocated (logged).
QImage render(Slide* slide);

// "<folder>/<slide id>.png"; fails for an id that is not a plain file name, so that no id read from
// a document can name a file outside the folder.
Result<QString> filePath(const QString& folder, const QString& slideId);

// Writes the picture as PNG through a temporary file that replaces the old file only once it is
// complete; returns the file's path. Fails, leaving the old file as it was, for a null picture, a
// refused id or a write that does not complete.
Result<QString> save(const QImage& picture, const QString& folder, const QString& slideId);

} // namespace KtPagePicture
