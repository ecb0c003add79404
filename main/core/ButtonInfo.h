#pragma once
// One record of the command catalogue: everything a toolbar, menu or popup needs to show and
// dispatch the button of one QUIControls id.

#include <QString>

struct ButtonInfo
{
    QString caption;         // translated in the context "SprelApplication"
    QString name;            // untranslated; key of the name map and the button's what's-this text
    int id = -1;             // the QUIControls value
    QString pixmapPath;      // raster picture; empty for all records but one
    QString iconPath;        // SVG resource of the button's picture
    QString spareText1;      // empty; consumers copy it along
    QString spareText2;      // empty; consumers copy it along
    QString stateIconPath;   // drawn over the icon while the button is selected
    QString secondIconPath;  // selected-state picture of the tool panel and the custom-toolbar editor
};
