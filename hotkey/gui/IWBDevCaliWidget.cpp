/*
 * Runs the frame's calibration page: it opens a separate full-screen calibration window, resets
 * the frame's stored calibration and greys the buttons while the frame is not ready. Readiness
 * comes in through onConnectionChanged() and reaches the buttons through m_notice. Each start
 * replaces the previous calibration window, and `calibrating` is true from that start until the
 * window's exitEvent(). The two-point and nine-point slots share startCalibration() and differ
 * only in the mode they pass.
 */
#include "hotkey/gui/IWBDevCaliWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ScreenChangeEventHandler.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"
#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/gui/SvgPixmap.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/gui/CalibrateWidget.h"

#include "ui_IWBDevCaliWidget.h"

#include <QApplication>
#include <QMessageBox>

namespace {

constexpr int kPageTwoPoints = 1;
constexpr int kPageNinePoints = 2;
constexpr int kPageIconSide = 80;

} // namespace

IWBDevCaliWidget::IWBDevCaliWidget(QWidget* parent)
    : QDialog(parent)
    , ConfigPage(0)
    , m_ui(std::make_unique<Ui::IWBDevCaliWidget>())
{
    initServerResources();
    // setupUi() also connects the on_<object>_clicked slots by name, so renaming a button in the
    // form or its slot here breaks the connection without a compile error.
    m_ui->setupUi(this);
    m_ui->tabWidget->hide();
    m_ui->horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    // Read once here, because the signal below reports only later changes.
    m_connected = frame->connectedNow();
    connect(frame, &VrIWBCoordReceiver4Points::deviceReadyChanged, this, &IWBDevCaliWidget::onConnectionChanged);
    // removeTab() takes the page out of the tabs but does not delete it, so its two buttons can
    // still be handed to the notice below.
    m_ui->tabWidget->removeTab(m_ui->tabWidget->indexOf(m_ui->tabTwoPtsCali));
    m_ui->btnIWBDevCali9->hide();
    m_ui->btnIWBDevCaliReset9->hide();
    const float factor = getScreenScaleFactor();
    // The icons grow with the screen but never shrink: a factor of 1.5 gives 120 pixels, a factor
    // of 0.8 still 80.
    const int side = factor > 1.0f ? int(kPageIconSide * factor) : kPageIconSide;
    for (QToolButton* button : {m_ui->btnIWBDevCali9i, m_ui->btnIWBDevCaliReset9i}) {
        button->setIconSize(QSize(side, side));
        button->setStyleSheet(QStringLiteral("QToolButton{border:none;}"));
    }
    m_notice = new DeviceNotice(DeviceNotice::Device::TouchFrame, this);
    m_ui->verticalLayout_2->insertWidget(0, m_notice);
    m_notice->setGreyedButtons({m_ui->btnIWBDevCali2, m_ui->btnIWBDevCaliReset2, m_ui->btnIWBDevCali9i,
                                m_ui->btnIWBDevCaliReset9i});
    // Needs m_notice with its list of buttons, so it cannot move further up.
    updateButtons();
    const ServerScreenFactors factors = screenScaleFactors();
    resize(int(width() * factors.width), int(height() * factors.height));
    // Plain QPushButtons keep their form size; the filter lets the other widgets be scaled.
    PageScaling::scaleInside(this, factors.width, factors.height,
                             [](const QWidget* widget) { return !PageScaling::isExactly(widget, "QPushButton"); });
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

IWBDevCaliWidget::~IWBDevCaliWidget()
{
    // The screen has no parent, so Qt does not delete it with the page. Before the first
    // calibration it is null, which delete accepts.
    delete m_screen;
}

void IWBDevCaliWidget::showNinePointsTab()
{
    m_ui->tabWidget->setCurrentWidget(m_ui->tabNinePtsCali);
}

void IWBDevCaliWidget::retranslateUI()
{
    setWindowTitle(QString());
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_ui->btnIWBDevCali2),
                                    static_cast<QAbstractButton*>(m_ui->btnIWBDevCali9),
                                    static_cast<QAbstractButton*>(m_ui->btnIWBDevCali9i)})
        button->setText(tr("Calibrate"));
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_ui->btnIWBDevCaliReset2),
                                    static_cast<QAbstractButton*>(m_ui->btnIWBDevCaliReset9),
                                    static_cast<QAbstractButton*>(m_ui->btnIWBDevCaliReset9i)})
        button->setText(tr("Reset"));
    m_ui->ckbDuplicate->setText(tr("Duplicate"));
    QTabWidget* tabs = m_ui->tabWidget;
    const int twoPoints = tabs->indexOf(m_ui->tabTwoPtsCali);
    // indexOf() gives -1 for a page that is not in the tabs, as for the two-point page since the
    // constructor removed it.
    if (twoPoints >= 0)
        tabs->setTabText(twoPoints, tr("2 Points"));
    const int ninePoints = tabs->indexOf(m_ui->tabNinePtsCali);
    if (ninePoints >= 0)
        tabs->setTabText(ninePoints, tr("9 Points"));
    tabs->setTabText(tabs->currentIndex(), tr("9 Points"));
    m_notice->retranslateUI();
    // The direction is kept as an integer property of the application, and a missing property
    // reads as 0, which is left to right.
    setLayoutDirection(Qt::LayoutDirection(qApp->property(Server::kDirectionProperty).toInt()));
}

void IWBDevCaliWidget::updateButtons()
{
    // The calibration buttons, greyed with the reason while the frame is not ready.
    m_notice->setDevicePresent(m_connected);
    m_ui->ckbDuplicate->hide();
}

void IWBDevCaliWidget::onConnectionChanged(bool connected)
{
    // A repeated report of the same state leaves the buttons alone.
    if (connected == m_connected)
        return;
    m_connected = connected;
    updateButtons();
}

void IWBDevCaliWidget::handle_exit_calibration_widget()
{
    // The screen is not deleted here, because it is the sender of the signal being handled. It
    // stays until the next start or the page's end.
    calibrating = false;
}

void IWBDevCaliWidget::handle_restart_app()
{
    emit restartAppRequest();
}

void IWBDevCaliWidget::startCalibration(int mode)
{
    calibrating = true;
    if (m_screen) {
        // A screen still running is dropped without its closing steps.
        disconnect(m_screen, &CalibrateWidget::exitEvent, this, &IWBDevCaliWidget::handle_exit_calibration_widget);
        disconnect(m_screen, &CalibrateWidget::restartEvent, this, &IWBDevCaliWidget::handle_restart_app);
        delete m_screen;
        m_screen = nullptr;
    }
    // Made without a parent, so that it is a top-level window that can cover the whole screen
    // instead of lying inside the page.
    m_screen = new CalibrateWidget(kPageNinePoints, nullptr);
    connect(m_screen, &CalibrateWidget::exitEvent, this, &IWBDevCaliWidget::handle_exit_calibration_widget);
    connect(m_screen, &CalibrateWidget::restartEvent, this, &IWBDevCaliWidget::handle_restart_app);
    m_screen->setAttribute(Qt::WA_AcceptTouchEvents);
    m_screen->setWindowState(Qt::WindowActive);
    // Mode and texts are set before the window is shown; the targets are laid out after it has
    // gone full screen, and the calibration begins last, on a visible window.
    m_screen->setMode(mode);
    m_screen->retranslateUI();
    m_screen->showFullScreen();
    m_screen->layoutTargets();
    m_screen->show();
    m_screen->setAttribute(Qt::WA_AcceptTouchEvents);
    m_screen->reset();
    m_screen->beginCalibration();
}

void IWBDevCaliWidget::resetCalibration()
{
    // A return of 0 is success; any other value leads to the failure text.
    const bool reset = VrIWBCoordReceiver4Points::instance()->resetCalibrationData() == 0;
    // Said only when the frame confirmed it; a frame that did not answer keeps its calibration.
    QMessageBox box(QMessageBox::Information, serverWindowTitle(),
                    reset ? tr("Calibration data succesfully reset") : tr("The calibration data could not be reset."),
                    QMessageBox::Ok, this);
    // Modal: the slot returns only when the user has closed the message.
    box.exec();
}

void IWBDevCaliWidget::on_btnIWBDevCali9_clicked()
{
    startCalibration(kPageNinePoints);
}

void IWBDevCaliWidget::on_btnIWBDevCaliReset9_clicked()
{
    resetCalibration();
}

void IWBDevCaliWidget::on_btnIWBDevCali2_clicked()
{
    startCalibration(kPageTwoPoints);
}

void IWBDevCaliWidget::on_btnIWBDevCaliReset2_clicked()
{
    resetCalibration();
}

void IWBDevCaliWidget::on_ckbDuplicate_clicked()
{
    // The click alone counts: whether the box is ticked is not looked at, and each click sends the
    // data again for the screen's size.
    int width = 0;
    int height = 0;
    screenSize(width, height, 0);
    ScreenChangeEventHandler::resendCalibrationDataByNewResolution(width, height);
}

void IWBDevCaliWidget::on_btnIWBDevCali9i_clicked()
{
    // The icon button goes through the plain button's slot, so both stay the same in behaviour.
    on_btnIWBDevCali9_clicked();
}

void IWBDevCaliWidget::on_btnIWBDevCaliReset9i_clicked()
{
    on_btnIWBDevCaliReset9_clicked();
}
