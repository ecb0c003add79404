/*
 * Moves values between the dialog's controls and the CaptionSettings record. A chosen colour
 * enters the record at once, while text, size, speed and transparency are read from the controls
 * only on OK. setControls() must come before the other steps, which use the control pointers
 * directly.
 */
#include "CaptionSettingsForm.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A value that is none of the list's items leaves the list where it is.
void selectNumber(QComboBox* box, int value)
{
    const int index = box->findText(QString::number(value));
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

CaptionSettingsForm::CaptionSettingsForm(const Vorin::Common::ScreenRule& rule, const QString& defaultText)
    : m_values(rule, defaultText)
{
}

void CaptionSettingsForm::takeTextColour(const QColor& colour)
{
    m_values.takeTextColor(colour);
    m_controls.textColourButton->setStyleSheet(CaptionSettings::colorButtonStyle(colour));
}

void CaptionSettingsForm::takeBandColour(const QColor& colour)
{
    m_values.takeBandColor(colour);
    m_controls.bandColourButton->setStyleSheet(CaptionSettings::colorButtonStyle(colour));
}

S_Setting CaptionSettingsForm::accept()
{
    return m_values.accept(m_controls.textEdit->toPlainText(), m_controls.sizeBox->currentText(),
                           m_controls.speedBox->currentText(), m_controls.transparencySlider->value());
}

void CaptionSettingsForm::cancel()
{
    const S_Setting& restored = m_values.cancel();
    m_controls.textColourButton->setStyleSheet(CaptionSettings::colorButtonStyle(restored.strColor));
    m_controls.bandColourButton->setStyleSheet(CaptionSettings::colorButtonStyle(restored.backColor));
    m_controls.textEdit->setText(restored.content);
    // The record holds the scaled size, not the list's number: 20 accepted as 13 is no item, so
    // the list stays put.
    selectNumber(m_controls.sizeBox, restored.size);
    selectNumber(m_controls.speedBox, restored.speed);
}

void CaptionSettingsForm::press(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPoint = event->localPos().toPoint();
    }
}

void CaptionSettingsForm::drag(QMouseEvent* event)
{
    // Positions are relative to the dialog, which follows the pointer. Pressed at (50, 40) and
    // moved to (60, 45), it shifts by (10, 5), and the next move is measured from there.
    if (m_dragging)
        m_controls.dialog->move(m_controls.dialog->pos() + event->localPos().toPoint() - m_pressPoint);
}
