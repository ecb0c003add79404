/*
 * Shows a receiver record kept in m_receiverInfo and turns clicks into signals. setReceiverInfo()
 * stores or drops the record and calls reload(), which formats it into the fields or shows the
 * disconnected state. The page does not reach the receiver itself: connection state, refresh and
 * navigation are all asked for by signal.
 */
#include "hotkey/gui/Halda2HardwareWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/gui/ReceiverInfoFormat.h"

#include "ui_Halda2HardwareWidget.h"

#include <QApplication>

Halda2HardwareWidget::Halda2HardwareWidget(QWidget* parent)
    : QWidget(parent)
    , ConfigPage(0)
    , ui(std::make_unique<Ui::Halda2HardwareWidget>())
{
    ui->setupUi(this);
    setLinkTexts();
    ui->lblGoToSetChannel->adjustSize();
    if (!askConnected())
        ui->txtVersion->setText(tr("Disconnected"));

    // The summary tab's rule of the receiver pages.
    using namespace PageScaling;
    const ServerScreenFactors f = screenScaleFactors();
    scaleSize(this, f.width, f.height);
    scaleFixingInside(this, f.width, f.height);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

Halda2HardwareWidget::~Halda2HardwareWidget() = default;

// The "#" target only makes the words clickable; the slots log it and do nothing else with it.
void Halda2HardwareWidget::setLinkTexts()
{
    ui->lblGoToSetChannel->setText(QStringLiteral("<a href='#'>") + tr("Change") + QStringLiteral("</a>"));
    ui->lblGoToTest->setText(tr("To Test the Buttons, Click <a href='#'>here</a>."));
}

// The pointer leads to a local variable, so the answering slot must run before emit returns; a
// queued connection would write to it too late. With no answer the result is false.
bool Halda2HardwareWidget::askConnected()
{
    bool connected = false;
    emit isConnectedNeeded(&connected);
    return connected;
}

void Halda2HardwareWidget::setReceiverInfo(const QByteArray* record)
{
    m_receiverInfo = record ? std::optional<QByteArray>(*record) : std::nullopt;
    reload();
}

void Halda2HardwareWidget::showDisconnected()
{
    ReceiverInfoFormat::showInFields(this, nullptr);
    ui->txtVersion->setText(tr("Disconnected"));
}

void Halda2HardwareWidget::reload()
{
    if (!m_receiverInfo) {
        showDisconnected();
        return;
    }
    const ReceiverInfoTexts texts = ReceiverInfoFormat::texts(*m_receiverInfo, metaObject()->className());
    // Remembered for the channel link, which keeps offering this channel after the record is gone.
    m_channel = texts.channel;
    ReceiverInfoFormat::showInFields(this, &texts);
}

// The form's own retranslation can overwrite the labels, so the link texts are put back after it.
void Halda2HardwareWidget::retranslateUI()
{
    ui->retranslateUi(this);
    setLinkTexts();
    ui->lblGoToTest->adjustSize();
    if (!askConnected())
        ui->txtVersion->setText(tr("Disconnected"));
    // Only the value 1 means right to left; an unset property reads as 0 and gives left to right.
    setLayoutDirection(qApp->property(Server::kDirectionProperty).toInt() == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

// While connected this only asks; new data arrives through setReceiverInfo(). Otherwise the fields
// show the disconnected state but the stored record stays, so a later reload() shows it again.
void Halda2HardwareWidget::on_btnRefresh_clicked()
{
    if (askConnected()) {
        emit refreshNeeded();
        return;
    }
    showDisconnected();
}

void Halda2HardwareWidget::on_lblGoToSetChannel_linkActivated(const QString& link)
{
    qCDebug(lcServer).nospace() << "link:\"" << link << "\"";
    emit gotoTavroChannelSet(m_channel);
}

void Halda2HardwareWidget::on_lblGoToTest_linkActivated(const QString& link)
{
    qCDebug(lcServer).nospace() << "link:\"" << link << "\"";
    emit gotoTavroTestPage();
}
