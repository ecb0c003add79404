#pragma once
// The slot-function page of the first pen-tray model. Least form: an empty page; the rest is logged
// as not built yet.
// TODO(#78): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QGroupBox>

class Tavrotray1Widget : public QGroupBox, public ConfigPage
{
    Q_OBJECT

public:
    explicit Tavrotray1Widget(QWidget* parent = nullptr);
    ~Tavrotray1Widget() override;

    void retranslateUI() override;

signals:
    void modificationChanged();
};
