/*
 * Turns touch reports into a text log and passes the page's buttons on to the coordinate receiver.
 * handleMyDeviceReceiveData() cuts a report into point records, tells from the ids held down
 * whether a record is a press, a later report or a release, and gives Down and Up lines to
 * appendText(). That fills the text view and m_lines, which Clear empties together. The check
 * boxes store a choice and signal it; no line is filtered here.
 */
#include "hotkey/gui/IWBVirtualMouseWidget.h"

#include "ui_IWBVirtualMouseWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/FrameCommand.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/VrIWBCoordReceiver.h"

#include "ToolScreen.h"

#include <QScrollBar>

#include <cstring>

namespace {

// A touch report of the coordinate receiver: 0xFD, then up to ten point records from byte 1 on,
// within its first 61 bytes.
constexpr uchar kTouchReport = 0xFD;
// The mark byte and ten records of 6 bytes make 1 + 10 x 6 = 61, so these three constants have to
// change together.
constexpr uint kUsedBytes = 61;
constexpr int kRecordLength = 6;
constexpr int kMaxRecords = 10;

} // namespace

IWBVirtualMouseWidget::IWBVirtualMouseWidget(QWidget* parent)
    : QWidget(parent)
    , ConfigPage(0)
    , m_ui(std::make_unique<Ui::IWBVirtualMouseWidget>())
{
    // setupUi() also connects the on_..._clicked and on_..._toggled slots by object name, so
    // renaming a widget or a slot breaks the link without a compile error.
    m_ui->setupUi(this);
    m_receiver = VrIWBCoordReceiver::instance();
    // Set before any toggle is heard: the page starts with its defaults, no signal.
    const QSignalBlocker coord(m_ui->ckbCoord);
    const QSignalBlocker move(m_ui->ckbMove);
    const QSignalBlocker cover(m_ui->ckbCover);
    m_ui->ckbCoord->setChecked(m_showCoordinates);
    m_ui->ckbMove->setChecked(m_showMoves);
    m_ui->ckbCover->setChecked(m_showCover);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

// Defined here, where the form's class is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
IWBVirtualMouseWidget::~IWBVirtualMouseWidget() = default;

void IWBVirtualMouseWidget::setShowOptions(bool coordinates, bool moves, bool cover)
{
    // The boxes change one after another, so a listener to the first signal still reads the old
    // values of the later ones.
    m_ui->ckbCoord->setChecked(coordinates);
    m_ui->ckbMove->setChecked(moves);
    m_ui->ckbCover->setChecked(cover);
}

void IWBVirtualMouseWidget::on_btnClear_clicked()
{
    // The ids held down stay, so a finger still on the frame does not get a second Down line.
    m_ui->txtCoordText->clear();
    m_lines.clear();
}

void IWBVirtualMouseWidget::on_btnClose_clicked()
{
    if (m_receiver)
        m_receiver->disableMouseFunc();
}

void IWBVirtualMouseWidget::on_btnOpen_clicked()
{
    if (m_receiver)
        m_receiver->enableMouseFunc();
}

void IWBVirtualMouseWidget::on_ckbCoord_toggled(bool checked)
{
    m_showCoordinates = checked;
    emit onShowOptionChanged();
}

void IWBVirtualMouseWidget::on_ckbCover_toggled(bool checked)
{
    m_showCover = checked;
    emit onShowOptionChanged();
}

void IWBVirtualMouseWidget::on_ckbMove_toggled(bool checked)
{
    m_showMoves = checked;
    emit onShowOptionChanged();
}

void IWBVirtualMouseWidget::on_btnSwitchMouse_clicked()
{
    if (m_receiver)
        m_receiver->switchToMouseMode();
}

void IWBVirtualMouseWidget::on_btnSwitchMultiTouch_clicked()
{
    if (m_receiver)
        m_receiver->switchToMultiTouchMode();
}

void IWBVirtualMouseWidget::handleMyDeviceConnectionChanged(bool bConnected)
{
    m_connected = bConnected;
    m_ui->lblInfo->setText(bConnected ? tr("Connected") : tr("Disconnected"));
    if (!bConnected) {
        // An id still held when the frame goes would otherwise count as down after it returns, and
        // its next press would give no Down line.
        m_contacts.clear();
        m_positions.clear();
    }
}

void IWBVirtualMouseWidget::handleMyDeviceReceiveData(uchar* data, uint length)
{
    if (!data)
        return;
    const uint used = std::min(length, kUsedBytes);
    if (used < 1 || data[0] != kTouchReport)
        return;
    const QRect available = ToolScreen::primaryAvailableGeometry();
    qCDebug(lcServer) << "available screen size:" << available.size();
    for (int i = 0; i < kMaxRecords; ++i) {
        const uint at = 1 + uint(i * kRecordLength);
        // With 20 bytes, records start at 1, 7 and 13; the one at 19 would end at 25, so three are
        // read.
        if (at + kRecordLength > used)
            break;   // a record the report does not hold whole
        IWBCoverRecord record;
        std::memcpy(record.bytes, data + at, kRecordLength);
        if (isEmptyPointRecord(record))
            break;
        const int state = record.bytes[0];
        const int id = record.bytes[1];
        const int x = littleEndian16(record.bytes + 2);
        const int y = littleEndian16(record.bytes + 4);
        // Scales 0 to 32767 onto the available width: 16384 on 1920 pixels gives 960. The 64-bit
        // product cannot overflow before the division.
        const int screenX = int(qint64(x) * available.width() / 32767);
        const int screenY = int(qint64(y) * available.height() / 32767);
        const QString fields = QStringLiteral("%1: Id-%2, (%3; %4)[(%5,%6)], ")
                                   .arg(m_lineNumber).arg(id).arg(x).arg(y).arg(screenX).arg(screenY);
        if (state == 0) {
            // An Up is logged even for an id that was not held; removing a missing key does
            // nothing.
            m_contacts.remove(id);
            m_positions.remove(id);
            appendText(fields + QStringLiteral("Up"));
            ++m_lineNumber;
        } else if (!m_contacts.contains(id)) {
            m_contacts.insert(id, true);
            appendText(fields + QStringLiteral("Down"));
        } else {
            // The entry is true from the press until the next report of that id, which clears it
            // and stores the first position. Later reports replace the position only when it
            // differs, and none of them adds a line.
            bool& first = m_contacts[id];
            const QPoint point(x, y);
            if (first) {
                first = false;
                m_positions.insert(id, point);
            } else if (m_positions.value(id) != point) {
                m_positions.insert(id, point);
            }
            ++m_lineNumber;
        }
    }
}

void IWBVirtualMouseWidget::appendText(const QString& msgText)
{
    if (msgText.isEmpty())
        return;
    m_lines.append(msgText);
    m_ui->txtCoordText->append(msgText);
    // Read after the append, so the maximum includes the new line and the newest text stays in
    // view.
    QScrollBar* bar = m_ui->txtCoordText->verticalScrollBar();
    bar->setValue(bar->maximum());
}
