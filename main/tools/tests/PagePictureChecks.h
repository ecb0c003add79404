#pragma once
// What the tests of the pictures that board windows put on the page share: the pictures saved in a
// folder, a temporary folder nothing can be written to, and the message bubble's text.

#include "widget/KtTimeMsgBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>

inline QStringList picturesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
}

// The message bubble's text when it shows; it is hidden again for the next check.
inline QString bubbleText()
{
    KtTimeMsgBox* bubble = KtTimeMsgBox::instance();
    const bool shown = bubble->isVisible();
    bubble->hide();
    const auto labels = bubble->findChildren<QLabel*>();
    return shown && !labels.isEmpty() ? labels.first()->text() : QString();
}

// Puts a file where the folder is: nothing can be written there, not even by root. False when the
// folder could not be replaced.
inline bool blockFolder(const QString& folder)
{
    if (!QDir(folder).removeRecursively())
        return false;
    QFile blocker(folder);
    return blocker.open(QIODevice::WriteOnly);
}
