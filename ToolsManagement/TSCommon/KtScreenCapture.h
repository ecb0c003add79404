#pragma once
// The capture window of the tool programs: the shared screen capture, full screen and active, over
// a still picture of the screen, sized by the primary screen of the moment. A whole-screen load
// covers the virtual desktop from (0, 0). The picture goes to the clipboard and, with the choice,
// to the owner through signal_finishPixmap; the owner decides what reaches the board program. A
// picture that could not be saved is told in a message box, and the capture stays open.

#include "KtCaptureMenu.h"

#include "CaptureOverlay.h"

class KtScreenCapture : public Vorin::Common::CaptureOverlay
{
    Q_OBJECT

public:
    explicit KtScreenCapture(QWidget* parent = nullptr);
    KtScreenCapture(int menuKind, QWidget* parent);

protected:
    QRect wholeArea() const override;
    QRect virtualDesktop() const override;
    void saveFailed(const QString& message) override;
};
