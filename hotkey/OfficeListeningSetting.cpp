/*
 * Puts the listening setting into a LibreOffice profile and keeps it there past the closing of an
 * office that is running. ensure() writes it and, while the profile is in use, sets up one
 * watcher; the watcher calls profileChanged(), which drops it once the profile is free and runs
 * ensure() again. A non-null m_watcher is therefore also the state "another check is due".
 */
#include "hotkey/OfficeListeningSetting.h"

#include "hotkey/MyLog.h"
#include "hotkey/ServerLog.h"

#include "platform/LibreOfficeLink.h"

#include <QDir>
#include <QFileSystemWatcher>

namespace {

void tell(const QString& line)
{
    MyLog::instance()->write(line);
    qCInfo(lcServer).noquote() << line;
}

} // namespace

OfficeListeningSetting::OfficeListeningSetting(const QString& profile, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
{
}

OfficeListeningSetting::~OfficeListeningSetting() = default;

bool OfficeListeningSetting::ensure()
{
    namespace LibreOffice = Platform::LibreOffice;
    const Result<LibreOffice::SettingWritten> written = LibreOffice::ensureListeningSetting(m_profile);
    if (!written) {
        tell(written.error());
        return false;
    }
    // A setting found while an office runs can still be lost at its closing, so only a free
    // profile ends the matter here.
    if (written.value() == LibreOffice::SettingWritten::AlreadyThere && !LibreOffice::profileInUse(m_profile)) {
        stopWatching();
        return true;
    }
    if (written.value() == LibreOffice::SettingWritten::Written)
        tell(QStringLiteral("LibreOffice's listening setting \"%1\" was written into its profile '%2'; "
                            "LibreOffice takes it at its next start.")
                 .arg(LibreOffice::acceptString(), m_profile));
    // The LibreOffice running now would drop it on closing: written again once it has closed.
    if (LibreOffice::profileInUse(m_profile) && !m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        // The folder above the profile is watched, so changes that do not concern the profile
        // arrive too; profileChanged() sorts them out by asking profileInUse() again.
        m_watcher->addPath(QDir(m_profile).absoluteFilePath(QStringLiteral("..")));
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &OfficeListeningSetting::profileChanged);
    }
    return true;
}

void OfficeListeningSetting::profileChanged()
{
    if (Platform::LibreOffice::profileInUse(m_profile))
        return;
    // The office has closed and written its settings back, maybe without ours.
    stopWatching();
    ensure();
}

// release() empties m_watcher at once, so an ensure() that follows directly can set up a new
// watcher while the old one still awaits deletion.
void OfficeListeningSetting::stopWatching()
{
    // The watcher may be the one telling us now.
    if (m_watcher)
        m_watcher.release()->deleteLater();
}
