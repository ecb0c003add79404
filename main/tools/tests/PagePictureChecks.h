#pragma once
// What the tests of the board windows that put pictures on the page read: the pictures saved in a
// folder and the text of the message bubble.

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
