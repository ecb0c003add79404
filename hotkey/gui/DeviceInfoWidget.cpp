/*
 * Shows the frame's connection state and, while it is connected, seven values read from it. The
 * constructor, a change of connection and updateView() all end in reload(), which goes by
 * m_bConnected and asks the frame only when that is true. Titles come from retranslateUI() and
 * values from infoValues(); the two lists are matched by position, so they must keep the same
 * order.
 */
#include "hotkey/gui/DeviceInfoWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"
#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"

#include <QApplication>
#include <QLabel>

namespace {

// Equals the number of entries in both infoValues() and the title list of retranslateUI(); a new
// row changes all three.
constexpr int kInfoRowCount = 7;

FrameInfoView::Look infoPageLook()
{
    const ServerScreenFactors factors = screenScaleFactors();
    FrameInfoView::Look look;
    look.expandingPanels = true;
    look.zeroMargins = true;
    look.infoSize = QSize(int(460 * factors.width), int(260 * factors.height));
    return look;
}

// Called from the constructor's initialiser list, so the page has its name, size, font and locale
// before the view is built on it. A name set earlier is kept.
QDialog* namedPage(QDialog* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DeviceInfoWidget"));
    page->resize(335, 168);
    page->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
    page->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return page;
}

} // namespace

DeviceInfoWidget::DeviceInfoWidget(QWidget* parent)
    : QDialog(parent)
    , ConfigPage(0)
    , m_bConnected(VrIWBCoordReceiver4Points::instance()->connectedNow())
    , m_view(namedPage(this), kInfoRowCount, infoPageLook())
{
    setWindowTitle(tr("Information"));
    connect(VrIWBCoordReceiver4Points::instance(), &VrIWBCoordReceiver4Points::deviceReadyChanged, this,
            &DeviceInfoWidget::onConnectionChanged);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
    retranslateUI();
    reload();
    const ServerScreenFactors factors = screenScaleFactors();
    // Scales the size the page has at this moment, so it may run only once; a second pass would
    // apply the factors twice.
    resize(int(width() * factors.width), int(height() * factors.height));
    // Gives the page's font to every descendant, nested ones included, except the two status
    // labels, which get a larger one below.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != m_view.disconnectedLabel && child != m_view.connectedLabel)
            child->setFont(font());
    for (QLabel* status : {m_view.disconnectedLabel, m_view.connectedLabel}) {
        status->setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
        // The height hint depends on the font, so it is read after the font is set.
        status->setFixedHeight(int(status->sizeHint().height() * factors.height));
    }
}

DeviceInfoWidget::~DeviceInfoWidget() = default;

QStringList DeviceInfoWidget::infoValues(const DEVICEINFOEXC& info)
{
    // Hexadecimal fields are padded to four digits and the two a8 values to two decimal digits
    // each: 0x12 and 0x1A give "0012 | 001A", 3 and 7 give "0307", and ten touch points give
    // "10(F)".
    return {deviceInfoText(info.modelText),
            QString::asprintf("%04X | %04X", info.versionFirst, info.versionSecond),
            QString::asprintf("%04X | %02d%02d", info.checkSum, info.a8ValueX, info.a8ValueY),
            QStringLiteral("%1(F)").arg(info.maxTouchPoints),
            deviceInfoText(info.panelLayoutText),
            deviceInfoText(info.compileTimeText),
            QString::asprintf("%04X&%04X", info.vendorId, info.productId)};
}

void DeviceInfoWidget::reload()
{
    m_view.showConnected(m_bConnected);
    if (!m_bConnected) {
        qCDebug(lcServer) << "not connected .... cannot reload.....";
        return;
    }
    qCDebug(lcServer) << "reload.....";
    DEVICEINFOEXC info;
    // Whatever the frame did not answer stays zero and shows as such.
    VrIWBCoordReceiver4Points::instance()->getDeviceInfo(info);
    m_view.setValues(infoValues(info));
}

void DeviceInfoWidget::retranslateUI()
{
    setWindowTitle(tr("Information"));
    // "Infomation" as the translations carry it.
    m_view.notice->retranslateUI();
    m_view.setTexts(tr("Device was disconnected"), tr("Device was connected"), tr("Device Infomation"),
                    {tr("Model"), tr("Version"), tr("Identifier Code"), tr("Maximum Points"), tr("Number of Lamps"),
                     tr("Compile Time"), tr("VID&PID")});
    // A property that was never set reads as 0, which is Qt::LeftToRight.
    setLayoutDirection(Qt::LayoutDirection(qApp->property(Server::kDirectionProperty).toInt()));
}

void DeviceInfoWidget::onConnectionChanged(bool bConncted)
{
    // A repeated signal with the same state ends here and does not query the frame again. On a
    // real change the flag is stored first, because reload() reads it.
    if (bConncted == m_bConnected)
        return;
    m_bConnected = bConncted;
    reload();
}

void DeviceInfoWidget::updateView()
{
    reload();
}
