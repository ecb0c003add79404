#pragma once
// The document-camera program's pen-function page of the two pens. Least form: an empty page; the
// rest is logged as not built yet.
// TODO(#77): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QTabWidget>

class TavroCameraWidget : public QTabWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit TavroCameraWidget(QWidget* parent = nullptr);
    ~TavroCameraWidget() override;

    void retranslateUI() override;

signals:
    void modificationChanged();
    void saved();
};
