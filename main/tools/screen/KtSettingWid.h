#pragma once
// The board caption's settings dialog: a small frameless, stay-on-top, modal dialog of the styled
// widgets for the text, its colour and size, the speed, and the band's colour and transparency.
// OK hands the whole record on; every value of the slider goes to the band at once; Cancel puts
// back all but the slider as they were at opening. While it runs, and while its colour dialog
// runs, the board's modal-dialog flag is set. It paints nothing of its own: only its widgets show.
// The steps are the caption program's (CaptionSettingsForm); this class adds the controls.

#include "CaptionSettingsForm.h"
#include "S_Setting.h"

#include <QDialog>

#include <optional>

class KtComboBox;
class KtSlider;
class KtTextEdit;
class KtToolButton;

class KtSettingWid : public QDialog
{
    Q_OBJECT

public:
    explicit KtSettingWid(QWidget* parent = nullptr);

    const S_Setting& setting() const { return m_form.values().current(); }
    KtTextEdit* textEdit() const { return m_textEdit; }
    KtComboBox* sizeBox() const { return m_sizeBox; }
    KtComboBox* speedBox() const { return m_speedBox; }
    KtToolButton* strColorButton() const { return m_strColorButton; }
    KtToolButton* backColorButton() const { return m_backColorButton; }
    KtSlider* transparencySlider() const { return m_transparencySlider; }
    KtToolButton* okButton() const { return m_okButton; }
    KtToolButton* cancelButton() const { return m_cancelButton; }
    QWidget* contentPanel() const { return m_panel; }

signals:
    void on_okSetting_signal(S_Setting setting);
    void on_transparentChange_signal(int transparency);

public slots:
    // Keeps the values for Cancel and runs the dialog modally where it stands.
    void onShowSetting();
    void on_strColor_slot();
    void on_backColor_slot();
    void on_okSetting_slot();
    void on_cancelSetting_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void initUi();
    KtToolButton* createTextButton(const QString& measured, const QString& text);
    // The board's colour dialog, run modally; nothing when it was left without a choice.
    std::optional<QColor> pickColor();

    KtTextEdit* m_textEdit = nullptr;
    KtComboBox* m_sizeBox = nullptr;
    KtComboBox* m_speedBox = nullptr;
    KtToolButton* m_strColorButton = nullptr;
    KtToolButton* m_backColorButton = nullptr;
    KtSlider* m_transparencySlider = nullptr;
    KtToolButton* m_okButton = nullptr;
    KtToolButton* m_cancelButton = nullptr;
    CaptionSettingsForm m_form;
    QWidget* m_panel = nullptr;
};
