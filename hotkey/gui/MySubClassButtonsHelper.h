#pragma once
// The shared hover and touch behaviour of the server's push buttons. Least form: it does nothing,
// logged as not built yet.
// TODO(#73): the button filter.

class QWidget;

class MySubClassButtonsHelper
{
public:
    static void subclassButtons(QWidget* page);
};
