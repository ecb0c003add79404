/*
 * Reads the pens' start colour from the settings and runs the screen pick between hiding and
 * showing the tool windows. Both functions accept a null application.
 */
#include "ktdrawingforms/DrawingFormsCommon.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "ktdrawingforms/DrawingFormsLog.h"
#include "core/IPopups.h"
#include "core/IToolManager.h"
#include "widget/KtColorSwatch.h"

#include <QSettings>

namespace {

constexpr char kDrawingColorKey[] = "Colors/DrawingColor";
constexpr int kHidePopupsForPick = 3;

} // namespace

QColor storedDrawingColour(IApplication* app)
{
    QSettings* advance = app ? app->getSettings().value(Core::kAdvanceSettings) : nullptr;
    if (!advance)
        return QColor(0, 0, 0);
    // The default goes through the same conversion as a stored value, so an absent key gives black
    // without the warning.
    const QVariant stored = advance->value(QLatin1String(kDrawingColorKey), QColor(0, 0, 0));
    const QColor colour = stored.value<QColor>();
    if (colour.isValid())
        return colour;
    qCWarning(lcDrawingForms) << "Colors/DrawingColor holds no colour, the pens draw black:" << stored;
    return QColor(0, 0, 0);
}

QColor pickScreenColour(IApplication* app)
{
    if (IPopups* popups = app ? app->getPopups() : nullptr)
        popups->showSecondWidget(kHidePopupsForPick, false);
    IToolManager::setToolWindowsVisible(false);
    const QColor picked = KtColorSwatch::pickFromScreen();
    // Shown again before the result is looked at, so a cancelled pick brings the tools back too.
    // The popups hidden above are not reopened here.
    IToolManager::setToolWindowsVisible(true);
    if (!picked.isValid())
        qCInfo(lcDrawingForms) << "The eyedropper gave no colour; nothing changes.";
    return picked;
}
