#pragma once
// For the tests of what runs a window modally (a dialog's exec(), a message box): the answer is
// queued before the call that opens the window and given as soon as the window is shown, however
// long the opening takes, instead of after a guessed while.

#include "KtTestWaits.h"

#include <QApplication>
#include <QByteArray>
#include <QDebug>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace KtTests {

// Calls `act` once, with the first shown top-level widget that `match` takes, as soon as there is
// one while the event loop runs (a modal window's own loop included). It gives up once the test
// function (or data row) that asked has ended, so that it never answers a later test's window,
// and with a warning once kWaitMs have passed.
inline void whenShown(std::function<bool(QWidget&)> match, std::function<void(QWidget&)> act)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    const QByteArray test = QTest::currentTestFunction();
    const QByteArray row = QTest::currentDataTag();
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, test, row, clock, match, act] {
        const bool expired = clock.hasExpired(kWaitMs);
        if (expired || QByteArray(QTest::currentTestFunction()) != test || QByteArray(QTest::currentDataTag()) != row) {
            if (expired)
                qWarning() << "The window that" << test << row << "waited for was not shown.";
            poll->stop();
            poll->deleteLater();
            return;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && match(*top)) {
                poll->stop();
                poll->deleteLater();
                act(*top);
                return;
            }
        }
    });
    poll->start();
}

// Matches a widget of class W.
template <typename W>
std::function<bool(QWidget&)> isA()
{
    return [](QWidget& widget) { return qobject_cast<W*>(&widget) != nullptr; };
}

// Matches the window that runs modally now.
inline std::function<bool(QWidget&)> isModal()
{
    return [](QWidget& widget) { return &widget == QApplication::activeModalWidget(); };
}

} // namespace KtTests
