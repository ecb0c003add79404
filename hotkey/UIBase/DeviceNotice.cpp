/*
 * Turns one flag, whether the device is there, into a visible or hidden sentence and into enabled
 * or greyed buttons. The setters and the language change store their part and then run apply(),
 * which alone acts on the flag, so they may be called in any order. The flag starts false: a new
 * notice shows its sentence, and buttons handed to it are greyed until setDevicePresent(true).
 */
#include "hotkey/UIBase/DeviceNotice.h"

#include "hotkey/CommonUtils.h"

namespace {

constexpr char kNoticeStyle[] =
    "QLabel{background-color:#fff4ce; color:#3d3000; border:1px solid #d9b44a; border-radius:4px; padding:8px;}";

} // namespace

DeviceNotice::DeviceNotice(Device device, QWidget* parent)
    : QLabel(parent)
    , m_device(device)
{
    setObjectName(QStringLiteral("deviceNotice"));
    setWordWrap(true);
    setStyleSheet(QLatin1String(kNoticeStyle));
    setFont(scaledFont(QStringLiteral("Arial"), 10, QFont::Normal, false));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    retranslateUI();
    apply();
}

void DeviceNotice::setGreyedButtons(const QList<QWidget*>& buttons)
{
    // Only the list is emptied: a button that is not in the new list keeps the enabled state and
    // tool tip it got last.
    m_buttons.clear();
    for (QWidget* button : buttons)
        m_buttons.append(button);
    apply();
}

void DeviceNotice::setDevicePresent(bool present)
{
    m_present = present;
    apply();
}

QString DeviceNotice::reason() const
{
    switch (m_device) {
    case Device::PenReceiver:
        return tr("Needs the pen receiver: plug it into a USB port of this computer.");
    case Device::PenTrayReceiver:
        return tr("Needs the pen tray's receiver: plug it into a USB port of this computer.");
    // Leaves the switch for the return below it, so that each path through the function ends in a
    // return.
    case Device::TouchFrame:
        break;
    }
    return tr("Needs a touch frame that is ready: plug its USB cable into this computer.");
}

void DeviceNotice::retranslateUI()
{
    switch (m_device) {
    case Device::PenReceiver:
        setText(tr("No pen receiver is connected. Plug the pens' USB receiver into this computer: its channel, "
                   "its pens and their batteries then show on this page."));
        break;
    case Device::PenTrayReceiver:
        setText(tr("No pen-tray receiver is connected. Plug the pen tray's USB receiver into this computer: "
                   "its channel, its pens and their batteries then show on this page."));
        break;
    case Device::TouchFrame:
        setText(tr("No touch frame is ready. Plug the touch frame's USB cable into this computer: what needs "
                   "the frame works a few seconds later, once it has answered."));
        break;
    }
    // The tool tips of greyed buttons are translated texts too, so they are set again along with
    // the sentence.
    apply();
}

void DeviceNotice::apply()
{
    setVisible(!m_present);
    const QString tip = m_present ? QString() : reason();
    for (const QPointer<QWidget>& button : qAsConst(m_buttons)) {
        // A button deleted since it was handed over reads as null here.
        if (!button)
            continue;
        button->setEnabled(m_present);
        button->setToolTip(tip);
    }
}
