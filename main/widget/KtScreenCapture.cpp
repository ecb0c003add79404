/*
 * Supplies what the shared capture overlay leaves to the board program: the area to capture, the
 * desktop bounds, the bubble for a failed save and the modal flag.
 */
#include "widget/KtScreenCapture.h"

#include "core/ProgramFlags.h"
#include "widget/KtTimeMsgBox.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScreenProbe.h"

KtScreenCapture::KtScreenCapture(QWidget* parent)
    : KtScreenCapture(0, parent)
{
}

KtScreenCapture::KtScreenCapture(int menuKind, QWidget* parent)
    : Vorin::Common::CaptureOverlay(boardScreenRule(), new KtCaptureMenu(menuKind, nullptr), parent)
{
}

QRect KtScreenCapture::wholeArea() const
{
    return KtScreenProbe::screenUnderCursor();
}

QRect KtScreenCapture::virtualDesktop() const
{
    return PrimaryScreen::virtualGeometry();
}

void KtScreenCapture::wholeAreaLoaded()
{
    // Set on loading, not on showing. hideEvent clears it, so a caller that loads a picture must
    // also show the window, or the flag stays set.
    modalDialogOpen = true;
}

void KtScreenCapture::saveFailed(const QString& message)
{
    KtTimeMsgBox::instance()->showMessage(message, -1000, -1000);
}

void KtScreenCapture::hideEvent(QHideEvent* event)
{
    // Every way out ends the overlay's modal time, a choice or not.
    modalDialogOpen = false;
    CaptureOverlay::hideEvent(event);
}
