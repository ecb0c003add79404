/*
 * The constructor connects a lambda to each signal it listens to, and each lambda appends one line
 * to the public list heard. A line starts with the signal's name, followed by its values with
 * blanks between them, so a test can compare plain strings.
 */
#pragma once
// The board program's end of the link in a test (its KtVavadavServerManager): every signal it
// emits, as one line each, in the order heard.

#include "pen/KtVavadavServerManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Every signal of the board's end, as one line each, in the order heard.
class BoardEnd : public QObject
{
public:
    // Passing this as the context ends the connections with the recorder, so the link may outlive
    // it. Flags are written as 1 or 0.
    explicit BoardEnd(KtVavadavServerManager* link)
    {
        // State 1, id 2 at 30, 40 with size 5 x 6 and reserved 0 gives "IWBPointReceived 1 2 30 40
        // 5 6 0".
        auto point = [](const char* name, const IWBPoint& p) {
            return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                .arg(QLatin1String(name)).arg(p.state).arg(p.id).arg(p.x).arg(p.y).arg(p.width).arg(p.height)
                .arg(p.reserved);
        };
        connect(link, &KtVavadavServerManager::penStatusChanged, this, [this](bool manual, STPENSTATUSC s) {
            QString line = QStringLiteral("penStatusChanged %1").arg(manual);
            // One number for each slot, in array order.
            for (qint32 slot : s.status)
                line += QLatin1Char(' ') + QString::number(slot);
            heard << line;
        });
        connect(link, &KtVavadavServerManager::hotkeyReceivedEvent, this,
                [this](int f) { heard << QStringLiteral("hotkeyReceivedEvent %1").arg(f); });
        connect(link, &KtVavadavServerManager::TavroMessageNoReceivedEvent, this,
                [this](int f) { heard << QStringLiteral("TavroMessageNoReceivedEvent %1").arg(f); });
        connect(link, &KtVavadavServerManager::configChanged, this, [this] { heard << QStringLiteral("configChanged"); });
        connect(link, &KtVavadavServerManager::IWBConnectionChanged, this,
                [this](bool c) { heard << QStringLiteral("IWBConnectionChanged %1").arg(c); });
        connect(link, &KtVavadavServerManager::IWB4PtConnectionChanged, this,
                [this](bool c) { heard << QStringLiteral("IWB4PtConnectionChanged %1").arg(c); });
        // point is a local of the constructor, so the lambdas hold a copy of it.
        connect(link, &KtVavadavServerManager::IWBPointReceived, this,
                [this, point](IWBPoint& p) { heard << point("IWBPointReceived", p); });
        connect(link, &KtVavadavServerManager::IWB4PtPointReceived, this,
                [this, point](IWBPoint& p) { heard << point("IWB4PtPointReceived", p); });
        connect(link, &KtVavadavServerManager::usbConnectionChanged, this,
                [this](bool c) { heard << QStringLiteral("usbConnectionChanged %1").arg(c); });
        // The path is the rest of the line and may itself contain blanks.
        connect(link, &KtVavadavServerManager::openKTFDocument, this,
                [this](const QString& path) { heard << QStringLiteral("openKTFDocument ") + path; });
    }
    QStringList heard;
};
