#pragma once
// Where a web-page widget lives and how big it is shown.

#include "canvas/CanvasGlobal.h"

#include <QMetaType>
#include <QString>

struct WebWidgetInfo
{
    QString folderPath;
    QString pagePath;
    QString relativePath;
    QString pageFile;
    double width = -1;    // -1: the engine default (800)
    double height = -1;   // -1: the engine default (600)
    bool resizable = false;
};
Q_DECLARE_METATYPE(WebWidgetInfo)
