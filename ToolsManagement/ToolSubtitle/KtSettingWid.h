#pragma once
// The caption's settings dialog: a small frameless, stay-on-top, modal dialog for the text, its
// colour and size, the speed, and the band's colour and transparency. OK hands the whole record
// on; the slider's every value goes to the band at once; Cancel puts back all but the slider as
// they were at opening. The steps are CaptionSettingsForm's; this class adds the controls.

#include "CaptionSettingsDialog.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class KtSlider;
class QComboBox;
class QTextEdit;
class QToolButton;

class KtSettingWid : public CaptionSettingsDialog
{
    Q_OBJECT

public:
    // How the dialog runs modally (exec() unless replaced) and how a colour is chosen (the
    // framework's colour dialog unless replaced; nothing when it was closed without a choice).
    // Tests replace both, since exec() blocks and the colour dialog grabs the mouse.
    using ModalRun = std::function<int(QDialog&)>;
    using ColorPick = std::function<std::optional<QColor>()>;
    static void setModalRun(ModalRun run);
    static void setColorPick(ColorPick pick);

    explicit KtSettingWid(QWidget* parent = nullptr);

    QTextEdit* textEdit() const { return m_textEdit; }
    QComboBox* sizeCombo() const { return m_sizeCombo; }
    QComboBox* speedCombo() const { return m_speedCombo; }
    QToolButton* strColorButton() const { return m_strColorButton; }
    QToolButton* backColorButton() const { return m_backColorButton; }
    KtSlider* transparencySlider() const { return m_transparencySlider; }
    QToolButton* okButton() const { return m_okButton; }
    QToolButton* cancelButton() const { return m_cancelButton; }

public slots:
    void onShowSetting();

protected:
    void paintEvent(QPaintEvent* event) override;
    std::optional<QColor> pickColor() override;

private:
    void initUI();
    QToolButton* createTextButton(const QString& measured, const QString& text);

    QTextEdit* m_textEdit = nullptr;
    QComboBox* m_sizeCombo = nullptr;
    QComboBox* m_speedCombo = nullptr;
    QToolButton* m_strColorButton = nullptr;
    QToolButton* m_backColorButton = nullptr;
    KtSlider* m_transparencySlider = nullptr;
    QToolButton* m_okButton = nullptr;
    QToolButton* m_cancelButton = nullptr;
};
