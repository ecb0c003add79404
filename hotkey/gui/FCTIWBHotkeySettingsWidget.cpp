/*
 * Passes two clicks on to the frame and keeps both buttons enabled only while it is connected. The
 * state is read once in the constructor and then follows the frame's signal; both paths end in
 * updateButtons().
 */
#include "hotkey/gui/FCTIWBHotkeySettingsWidget.h"

#include "ui_FCTIWBHotkeySettingsWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/VrFCTIWBHidDevice.h"

FCTIWBHotkeySettingsWidget::FCTIWBHotkeySettingsWidget(QWidget* parent)
    : QDialog(parent)
    , ConfigPage(0)
    , m_ui(std::make_unique<Ui::FCTIWBHotkeySettingsWidget>())
{
    m_ui->setupUi(this);
    VrFCTIWBHidDevice* frame = VrFCTIWBHidDevice::instance();
    connect(frame, &VrUsbHidWrapper::myDeviceConnectionChanged, this,
            &FCTIWBHotkeySettingsWidget::handleIWBDeviceReadyChanged);
    m_connected = frame->connectedNow();
    updateButtons();
}

// Placed where the form's type is complete, as the unique_ptr needs it for deletion.
FCTIWBHotkeySettingsWidget::~FCTIWBHotkeySettingsWidget() = default;

void FCTIWBHotkeySettingsWidget::retranslateUI()
{
    setWindowTitle(tr("Default"));
    m_ui->btnDefaultHotkeys->setText(tr("Default"));
    m_ui->btnRemove->setText(tr("Remove"));
    setLayoutDirection(serverLayoutDirection());
}

// Repeated reports need no filter, since updateButtons() only sets the same state again.
void FCTIWBHotkeySettingsWidget::handleIWBDeviceReadyChanged(bool connected)
{
    m_connected = connected;
    updateButtons();
}

void FCTIWBHotkeySettingsWidget::updateButtons()
{
    m_ui->btnDefaultHotkeys->setEnabled(m_connected);
    m_ui->btnRemove->setEnabled(m_connected);
    // The button helper styles each button once, however often it is asked.
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

// Starts the write without asking the user first or looking at a result.
void FCTIWBHotkeySettingsWidget::on_btnDefaultHotkeys_clicked()
{
    VrFCTIWBHidDevice::instance()->setDefaultHotkeys();
}

void FCTIWBHotkeySettingsWidget::on_btnRemove_clicked()
{
    VrFCTIWBHidDevice::instance()->removeHotkeys();
}
