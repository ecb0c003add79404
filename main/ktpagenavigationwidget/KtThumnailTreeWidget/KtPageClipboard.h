#pragma once
// The page that the page tree's cut or copy kept, for its paste.

#include <QPixmap>
#include <QString>

struct KtPageClipboard
{
    bool valid = false;   // false until the first cut or copy; nothing clears it
    QString groupId;
    QString slideId;
    QString note;
    QPixmap thumbnail;
};
