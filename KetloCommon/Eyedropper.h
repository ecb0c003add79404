#pragma once
// The eyedropper of the colour pickers in the board program and the tool programs: the owner's one
// override cursor while the pointer moves (an arrow over the picker's buttons, the dropper
// elsewhere), the colour of a screen pixel, and giving back the cursor and the mouse grab however
// the picker ends. GUI thread only.

#include "KetloCommonExport.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <memory>

class QCursor;
class QWidget;

namespace Vorin::Common {

class KETLOCOMMON_EXPORT Eyedropper
{
public:
    // `owner` holds the grab; borrowed, it outlives the eyedropper.
    explicit Eyedropper(QWidget& owner);
    ~Eyedropper();
    Eyedropper(const Eyedropper&) = delete;
    Eyedropper& operator=(const Eyedropper&) = delete;

    // Replaces the override cursor this eyedropper set, if any, by `cursor`.
    void setCursor(const QCursor& cursor);
    void restoreCursor();
    // Gives back the override cursor and the owner's mouse grab; harmless when neither is held.
    void release();
    // The owner takes the mouse grab, unless it closed meanwhile: a grab then would take the whole
    // program's mouse. For the delay after the picker is shown.
    void grabIfShown();

    // Whether the global point `p` lies in the area of `w` x `h` from `origin`, edges included: the
    // picker's buttons, where the pointer is an arrow and a press is no pick.
    static bool inArea(const QPoint& p, const QPoint& origin, qreal w, qreal h);

    // The colour of the desktop pixel at the global point `at`, from a picture of `screen` (global
    // coordinates); a point outside the screen takes its nearest pixel. Invalid without a picture.
    static QColor pixelAt(const QPoint& at, const QRect& screen);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
