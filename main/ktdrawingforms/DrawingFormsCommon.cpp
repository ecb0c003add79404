#include "ktdrawingforms/DrawingFormsCommon.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "ktdrawingforms/DrawingFormsLog.h"
#include "mainwindow/MainWindow.h"
#include "tools/KtToolsManagement.h"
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
    const QVariant stored = advance->value(QLatin1String(kDrawingColorKey), QColor(0, 0, 0));
    const QColor colour = stored.value<QColor>();
    if (colour.isValid())
        return colour;
    qCWarning(lcDrawingForms) << "Colors/DrawingColor holds no colour, the pens draw black:" << stored;
    return QColor(0, 0, 0);
}

QColor pickScreenColour(IApplication* app)
{
    if (auto* window = qobject_cast<MainWindow*>(app ? app->getMainWindow() : nullptr))
        window->showSecondWidget(kHidePopupsForPick, false);
    KtToolsManagement::instance()->setToolsVisible(false);
    const QColor picked = KtColorSwatch::pickFromScreen();
    KtToolsManagement::instance()->setToolsVisible(true);
    if (!picked.isValid())
        qCInfo(lcDrawingForms) << "The eyedropper gave no colour; nothing changes.";
    return picked;
}
