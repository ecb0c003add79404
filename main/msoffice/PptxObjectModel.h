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

// The application object of a new reader.
std::unique_ptr<Platform::IOfficeObject> createPresentationReader(const Platform::OfficeObjectOptions& options);
// Registers the reader as "PowerPoint.Application" with the Linux automation (once; any thread).
void registerPresentationReader();

// A property of a slide's Shapes that the automation has no word for: what cut the shapes read of
// a crowded slide, a KtElementBudget::Cut as a number (0: every shape was read).
inline constexpr char kShapesLeftOut[] = "LeftOut";
