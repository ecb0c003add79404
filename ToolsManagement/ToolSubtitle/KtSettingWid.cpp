/*
 * Builds the caption's settings dialog out of parentless controls that the layouts then adopt, and
 * hands their pointers to CaptionSettingsDialog through takeControls(). Showing it goes through
 * onShowSetting(), which opens the form, centres the dialog on the screen under the pointer and
 * blocks in exec() or in the replacement set with setModalRun(). Colours come from pickColor(),
 * which has a replacement of the same kind. Both replacements are process-wide, so they affect all
 * instances of the dialog.
 */
#include "KtSettingWid.h"

#include "KtColorsDialog.h"
#include "KtSlider.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


// The function-local static is built on first use, so a replacement can be set before any dialog
// exists and whatever the order of static initialisation. An empty function means that exec() is
// used.
KtSettingWid::ModalRun& modalRun()
{
    static KtSettingWid::ModalRun run;
    return run;
}

KtSettingWid::ColorPick& colorPick()
{
    static KtSettingWid::ColorPick pick;
    return pick;
}

} // namespace

void KtSettingWid::setModalRun(ModalRun run)
{
    // Passing an empty function brings exec() back.
    modalRun() = std::move(run);
}

void KtSettingWid::setColorPick(ColorPick pick)
{
    colorPick() = std::move(pick);
}

KtSettingWid::KtSettingWid(QWidget* parent)
    : CaptionSettingsDialog(toolScreenRule(), tr("Please enter a scrolling information"), parent)
{
    // m_form belongs to the base class and is already built here, which initUI() relies on when it
    // reads the form's values.
    initUI();
    // setWindowFlags() replaces the whole set of flags, so the type and all the hints have to be
    // given together.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(scaleByWidth(400), scaleByHeight(280));
    // A style sheet reaches the child widgets too. The text field and the two combo boxes
    // therefore set black on themselves, or their text would be white as well.
    setStyleSheet(QStringLiteral("color:white"));
}

void KtSettingWid::initUI()
{
    // Has to come before createTextButton(), which measures its text in the dialog's font.
    setFont(scaledFont(QStringLiteral("Arial"), 10, 50, false));

    // The boxes and controls are made without a parent. Adding them to a layout that is installed
    // on a widget gives them that widget as parent, and with it their owner.
    auto* contentBox = new QGroupBox(tr("Content"));
    m_textEdit = new QTextEdit;
    m_textEdit->setStyleSheet(QStringLiteral("color:black"));
    m_textEdit->setFixedHeight(scaleByHeight(45));
    m_textEdit->setText(m_form.values().current().content);
    auto* contentRow = new QHBoxLayout(contentBox);
    contentRow->setContentsMargins(scaleByWidth(10), 0, scaleByWidth(10), 0);
    contentRow->addWidget(m_textEdit);

    auto* propertyBox = new QGroupBox(tr("Property"));
    m_strColorButton = new QToolButton;
    m_strColorButton->setStyleSheet(m_form.values().initialColorButtonStyle());
    m_sizeCombo = new QComboBox;
    m_sizeCombo->setStyleSheet(QStringLiteral("color:black"));
    m_sizeCombo->setFixedWidth(scaleByWidth(80));
    for (const char* size : {"18", "20", "24", "26", "32", "36", "42", "48", "56", "72"})
        m_sizeCombo->addItem(QLatin1String(size));
    m_speedCombo = new QComboBox;
    m_speedCombo->setStyleSheet(QStringLiteral("color:black"));
    m_speedCombo->setFixedWidth(scaleByWidth(80));
    for (const char* speed : {"1", "2", "3"})
        m_speedCombo->addItem(QLatin1String(speed));
    auto* propertyRow = new QHBoxLayout(propertyBox);
    propertyRow->addSpacing(scaleByWidth(10));
    propertyRow->addWidget(new QLabel(tr("Color")));
    propertyRow->addWidget(m_strColorButton);
    propertyRow->addStretch();
    propertyRow->addWidget(new QLabel(tr("Size")));
    propertyRow->addWidget(m_sizeCombo);
    propertyRow->addStretch();
    propertyRow->addWidget(new QLabel(tr("Speed")));
    propertyRow->addWidget(m_speedCombo);
    propertyRow->addStretch();

    auto* backgroundBox = new QGroupBox(tr("Background"));
    m_backColorButton = new QToolButton;
    m_backColorButton->setStyleSheet(m_form.values().initialColorButtonStyle());
    m_transparencySlider = new KtSlider(Qt::Horizontal);
    m_transparencySlider->setCustomStyle(ToolProcess::rightToLeft());
    m_transparencySlider->setFixedHeight(scaleByHeight(30));
    m_transparencySlider->setValue(m_form.values().current().transparency);
    auto* backgroundRow = new QHBoxLayout(backgroundBox);
    backgroundRow->addSpacing(scaleByWidth(10));
    backgroundRow->addWidget(new QLabel(tr("Color")));
    backgroundRow->addWidget(m_backColorButton);
    backgroundRow->addSpacing(scaleByWidth(30));
    backgroundRow->addWidget(new QLabel(tr("Transparency")));
    backgroundRow->addWidget(m_transparencySlider);
    backgroundRow->addSpacing(scaleByWidth(10));

    // The OK button is measured by "OK" and shows "Ok": both are the translators' texts.
    m_okButton = createTextButton(tr("OK"), tr("Ok"));
    m_cancelButton = createTextButton(tr("Cancel"), tr("Cancel"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addSpacing(scaleByWidth(50));
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(contentBox);
    layout->addWidget(propertyBox);
    layout->addWidget(backgroundBox);
    layout->addSpacing(scaleByHeight(10));
    layout->addLayout(buttonRow);
    layout->setContentsMargins(scaleByWidth(5), scaleByHeight(20), scaleByWidth(5), scaleByHeight(15));

    // Comes last because the pointers are passed by value: a control created after this call would
    // be handed over as null.
    takeControls(
        {this, m_textEdit, m_sizeCombo, m_speedCombo, m_strColorButton, m_backColorButton, m_transparencySlider},
        m_okButton, m_cancelButton);
}

// Sizes the button by `measured` and shows `text`, so a shown text that is longer than the
// measured one has just the padding to grow into. The 50 is added before scaling: an advance of 20
// at a width scale of 1.5 gives (20 + 50) * 1.5 = 105 pixels. The button has no parent until its
// row is added to the dialog's layout.
QToolButton* KtSettingWid::createTextButton(const QString& measured, const QString& text)
{
    auto* button = new QToolButton;
    const int textWidth = QFontMetrics(font()).horizontalAdvance(measured);
    button->setFixedSize(wholePixels((textWidth + 50) * widthScale()), scaleByHeight(25));
    button->setStyleSheet(QLatin1String(CaptionSettingsForm::kTextButtonStyle));
    button->setText(text);
    return button;
}

void KtSettingWid::onShowSetting()
{
    // The form is opened before the dialog runs, since exec() returns only after the dialog has
    // closed.
    m_form.open();
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    // The screen's own origin is added, so this also works on a second monitor: with a screen
    // starting at x 1920, 1920 wide, and a dialog of 400, x is 1920 + 1520 / 2 = 2680.
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
    // The result of either call is dropped. The caption window learns of changes through the
    // dialog's signals, not from a return value.
    if (modalRun())
        modalRun()(*this);
    else
        exec();
}

// With a translucent background Qt fills nothing in, so the dialog's ground is drawn here. The
// corners outside the rounding stay transparent.
void KtSettingWid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(67, 59, 56));
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 20, 20);
}

std::optional<QColor> KtSettingWid::pickColor()
{
    if (colorPick())
        return colorPick()();
    KtColorsDialog dialog;
    // The settings dialog stays on top itself and could cover a picker without this hint. The hint
    // is added to the picker's own flags, and before exec(), because changing the flags of a
    // visible window hides it.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    // 1 is the value of QDialog::Accepted; any other result counts as no choice. The colour is
    // copied out before the local dialog is destroyed.
    if (dialog.exec() == 1)
        return dialog.selectedColor();
    return std::nullopt;
}
