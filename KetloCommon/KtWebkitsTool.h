#pragma once
// The reader of the web-page tools' widget files: each of six HTML applications lies in a folder of
// the installation with a "config.xml" in the W3C widget format that names its start page, the size
// the page wants and whether it may be resized. The web-page tool programs read types 0 to 2 (their
// own page), the board program types 3 to 5 (the activities it places on a page). One source for
// both; it keeps nothing between calls. GUI thread.

#include "KetloCommonExport.h"

#include <QObject>
#include <QString>

// What a widget file says; the record of the last column (empty texts, sizes -1, not resizable)
// whenever the file, its start page or the type is not there.
struct WebToolConfig
{
    QString folderPath;        // the tool's folder
    QString pagePath;          // its start page, a file of that folder
    QString relativePagePath;  // the last folder name and the start page ("Chart/index.html")
    QString source;            // the "src" text as written
    double pageWidth = -1.0;
    double pageHeight = -1.0;
    bool resizable = false;
};

class KETLOCOMMON_EXPORT KtWebkitsTool : public QObject
{
    Q_OBJECT

public:
    // 0 chemistry, 1 chart, 2 function plot, 3 "Categorize", 4 "Mapping", 5 "Match 2".
    enum WebToolType : unsigned { Chemistry = 0, Chart = 1, Function = 2, Categorize = 3, Mapping = 4, Match2 = 5 };

    static KtWebkitsTool* instance();

    // The folder of the pages of `webToolType` below the program folder's "Data", whether it exists
    // or not; empty for a number that is no type.
    static QString toolFolder(unsigned webToolType);

    // Reads the widget file of `webToolType` below the program folder's "Data" now. A start page
    // that is no file (a "content" without "src", a root other than "widget") gives the empty
    // record, as every other failure does.
    WebToolConfig readWidgetConfig(unsigned webToolType) const;

private:
    KtWebkitsTool() = default;
};
