#include "testsupport/ColourDialogAnswer.h"

#include "widget/KtColorsDialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

void answerColourDialog(const QPoint& global)
{
    QTimer::singleShot(30, [global] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<KtColorsDialog*>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            if (global.x() >= 0) {
                const QPoint at = dialog->mapFromGlobal(global);
                QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(dialog, &press);
            }
            dialog->on_ok_slot();
        }
    });
}
