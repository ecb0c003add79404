/*
 * Builds the board's dialog for a scrolling caption and leaves its values to the form object
 * inherited from the base class. The starting text, colours and transparency are read from the
 * form while the widgets are made, and the finished widgets are then handed to the base class in
 * one call. Showing the dialog opens the form first and then blocks until the user closes it; a
 * colour is chosen in a second modal dialog on top.
 */
#include "tools/screen/KtSettingWid.h"

#include "core/ProgramFlags.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtColorsDialog.h"

#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtGroupBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtTextEdit.h"
#include "KtGuiWidget/KtToolButton.h"

#include "ToolScreen.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The base class is built first, so m_form can already be read in initUi. initUi in turn has to
// run before the object name is set, because it creates m_panel.
KtSettingWid::KtSettingWid(QWidget* parent)
    : CaptionSettingsDialog(boardScreenRule(), tr("Please enter a scrolling information"), parent)
{
    initUi();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_panel->setObjectName(QStringLiteral("KtSubtitleRoll"));
    setStyleSheet(QStringLiteral("color:white"));
    // The size comes before the move, which reads width() and height(). A dialog of 400 by 280 in
    // an available area of 1920 by 1040 goes to (760, 380).
    resize(scaledWidth(400), scaledHeight(280));
    // The available area's origin is left out, as everywhere in the board's centring.
    const QRect available = ToolScreen::primaryAvailableGeometry();
    move((available.width() - width()) / 2, (available.height() - height()) / 2);
}

void KtSettingWid::initUi()
{
    // Set before any widget is made: createTextButton measures its text with the dialog's font, so
    // a later call would give the buttons a width taken from another font.
    setFont(KtFont(QStringLiteral("Arial"), 10, 50, false));
    m_panel = new QWidget(this);

    auto* contentGroup = new KtGroupBox(tr("Content"));
    m_textEdit = new KtTextEdit;
    // The dialog's own style sheet makes text white and reaches its children, so the text box and
    // the two combo boxes set black for themselves.
    m_textEdit->setStyleSheet(QStringLiteral("color:black"));
    m_textEdit->setFixedHeight(scaledHeight(45));
    m_textEdit->setText(m_form.values().current().content);
    auto* contentRow = new QHBoxLayout(contentGroup);
    contentRow->setContentsMargins(scaledWidth(10), 0, scaledWidth(10), 0);
    contentRow->addWidget(m_textEdit);

    auto* propertyGroup = new KtGroupBox(tr("Property"));
    m_strColorButton = new KtToolButton;
    m_strColorButton->setStyleSheet(m_form.values().initialColorButtonStyle(QStringLiteral("KtToolButton")));
    m_sizeBox = new KtComboBox;
    m_sizeBox->setStyleSheet(QStringLiteral("color:black"));
    m_sizeBox->setFixedWidth(scaledWidth(80));
    // The sizes are entered as texts, as are the speeds below, and none is selected here.
    for (const char* size : {"18", "20", "24", "26", "32", "36", "42", "48", "56", "72"})
        m_sizeBox->addItem(QLatin1String(size));
    m_speedBox = new KtComboBox;
    m_speedBox->setStyleSheet(QStringLiteral("color:black"));
    m_speedBox->setFixedWidth(scaledWidth(80));
    for (const char* speed : {"1", "2", "3"})
        m_speedBox->addItem(QLatin1String(speed));
    auto* propertyRow = new QHBoxLayout(propertyGroup);
    propertyRow->addWidget(new KtLabel(tr("Color")));
    propertyRow->addWidget(m_strColorButton);
    propertyRow->addStretch();
    propertyRow->addWidget(new KtLabel(tr("Size")));
    propertyRow->addWidget(m_sizeBox);
    propertyRow->addStretch();
    propertyRow->addWidget(new KtLabel(tr("Speed")));
    propertyRow->addWidget(m_speedBox);

    auto* backgroundGroup = new KtGroupBox(tr("Background"));
    m_backColorButton = new KtToolButton;
    m_backColorButton->setStyleSheet(m_form.values().initialColorButtonStyle());
    m_transparencySlider = new KtSlider(Qt::Horizontal);
    m_transparencySlider->setCustomStyle(rightToLeftFlag);
    m_transparencySlider->setValue(m_form.values().current().transparency);
    auto* backgroundRow = new QHBoxLayout(backgroundGroup);
    backgroundRow->addWidget(new KtLabel(tr("Color")));
    backgroundRow->addWidget(m_backColorButton);
    backgroundRow->addSpacing(scaledWidth(20));
    backgroundRow->addWidget(new KtLabel(tr("Transparency")));
    backgroundRow->addWidget(m_transparencySlider);

    // The OK button is measured by "OK" and shows "Ok": both are the translators' texts.
    m_okButton = createTextButton(tr("OK"), tr("Ok"));
    m_cancelButton = createTextButton(tr("Cancel"), tr("Cancel"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addSpacing(scaledWidth(50));
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addStretch();

    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->addWidget(contentGroup);
    panelLayout->addWidget(propertyGroup);
    panelLayout->addWidget(backgroundGroup);
    panelLayout->addLayout(buttonRow);
    auto* layout = new QVBoxLayout(this);
    // Without margins the panel fills the whole window. The window's own background is
    // translucent, so any margin would show as a see-through border.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);

    // Comes last because the pointers are handed over as they are now; a control created after
    // this call would be passed as null.
    takeControls({this, m_textEdit, m_sizeBox, m_speedBox, m_strColorButton, m_backColorButton, m_transparencySlider},
                 m_okButton, m_cancelButton);
}

KtToolButton* KtSettingWid::createTextButton(const QString& measured, const QString& text)
{
    auto* button = new KtToolButton;
    // The width follows the measured text, not the shown one, and the 50 is added before scaling:
    // a text 20 wide gives scaledSingle(70). A translation whose shown text is much longer than
    // its measured one has only that extra to fit into.
    const int textWidth = QFontMetrics(font()).horizontalAdvance(measured);
    button->setFixedSize(scaledSingle(textWidth + 50), scaledHeight(25));
    button->setStyleSheet(QLatin1String(CaptionSettingsForm::kTextButtonStyle));
    button->setText(text);
    return button;
}

void KtSettingWid::onShowSetting()
{
    // The form is opened before exec, which returns only when the dialog is closed. The scope
    // object lives until then, so it spans the whole time the dialog is up.
    m_form.open();
    ModalDialogScope modal;
    exec();
}

// Returns a colour only if the dialog was accepted and the colour is valid; a cancelled choice
// gives an empty optional, which the caller can tell from any real colour, black included.
std::optional<QColor> KtSettingWid::pickColor()
{
    ModalDialogScope modal;
    KtColorsDialog dialog;
    // The flag is added to those the dialog already has. The settings window stays on top itself,
    // so without it the colour dialog, which has no parent, could open underneath while blocking
    // the input.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        return dialog.selectedColor();
    return std::nullopt;
}

