#pragma once
// Small workbooks for the roster tests: a zip package of the parts given, written as they are.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>

using Parts = QList<QPair<QString, QByteArray>>;

inline bool writeZip(const QString& path, const Parts& parts)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& part : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(part.first)))
            return false;
        file.write(part.second);
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// Every part of a package by name, expanded; empty when it cannot be read.
inline QList<QPair<QString, QByteArray>> readZip(const QString& path)
{
    QList<QPair<QString, QByteArray>> parts;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return parts;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        parts.append({zip.getCurrentFileName(), file.readAll()});
    }
    return parts;
}
