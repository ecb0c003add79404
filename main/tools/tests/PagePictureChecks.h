#pragma once
// What the tests of the pictures that board windows put on the page read: the pictures saved in a
// folder, and the message bubble's text.

#include "widget/KtTimeMsgBox.h"

#include <QDir>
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
