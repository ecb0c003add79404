#pragma once
// The sentence a device page shows while its device is missing: which device, and what to plug
// in. Meanwhile the page's buttons that need the device are greyed, each with the reason as its
// tool tip; the sentence goes and the buttons come back when the device is there. A child of the
// page, placed in its layout by the page, which tells it the device's state as it changes. Its
// texts are its own ("DeviceNotice" context) and follow a language change through retranslateUI().
// GUI thread.

#include <QLabel>
#include <QList>
#include <QPointer>

class DeviceNotice : public QLabel
{
    Q_OBJECT

public:
    enum class Device { PenReceiver, PenTrayReceiver, TouchFrame };

    DeviceNotice(Device device, QWidget* parent);

    // The buttons that need the device. They take its state at once.
    void setGreyedButtons(const QList<QWidget*>& buttons);
    // Shows the sentence and greys the buttons while `present` is false.
    void setDevicePresent(bool present);
    bool isDevicePresent() const { return m_present; }
    // The tool tip of a greyed button.
    QString reason() const;
    void retranslateUI();

private:
    void apply();

    const Device m_device;
    QList<QPointer<QWidget>> m_buttons;
    bool m_present = false;
};
