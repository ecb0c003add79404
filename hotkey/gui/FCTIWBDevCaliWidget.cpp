/*
 * Offers calibration and reset of the frame from a settings page. The page owns one calibration
 * screen for its whole life and starts it afresh at each click, while reset goes straight to the
 * frame. The connection state, read once and then followed by signal, decides whether the visible
 * buttons work.
 */
#include "hotkey/gui/FCTIWBDevCaliWidget.h"

#include "hotkey/ServerConstants.h"
#include "hotkey/VrFCTIWBHidDevice.h"
#include "hotkey/gui/FCTCalibrateWidget.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ui_FCTIWBDevCaliWidget.h"

#include <QApplication>

FCTIWBDevCaliWidget::FCTIWBDevCaliWidget(QWidget* parent)
    : QDialog(parent)
    , ConfigPage(0)
    , m_ui(std::make_unique<Ui::FCTIWBDevCaliWidget>())
{
    initServerResources();
    m_ui->setupUi(this);
    m_screen = std::make_unique<FCTCalibrateWidget>();
    connect(m_screen.get(), &FCTCalibrateWidget::exitEvent, this, &FCTIWBDevCaliWidget::handle_exit_calibration_widget);
    m_screen->hide();
    VrFCTIWBHidDevice* frame = VrFCTIWBHidDevice::instance();
    m_connected = frame->connectedNow();
    connect(frame, &VrUsbHidWrapper::myDeviceConnectionChanged, this, &FCTIWBDevCaliWidget::onConnectionChanged);
    updateButtons();
}

// Defined here because the unique_ptr members need the complete form and screen types to delete
// them.
FCTIWBDevCaliWidget::~FCTIWBDevCaliWidget() = default;

void FCTIWBDevCaliWidget::retranslateUI()
{
    setWindowTitle(tr("Dialog"));
    m_ui->btnCalibrate->setText(tr("Calibrate"));
    m_ui->btnCalibratei->setText(tr("Calibrate"));
    m_ui->btnReset->setText(tr("Reset"));
    m_ui->btnReseti->setText(tr("Reset"));
    setLayoutDirection(Qt::LayoutDirection(qApp->property(Server::kDirectionProperty).toInt()));
}

void FCTIWBDevCaliWidget::updateButtons()
{
    m_ui->btnCalibratei->setEnabled(m_connected);
    m_ui->btnReseti->setEnabled(m_connected);
    m_ui->btnCalibrate->hide();
    m_ui->btnReset->hide();
}

void FCTIWBDevCaliWidget::onConnectionChanged(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    updateButtons();
}

// Nothing to undo: the screen has hidden itself before it emits exitEvent().
void FCTIWBDevCaliWidget::handle_exit_calibration_widget()
{
}

// The order matters: the window is made full screen first, as layoutTargets() reads its size, and
// beginCalibration() then starts with all targets pending.
void FCTIWBDevCaliWidget::on_btnCalibrate_clicked()
{
    m_screen->setWindowState(Qt::WindowActive);
    m_screen->retranslateUI();
    m_screen->showFullScreen();
    m_screen->layoutTargets();
    m_screen->show();
    m_screen->beginCalibration();
}

void FCTIWBDevCaliWidget::on_btnReset_clicked()
{
    VrFCTIWBHidDevice::instance()->resetCalibration();
}

// Connected by its name through setupUi(): renaming the slot or the button in the form cuts the
// link without a compile error.
void FCTIWBDevCaliWidget::on_btnCalibratei_clicked()
{
    on_btnCalibrate_clicked();
}

void FCTIWBDevCaliWidget::on_btnReseti_clicked()
{
    on_btnReset_clicked();
}
