#pragma once
// What the Office annotation's tests share: the fake desktop with its running applications, and
// a timer event handed to the annotation as its watch would.

#include "officeannotation/VrSOfficeScreenAnnotation.h"
#include "testsupport/FakeOfficeDesktop.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimerEvent>

#include <cmath>

// One tick of the 400 ms watch.
inline void tick(VrSOfficeScreenAnnotation& note)
{
    QTimerEvent event(0);
    QCoreApplication::sendEvent(&note, &event);
}

// The calls of the fake automation that asked for a running application.
inline int lookUps(const Platform::FakeOfficeAutomation& office, const QString& progId)
{
    return office.calls().count(QStringLiteral("active ") + progId);
}

// A recorded call's numbers, after its name, for comparing within rounding; the other words as
// they stand.
inline bool sameCall(const QString& recorded, const QString& expected)
{
    const QStringList got = recorded.split(QLatin1Char(' '));
    const QStringList want = expected.split(QLatin1Char(' '));
    if (got.size() != want.size())
        return false;
    for (int i = 0; i < got.size(); ++i) {
        bool gotNumber = false, wantNumber = false;
        const double a = got[i].toDouble(&gotNumber);
        const double b = want[i].toDouble(&wantNumber);
        if (gotNumber && wantNumber ? std::abs(a - b) > 1e-3 : got[i] != want[i])
            return false;
    }
    return true;
}
