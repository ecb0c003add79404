/*
 * Queues a handler that, once the colour dialog is shown, runs the caller's hook, optionally
 * presses at a point, and confirms.
 */
#include "testsupport/ColourDialogAnswer.h"

#include "KtTestDialogs.h"

#include "widget/KtColorsDialog.h"

#include <QApplication>
#include <QMouseEvent>

void answerColourDialog(const QPoint& global, std::function<void()> whileOpen)
{
    // Captured by value, because the handler runs after this function has returned.
    KtTests::whenShown(KtTests::isA<KtColorsDialog>(), [global, whileOpen](QWidget& shown) {
        auto& dialog = static_cast<KtColorsDialog&>(shown);
        if (whileOpen)
            whileOpen();
        // A negative x means that no point was given.
        if (global.x() >= 0) {
            const QPoint at = dialog.mapFromGlobal(global);
            QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &press);
        }
        dialog.on_ok_slot();
    });
}
