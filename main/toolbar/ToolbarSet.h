#pragma once
// One tool set of the centre toolbar, stored by name: the standard set "Standard", a custom set
// of the teacher's, or the slide-show set "PagePlay". At most nine tools, in toolbar order; the
// three texts that the command catalogue carries along stay empty.

#include "core/ButtonInfo.h"

#include <QColor>
#include <QString>

#include <array>

struct ToolbarSet
{
    static constexpr int kMaxTools = 9;

    QString leadingText;
    QString picturePath;        // standard set: the catalogue icon of "Standard"; custom: "/image"
    QString customPicturePath;  // custom: "/Customimage"
    QString text;
    QString selectedIconPath;   // the catalogue's selected icon of "Standard" or "Custom"
    QString text2;
    QString title;              // standard set: the caption of "Standard"; custom: "/title"
    int toolCount = 0;          // 0 to kMaxTools
    QColor backgroundColor;     // invalid unless the custom editor gave one while the program runs
    std::array<ButtonInfo, kMaxTools> tools;

    // Appends a tool; a set that is full stays as it is.
    void append(const ButtonInfo& tool)
    {
        if (toolCount < kMaxTools)
            tools[toolCount++] = tool;
    }
};
