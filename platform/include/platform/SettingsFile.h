#pragma once
// The one way our programs open a settings (INI) file for reading. A damaged file costs nothing
// and is named once in the log: a file larger than kMaxSettingsFileBytes, a folder or another
// non-file in its place, a file that cannot be read or one holding NUL bytes (no text) is not
// used. The reader then gets settings holding no value, so that every key answers its default,
// and nothing it sets is written anywhere. Each refused file is logged once per process (again
// after it has been readable in between), with the reason and what the reader uses instead.
// Safe on any thread.

#include "platform/Result.h"

#include <QString>

#include <memory>

class QSettings;

namespace Platform {

// Far above any settings file we or the device server write.
inline constexpr qint64 kMaxSettingsFileBytes = 4 * 1024 * 1024;

// Says why the file at `path` is no settings file to read; ok for a missing file (no settings yet).
// Reads at most kMaxSettingsFileBytes of it. Logs nothing.
Status checkSettingsFile(const QString& path);

// The INI settings of `path`, or, when the file is refused, settings without a value. `instead`
// completes the log line ("... was not read: <reason>. <instead>"); empty: the built-in defaults.
// `iniCodec` as QSettings::setIniCodec, null for QSettings' own.
std::unique_ptr<QSettings> openSettingsFile(const QString& path, const char* iniCodec = nullptr,
                                            const QString& instead = QString());

// True for the settings that openSettingsFile gave in place of a refused file.
bool isRefusedSettings(const QSettings& settings);

} // namespace Platform
