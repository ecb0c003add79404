#pragma once
// For tests: where pictures for a person to look at go ($KT_SCREENSHOT_DIR, else the default that
// CTest sets).

#include <QDir>
#include <QImage>
#include <QString>

namespace Platform {

// The folder, made if missing; empty when neither variable is set.
inline QString screenshotFolder()
{
    const QString folder =
        qEnvironmentVariable("KT_SCREENSHOT_DIR", qEnvironmentVariable("KT_SCREENSHOT_DIR_DEFAULT"));
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

// Saves `image` as `name` in the screenshot folder, when there is one.
inline void saveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = screenshotFolder();
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name));
}

} // namespace Platform
