#pragma once
// A frameless tool window with the framework's painted frame: a title bar with the title and a close
// icon, dragged by the title bar. Always a stay-on-top tool window with a translucent background;
// the subclass sizes it and sets title, titlePointSize (12) or titleHeight as it needs.

#include "KtTitleFrame.h"

#include <QWidget>

class KtWidgetBase : public KtTitledWindow<QWidget>
{
    Q_OBJECT

public:
    explicit KtWidgetBase(QWidget* parent = nullptr);
    KtWidgetBase(const QString& title, QWidget* parent = nullptr);

signals:
    // The close icon was clicked; the window closes right after.
    void onClose_signals();

protected:
    void closeClicked() override { emit onClose_signals(); }
};
