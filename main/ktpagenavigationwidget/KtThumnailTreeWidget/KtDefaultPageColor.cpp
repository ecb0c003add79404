#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtDefaultPageColor.h"

#include "core/CoreConstants.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QSettings>

namespace KtDefaultPageColor {
namespace {

constexpr char kFillColorKey[] = "Colors/FillColor";

} // namespace

QColor read(const QSettings& advance)
{
    // Stored as colour text ("#ffffff", a colour name) or as a colour variant.
    const QColor color = advance.value(QLatin1String(kFillColorKey)).value<QColor>();
    return color.isValid() ? color : QColor(255, 255, 255, 255);
}

QColor read()
{
    const auto advance = Platform::openSettingsFile(Platform::configLocation() + QLatin1String(Core::kAdvanceFile));
    return read(*advance);
}

} // namespace KtDefaultPageColor
