/*
 * Connects the dialog's controls to its slots and leaves the values to m_form. A derived dialog
 * calls takeControls() once its controls exist, before a slot or a drag uses them. OK sends the
 * new record out and closes; Cancel first restores the form and then closes.
 */
#include "CaptionSettingsDialog.h"

#include <QSlider>
#include <QToolButton>

CaptionSettingsDialog::CaptionSettingsDialog(const Vorin::Common::ScreenRule& rule, const QString& defaultText,
                                             QWidget* parent)
    : QDialog(parent)
    , m_form(rule, defaultText)
{
    // A queued connection or a signal spy can carry S_Setting only once the type is registered.
    qRegisterMetaType<S_Setting>();
}

void CaptionSettingsDialog::takeControls(const CaptionSettingsForm::Controls& controls, QToolButton* okButton,
                                         QToolButton* cancelButton)
{
    m_form.setControls(controls);
    connect(cancelButton, &QToolButton::clicked, this, &CaptionSettingsDialog::on_cancelSetting_slot);
    connect(controls.textColourButton, &QToolButton::clicked, this, &CaptionSettingsDialog::on_strColor_slot);
    connect(controls.bandColourButton, &QToolButton::clicked, this, &CaptionSettingsDialog::on_backColor_slot);
    connect(okButton, &QToolButton::clicked, this, &CaptionSettingsDialog::on_okSetting_slot);
    // Slider moves go out at once, without waiting for OK.
    connect(controls.transparencySlider, &QSlider::valueChanged, this,
            &CaptionSettingsDialog::on_transparentChange_signal);
}

void CaptionSettingsDialog::on_strColor_slot()
{
    if (const std::optional<QColor> colour = pickColor())
        m_form.takeTextColour(*colour);
}

void CaptionSettingsDialog::on_backColor_slot()
{
    if (const std::optional<QColor> colour = pickColor())
        m_form.takeBandColour(*colour);
}

void CaptionSettingsDialog::on_okSetting_slot()
{
    // Receivers on a direct connection have the record before the dialog closes.
    emit on_okSetting_signal(m_form.accept());
    accept();
}

void CaptionSettingsDialog::on_cancelSetting_slot()
{
    // Only this slot restores the values; a plain reject(), as on Escape, keeps them.
    m_form.cancel();
    reject();
}

void CaptionSettingsDialog::mousePressEvent(QMouseEvent* event)
{
    m_form.press(event);
}

void CaptionSettingsDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_form.release();
}

void CaptionSettingsDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_form.drag(event);
}
