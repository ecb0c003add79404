#include "MissingHelperNotice.h"

#include "platform/MissingHelper.h"

#include <QApplication>
#include <QMessageBox>

namespace Vorin::Common {

void showMissingHelpersToTheTeacher()
{
    Platform::setMissingHelperNotice([](const QString& sentence) {
        // Told from any thread (a converter's worker too); the box is made on the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [sentence] {
                auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(), sentence,
                                            QMessageBox::Ok, QApplication::activeWindow());
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setWindowModality(Qt::NonModal);
                box->show();
            },
            Qt::QueuedConnection);
    });
}

} // namespace Vorin::Common
