#include "hotkey/gui/PenSettingsWrite.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerLog.h"
#include "platform/SettingsFile.h"

#include <QMessageBox>
#include <QSettings>

bool penSettingsWritten(QSettings& option, QWidget* page, const QString& message)
{
    option.sync();
    // A refused file (damaged, or no file in its place) takes nothing, so that is a failure too.
    if (option.status() == QSettings::NoError && !Platform::isRefusedSettings(option))
        return true;
    qCWarning(lcServer) << "The pen settings could not be written to" << option.fileName();
    QMessageBox::warning(page, serverWindowTitle(), message);
    return false;
}
