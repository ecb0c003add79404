#pragma once
// The settings dialog both captions share, the caption program's and the board's: the steps of
// CaptionSettingsForm behind the slots its controls call, and the drag of the dialog by its body.
// Each program's KtSettingWid makes the controls, places and runs the dialog and picks colours
// with its own colour dialog.

#include "CaptionSettingsForm.h"
#include "S_Setting.h"

#include <QColor>
#include <QDialog>

#include <optional>

class QToolButton;

class CaptionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    const S_Setting& setting() const { return m_form.values().current(); }

signals:
    void on_okSetting_signal(S_Setting setting);
    void on_transparentChange_signal(int transparency);

public slots:
    void on_strColor_slot();
    void on_backColor_slot();
    void on_okSetting_slot();
    void on_cancelSetting_slot();

protected:
    // `defaultText`: the text the caption shows until the teacher enters one.
    CaptionSettingsDialog(const Vorin::Common::ScreenRule& rule, const QString& defaultText, QWidget* parent);

    // Hands the controls to the form and connects them to the slots (the slider straight to
    // on_transparentChange_signal); `controls.dialog` is this dialog.
    void takeControls(const CaptionSettingsForm::Controls& controls, QToolButton* okButton, QToolButton* cancelButton);
    // The program's colour dialog, run modally; nothing when it was left without a choice.
    virtual std::optional<QColor> pickColor() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    CaptionSettingsForm m_form;
};
