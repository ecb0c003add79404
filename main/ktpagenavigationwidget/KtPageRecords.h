#pragma once
// What the page navigator records of a page or a group for its undo steps, and hands back to
// itself when a step is undone or redone (the kinds of a new page are the pages' interface's).
// The page tree shares them.

#include "core/IPages.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

// One page: its group ("Anonymous", or empty, for a page in no group), its slide id, its note, and
// its position within its group (within the whole list when there are no groups).
struct KtPageRecord
{
    QString groupId;
    QString slideId;
    QString note;
    int index = 0;
};

// One group with its pages, the three lists in page order.
struct KtGroupRecord
{
    QString groupId;
    QString groupName;
    int index = 0;   // position among the groups
    QStringList slideIds;
    QStringList notes;
    QList<QPixmap> thumbnails;
};
