#pragma once
// The board program's rectangle capture: the shared screen capture over a still picture of the
// screen under the mouse cursor, sized by the board's design screen. The picture goes to the
// clipboard and, with the choice, to the owner through signal_finishPixmap; a picture that could
// not be saved is told in the message bubble and the capture stays open.
//
// While the window is up the program-wide modal-dialog flag is set (onloadBackgroundPixmap sets it);
// however the window goes away (a choice, Escape, its exit button, a close by the window manager)
// the flag is cleared. The owner makes one window, loads a picture and shows it for each capture.
// GUI thread only.

#include "widget/KtCaptureMenu.h"

#include "CaptureOverlay.h"

class KtScreenCapture : public Vorin::Common::CaptureOverlay
{
    Q_OBJECT

public:
    explicit KtScreenCapture(QWidget* parent = nullptr);
    KtScreenCapture(int menuKind, QWidget* parent);

protected:
    // The full geometry of the screen under the mouse cursor.
    QRect wholeArea() const override;
    QRect virtualDesktop() const override;
    void wholeAreaLoaded() override;
    void saveFailed(const QString& message) override;
    void hideEvent(QHideEvent* event) override;
};
