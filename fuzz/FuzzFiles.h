#pragma once
// What the harnesses of our file readers share: one private folder per fuzzing process, the input
// written to a file in it (the readers take files, as the program hands them files), and a quiet
// log (every refused input would log a warning).

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace FuzzFiles {

// The folder, made at the first call and removed when the process ends normally.
inline QString sandbox()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        return true;
    }();
    Q_UNUSED(quiet)
    return dir.path();
}

// Writes the input as the file path (its folder made when missing).
inline void write(const QString& path, const uint8_t* data, size_t size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
}

} // namespace FuzzFiles
