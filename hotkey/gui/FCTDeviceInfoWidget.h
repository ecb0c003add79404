#pragma once
// The FCT frame's information page: its model and version, asked of the frame at each reload
// while it is connected; otherwise only "Device was disconnected". Stores nothing; its sizes are
// the same at every screen size. GUI thread: a query waits up to 600 ms.

#include "hotkey/UIBase/ConfigPage.h"
#include "hotkey/gui/FrameInfoView.h"

#include <QDialog>
#include <QStringList>

class FCTDeviceInfoWidget : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit FCTDeviceInfoWidget(QWidget* parent = nullptr);
    ~FCTDeviceInfoWidget() override;

    void reload() override;
    void deactivate() override {}
    void retranslateUI() override;

    // The two values of a query: its model (at most nine characters) and version, or two empty
    // texts when it failed.
    static QStringList infoValues(bool answered, const QString& model, const QString& version);
    const FrameInfoView& view() const { return m_view; }

public slots:
    void onConnectionChanged(bool bConncted);
    void updateView();

private:
    bool m_bConnected = false;
    FrameInfoView m_view;
};
