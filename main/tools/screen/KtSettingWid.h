#pragma once
// The board caption's settings dialog: a small frameless, stay-on-top, modal dialog of the styled
// widgets for the text, its colour and size, the speed, and the band's colour and transparency.
// OK hands the whole record on; every value of the slider goes to the band at once; Cancel puts
// back all but the slider as they were at opening. While it runs, and while its colour dialog
// runs, the board's modal-dialog flag is set. It paints nothing of its own: only its widgets show.
// The steps are the caption program's (CaptionSettingsForm); this class adds the controls.

#include "CaptionSettingsDialog.h"

class KtComboBox;
class KtSlider;
class KtTextEdit;
class KtToolButton;

class KtSettingWid : public CaptionSettingsDialog
{
    Q_OBJECT

public:
    explicit KtSettingWid(QWidget* parent = nullptr);

    KtTextEdit* textEdit() const { return m_textEdit; }
    KtComboBox* sizeBox() const { return m_sizeBox; }
    KtComboBox* speedBox() const { return m_speedBox; }
    KtToolButton* strColorButton() const { return m_strColorButton; }
    KtToolButton* backColorButton() const { return m_backColorButton; }
    KtSlider* transparencySlider() const { return m_transparencySlider; }
    KtToolButton* okButton() const { return m_okButton; }
    KtToolButton* cancelButton() const { return m_cancelButton; }
    QWidget* contentPanel() const { return m_panel; }

public slots:
    // Keeps the values for Cancel and runs the dialog modally where it stands.
    void onShowSetting();

protected:
    // The board's colour dialog, run modally.
    std::optional<QColor> pickColor() override;

private:
    void initUi();
    KtToolButton* createTextButton(const QString& measured, const QString& text);

    KtTextEdit* m_textEdit = nullptr;
    KtComboBox* m_sizeBox = nullptr;
    KtComboBox* m_speedBox = nullptr;
    KtToolButton* m_strColorButton = nullptr;
    KtToolButton* m_backColorButton = nullptr;
    KtSlider* m_transparencySlider = nullptr;
    KtToolButton* m_okButton = nullptr;
    KtToolButton* m_cancelButton = nullptr;
    QWidget* m_panel = nullptr;
};
