#pragma once
// What the tests of the pen receiver pages look at: a form widget by its name, and which picture
// a lamp shows.

#include "hotkey/gui/SvgPixmap.h"

#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>

template <class T>
T* child(QWidget* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

// "off", "success", "failure", or "other" (the form's grey lamp, say).
inline QString lampState(const QLabel* lamp)
{
    const QPixmap shown = lamp->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return QStringLiteral("off");
    const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    for (const char* name : {"Success", "Failed"}) {
        const QImage picture = svgPixmap(QStringLiteral(":/res/Settings/%1.svg").arg(QLatin1String(name)), shown.size())
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        if (picture == image)
            return qstrcmp(name, "Success") == 0 ? QStringLiteral("success") : QStringLiteral("failure");
    }
    return QStringLiteral("other");
}
