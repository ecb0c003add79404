/*
 * Manages one override cursor and the owner's mouse grab, and reads a pixel's colour from a
 * picture of the screen. Qt stacks override cursors, so a flag pairs each one set here with a
 * single restore. The destructor gives back the cursor only; the grab is returned by release.
 */
#include "Eyedropper.h"

#include "platform/ScreenGrab.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QWidget>

#include <algorithm>

namespace Vorin::Common {

struct Eyedropper::Private
{
    QWidget& owner;
    bool cursorOverridden = false;
};

Eyedropper::Eyedropper(QWidget& owner)
    : d(std::make_unique<Private>(Private{owner}))
{
}

Eyedropper::~Eyedropper()
{
    restoreCursor();
}

void Eyedropper::setCursor(const QCursor& cursor)
{
    restoreCursor();
    QApplication::setOverrideCursor(cursor);
    d->cursorOverridden = true;
}

void Eyedropper::restoreCursor()
{
    if (!d->cursorOverridden)
        return;
    QApplication::restoreOverrideCursor();
    d->cursorOverridden = false;
}

void Eyedropper::release()
{
    restoreCursor();
    // A grab held by another widget is left alone.
    if (QWidget::mouseGrabber() == &d->owner)
        d->owner.releaseMouse();
}

void Eyedropper::grabIfShown()
{
    if (d->owner.isVisible())
        d->owner.grabMouse();
}

bool Eyedropper::inArea(const QPoint& p, const QPoint& origin, qreal w, qreal h)
{
    return p.x() >= origin.x() && p.y() >= origin.y() && p.x() <= origin.x() + w && p.y() <= origin.y() + h;
}

QColor Eyedropper::pixelAt(const QPoint& at, const QRect& screen)
{
    const QImage picture = Platform::screenGrab().grab(screen).toImage();
    // Must come before the clamps, whose upper bound would be -1 for an empty picture.
    if (picture.isNull())
        return QColor();
    // For a screen starting at x 1920, a point at 2000 reads column 80 and one at 1900 reads
    // column 0.
    const QPoint inPicture(std::clamp(at.x() - screen.left(), 0, picture.width() - 1),
                           std::clamp(at.y() - screen.top(), 0, picture.height() - 1));
    QColor colour = picture.pixelColor(inPicture);
    colour.setAlpha(255);
    return colour;
}

} // namespace Vorin::Common
