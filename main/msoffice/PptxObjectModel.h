#pragma once
// The presentation reader: the object model of "PowerPoint.Application" on Linux, answering the
// members the objects import uses from presentation packages (PptxPackage). Presentations that
// are no Open XML package (".ppt", ".odp" ...) are converted by LibreOffice first; without it
// their Open fails with Platform::kOfficeNoConverter. Copy() of a picture gives its own image,
// turned by its rotation; of any other shape the part of its slide under the shape, rendered by
// LibreOffice once per slide (without LibreOffice an empty picture, logged). Created and used on
// one import's worker thread.

#include "platform/OfficeAutomation.h"

#include <memory>

// A member of a slide object that the automation has no word for: the slide's background, asked
// for at a size in pixels ("Background(QSize)"). It answers a map of "colour" (a QColor, valid for
// a background of one colour) and "picture" (a QImage of that size for any other); neither for a
// slide that shows no background of its own, its layout's or its master's.
inline constexpr char kSlideBackground[] = "Background(QSize)";
// A member of a shape object: why its last Copy() gave no picture, as a clause ("it cannot be
// read"); "" when it gave one.
inline constexpr char kShapePictureProblem[] = "PictureProblem()";

// The application object of a new reader.
std::unique_ptr<Platform::IOfficeObject> createPresentationReader(const Platform::OfficeObjectOptions& options);
// Registers the reader as "PowerPoint.Application" with the Linux automation (once; any thread).
void registerPresentationReader();

// A property of a slide's Shapes that the automation has no word for: what cut the shapes read of
// a crowded slide, a KtElementBudget::Cut as a number (0: every shape was read).
inline constexpr char kShapesLeftOut[] = "LeftOut";
