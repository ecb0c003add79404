/*
 * Supplies the shared overlay with the tool programs' screen rule, menu, desktop geometry and
 * error box.
 */
#include "KtScreenCapture.h"

#include "KtMessageBox.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QCoreApplication>

namespace {

// KtMessageBox has no case for 4, so its default gives a single Ok button.
constexpr int kOkOnly = 4;

} // namespace

KtScreenCapture::KtScreenCapture(QWidget* parent)
    : KtScreenCapture(0, parent)
{
}

KtScreenCapture::KtScreenCapture(int menuKind, QWidget* parent)
    : Vorin::Common::CaptureOverlay(toolScreenRule(), new KtCaptureMenu(menuKind, nullptr), parent)
{
    setWindowState(Qt::WindowFullScreen | Qt::WindowActive);
}

// Only the size is kept: a desktop from (-1920, 0), 3840 x 1080, gives (0, 0, 3840, 1080).
QRect KtScreenCapture::wholeArea() const
{
    return QRect(QPoint(0, 0), ToolScreen::desktopGeometry().size());
}

QRect KtScreenCapture::virtualDesktop() const
{
    return ToolScreen::desktopGeometry();
}

void KtScreenCapture::saveFailed(const QString& message)
{
    KtMessageBox::showModal(message, kOkOnly, QCoreApplication::translate("KtScreenCapture", "Save picture"), this);
}
