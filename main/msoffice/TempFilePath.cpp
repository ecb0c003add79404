/*
 * Builds a new temporary path per call, appending the suffix unchanged.
 */
#include "msoffice/TempFilePath.h"

#include "mainwindow/MainWindow.h"

#include <QDir>

QString getTempFilePath(const QString& suffix)
{
    return QDir(QDir::tempPath()).filePath(createUuidString() + suffix);
}
