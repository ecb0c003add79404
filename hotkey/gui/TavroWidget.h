#pragma once
// The board program's pen-function page of the two pens. Least form: an empty page; the rest is
// logged as not built yet.
// TODO(#77): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QTabWidget>

class TavroWidget : public QTabWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit TavroWidget(QWidget* parent = nullptr);
    ~TavroWidget() override;

    void retranslateUI() override;

signals:
    void modificationChanged();
    void saved();
};
