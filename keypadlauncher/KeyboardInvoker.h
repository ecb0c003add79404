#pragma once
// Turns the button's clicks into touch-keyboard calls.

#include <QObject>

class KeyboardInvoker : public QObject
{
    Q_OBJECT

public:
    explicit KeyboardInvoker(QObject* parent = nullptr);

public slots:
    // Shows the touch keyboard when it is hidden and hides it when it is shown.
    void showTabTip();
    void closeTabTip();
};
