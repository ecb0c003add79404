#pragma once
// The presentation pen-function page of the two pens, whose function lists depend on the
// presentation program's version. Least form: an empty page that keeps what the controller gives
// it; the rest is logged as not built yet.
// TODO(#77): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QWidget>

class TavroPptWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit TavroPptWidget(QWidget* parent = nullptr);
    ~TavroPptWidget() override;

    void retranslateUI() override;

    // The major version of the presentation program; -1 while none is known.
    void setPPTVersion(int version);
    int pptVersion() const { return m_version; }

signals:
    void modificationChanged();
    void saved();

private:
    int m_version = -1;
};
