#pragma once
// The four-point frame's information page: model, versions, identifier code, touch points, lamps,
// compile time and USB ids, asked of the frame at each reload while it is ready; otherwise only
// "Device was disconnected". Stores nothing. GUI thread: a query waits up to four times 600 ms.

#include "hotkey/UIBase/ConfigPage.h"
#include "hotkey/gui/FrameInfoView.h"

#include <QDialog>
#include <QStringList>

struct DEVICEINFOEXC;

class DeviceInfoWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit DeviceInfoWidget(QWidget* parent = nullptr);
    ~DeviceInfoWidget() override;

    void reload() override;
    void deactivate() override {}
    void retranslateUI() override;

    // The seven values of the frame's record, in row order.
    static QStringList infoValues(const DEVICEINFOEXC& info);
    const FrameInfoView& view() const { return m_view; }

public slots:
    void onConnectionChanged(bool bConncted);
    void updateView();

private:
    bool m_bConnected = false;
    FrameInfoView m_view;
};
