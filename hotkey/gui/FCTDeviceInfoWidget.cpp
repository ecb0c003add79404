/*
 * Shows what the frame answers about itself and follows its connection. The constructor takes the
 * current state, builds the rows through FrameInfoView, sets fonts and texts and then calls
 * reload(), which switches the view and queries the frame. Later connection changes lead to the
 * same reload().
 */
#include "hotkey/gui/FCTDeviceInfoWidget.h"

#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/VrFCTIWBHidDevice.h"
#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kFctModelLength = 9;

// Runs inside the initializer list, so the page has its name and size before FrameInfoView puts a
// layout on it.
QDialog* namedFctPage(QDialog* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("FCTDeviceInfoWidget"));
    page->resize(400, 300);
    return page;
}

} // namespace

FCTDeviceInfoWidget::FCTDeviceInfoWidget(QWidget* parent)
    : QDialog(parent)
    , ConfigPage(0)
    , m_bConnected(VrFCTIWBHidDevice::instance()->connectedNow())
    , m_view(namedFctPage(this), 2, FrameInfoView::Look())
{
    connect(VrFCTIWBHidDevice::instance(), &VrUsbHidWrapper::myDeviceConnectionChanged, this,
            &FCTDeviceInfoWidget::onConnectionChanged);
    const QString arial = QStringLiteral("Arial");
    for (QLabel* status : {m_view.disconnectedLabel, m_view.connectedLabel})
        status->setFont(QFont(arial, 20, QFont::Bold));
    m_view.titleLabel->setFont(QFont(arial, 12, QFont::Bold));
    for (QLabel* caption : m_view.captions)
        caption->setFont(QFont(arial, 10, QFont::Light));
    for (QLineEdit* value : m_view.valueFields)
        value->setFont(QFont(arial, 12, QFont::Bold));
    MySubClassButtonsHelper::instance()->subclassButtons(this);
    retranslateUI();
    reload();
}

FCTDeviceInfoWidget::~FCTDeviceInfoWidget() = default;

// A longer model is cut after nine characters: "ABCDEFGHIJKL" becomes "ABCDEFGHI". The two empty
// texts of a failed query clear what an earlier one left in the rows.
QStringList FCTDeviceInfoWidget::infoValues(bool answered, const QString& model, const QString& version)
{
    if (!answered)
        return {QString(), QString()};
    return {model.left(kFctModelLength), version};
}

// The view is switched first; without a frame the method ends there, with no query to wait for and
// the old values left in the hidden rows.
void FCTDeviceInfoWidget::reload()
{
    m_view.showConnected(m_bConnected);
    if (!m_bConnected)
        return;
    qCDebug(lcServer) << "reload.....";
    QString model;
    QString version;
    const bool answered = VrFCTIWBHidDevice::instance()->getModelAndVersion(model, version);
    m_view.setValues(infoValues(answered, model, version));
}

void FCTDeviceInfoWidget::retranslateUI()
{
    setWindowTitle(tr("Dialog"));
    // "Infomation" as the translations carry it.
    m_view.notice->retranslateUI();
    m_view.setTexts(tr("Device was disconnected"), tr("Device was connected"), tr("Device Infomation"),
                    {tr("Model"), tr("Version")});
    setLayoutDirection(Qt::LayoutDirection(qApp->property(Server::kDirectionProperty).toInt()));
}

// A repeated report of the same state is dropped, which spares a blocking query. updateView()
// queries regardless.
void FCTDeviceInfoWidget::onConnectionChanged(bool bConncted)
{
    if (bConncted == m_bConnected)
        return;
    m_bConnected = bConncted;
    reload();
}

void FCTDeviceInfoWidget::updateView()
{
    reload();
}
