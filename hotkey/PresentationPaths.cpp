/*
 * Answers from one constant table how a slide-show operation reaches Impress and whether a
 * pen-page function does anything there. begin() and end() hand out the table itself, while
 * pathOf() searches it by operation and functionHasEffect() by function, so changing a row changes
 * both answers together.
 */
#include "hotkey/PresentationPaths.h"

#include <cstring>
#include <iterator>

namespace PresentationPaths {
namespace {

// An operation stands in one row only, because pathOf() stops at the first match. A function may
// stand in several: "NextSlide" serves both nextSlideShow and nextSlide. A null function is
// allowed, a null operation is not, since strcmp reads it.
const Entry kEntries[] = {
    {"nextSlideShow", "NextSlide", Path::Keys, "Right to the slide show in front"},
    {"previousSlideShow", "PreviousSlide", Path::Keys, "Left to the slide show in front"},
    {"blackSlide", "BlackScreen", Path::Keys, "B to the slide show in front"},
    {"whiteSlide", "WhiteScreen", Path::Keys, "W to the slide show in front"},
    {"exitSlideShow", "ExitSlideShow", Path::Keys, "Escape to the slide show in front"},
    {"nextSlide", "NextSlide", Path::Keys, "Page Down to the editing window in front"},
    {"previousSlide", "PreviousSlide", Path::Keys, "Page Up to the editing window in front"},
    {"enterSlideShow", "EnterSlideShow", Path::Keys, "Shift+F5 to the editing window in front"},
    {"penTool", nullptr, Path::Interface, "the show's pen, black, of normal width"},
    {"togglePenTool", "SwitchColor", Path::Interface, "the show's pen in the pen's next colour, of normal width"},
    {"eraserTool", "Eraser", Path::Interface, "the show's eraser over its ink"},
    {"cursorTool", "ArrowPointer", Path::Interface, "the show's pen off: the arrow"},
    {"highlighterTool", nullptr, Path::Interface, "a wide yellow pen (Impress draws it opaque)"},
    {"laserTool", "LaserPointer", Path::None, "Impress's show has no laser pointer that follows the pen"},
    {"clearSlide", "ClearSlide", Path::Interface, "all ink erased from the shown slide"},
    {"browseSlides", "Browse", Path::None, "Impress's show has no overview of the slides"},
    {"browseMode", nullptr, Path::Interface, "the editing window's slide sorter"},
    {"zoomIn", "ZoomInSlide", Path::Interface, "the editing view's zoom up by 10 % while below 400 %"},
    {"zoomOut", "ZoomOutSlide", Path::Interface, "the editing view's zoom down by 10 % while above 10 %"},
};

} // namespace

const Entry* begin()
{
    return std::begin(kEntries);
}

const Entry* end()
{
    return std::end(kEntries);
}

// Compares exactly, with case; `operation` must not be null.
Path pathOf(const char* operation)
{
    for (const Entry& entry : kEntries) {
        if (std::strcmp(entry.operation, operation) == 0)
            return entry.path;
    }
    return Path::None;
}

// One row with a way is enough for true, and false needs at least one row and none with a way.
// "LaserPointer" is found once, with Path::None, so `reached` is true and the answer false; a name
// found in no row leaves `reached` false and gives true.
bool functionHasEffect(const QString& function)
{
    bool reached = false;
    for (const Entry& entry : kEntries) {
        if (entry.function && function == QLatin1String(entry.function)) {
            reached = true;
            if (entry.path != Path::None)
                return true;
        }
    }
    return !reached;
}

} // namespace PresentationPaths
