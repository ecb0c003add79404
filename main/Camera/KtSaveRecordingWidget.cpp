/*
 * Asks for a file name and a folder and reports which button ended the dialog; it writes no file
 * itself. The user of the dialog calls setNameAndPath, runs it, and reads getFileName and
 * getSavePath when on_saverecording_signal arrives. Four buttons close the dialog and send a
 * number, while the browse button only changes the path field. The widgets are built once, so the
 * dialog can be run repeatedly, and the fields keep their text between runs until they are set
 * again.
 */
#include "Camera/KtSaveRecordingWidget.h"

#include "utils/KtFont.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 200;
// makeLabel puts the font size in pixels in place of %1.
const char kLabelStyle[] = "color:white;font-family: \"Arial\";font-size:%1px;font-weight:bold;";
const char kButtonStyle[] =
    "QToolButton{font: 75 12pt \"Arial\";color:rgb(255, 255, 255);border-radius:10px;background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(120, 120, 120), stop:0.5 rgba(43, 43, 43), "
    "stop:1 rgba(120,120,120));}QToolButton:hover{border-radius:10px;border-radius:10px;background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(140, 140, 140), stop:0.5 rgba(70, 70, 70), "
    "stop:1 rgba(140,140,140));}QToolButton:pressed{border-radius:10px;background-color: qlineargradient(spread:pad, "
    "x1:0, y1:0, x2:0, y2:1, stop:0 rgba(80, 80, 80), stop:0.5 rgba(30, 30, 30), stop:1 rgba(80,80,80));}";

// The button has no parent yet. It gets one, and with it an owner that deletes it, when its row
// becomes part of a layout installed on a widget.
KtToolButton* makeButton(const QString& text, const QSize& size)
{
    auto* button = new KtToolButton(nullptr);
    button->setFixedSize(size);
    button->setText(text);
    button->setStyleSheet(QLatin1String(kButtonStyle));
    return button;
}

QLabel* makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString::fromLatin1(kLabelStyle).arg(14));
    return label;
}

} // namespace

KtSaveRecordingWidget::KtSaveRecordingWidget(QWidget* parent)
    : QDialog(parent)
{
    // Holds all the visible contents; the dialog around it has a translucent background and adds
    // nothing opaque of its own.
    m_pFrame = new QWidget(this);
    m_pFrame->setFixedSize(kWidth, kHeight);

    auto* title = new QLabel(tr(" Save"), m_pFrame);
    title->setObjectName(QStringLiteral("KtSaveRecordingWidget_Title"));
    title->setFixedSize(kWidth, 25);
    title->setAlignment(Qt::AlignVCenter);
    title->setFont(KtFont(QStringLiteral("Arial"), 15, 75, false));
    m_pCloseButton = new KtToolButton(nullptr);
    m_pCloseButton->setIcon(QIcon(QStringLiteral(":/svg/images/svg/close.svg")));
    m_pCloseButton->setIconSize(QSize(scaledSingle(16), scaledSingle(16)));
    m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{border: none;  border-radius:15px; color: rgb(0, 160, 230);}"));
    // The label doubles as the container of the close button: the stretch pushes the button to the
    // right end while the label's text stays at the left.
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch();
    // Equal stretches above and below centre the button in the height of the title.
    auto* closeColumn = new QVBoxLayout;
    closeColumn->addStretch();
    closeColumn->addWidget(m_pCloseButton);
    closeColumn->addStretch();
    titleRow->addLayout(closeColumn);
    titleRow->addSpacing(5);

    m_pNameEdit = new KtLineEdit(m_pFrame);
    m_pNameEdit->setFixedHeight(25);
    m_pPathEdit = new KtLineEdit(m_pFrame);
    m_pPathEdit->setFixedHeight(25);
    // The browse button follows the screen scale, unlike the three answer buttons, whose sizes are
    // fixed in pixels.
    const int side = scaledSingle(30);
    KtToolButton* browse = makeButton(QStringLiteral("..."), QSize(side, side));
    KtToolButton* save = makeButton(tr("Save"), QSize(80, 30));
    KtToolButton* saveAndInsert = makeButton(tr("Save and Insert"), QSize(120, 30));
    KtToolButton* cancel = makeButton(tr("Cancel"), QSize(80, 30));
    save->setObjectName(QStringLiteral("saveButton"));
    saveAndInsert->setObjectName(QStringLiteral("saveAndInsertButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(makeLabel(tr("File Name:"), m_pFrame));
    nameRow->addWidget(m_pNameEdit);
    // Keeps the end of the name field clear of the column where the next row has its browse
    // button.
    nameRow->addSpacing(35);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(makeLabel(tr("Save Path:"), m_pFrame));
    pathRow->addWidget(m_pPathEdit);
    pathRow->addWidget(browse);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(save);
    buttonRow->addWidget(saveAndInsert);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch();
    auto* rows = new QVBoxLayout(m_pFrame);
    // The title is in no layout and sits at the top of the frame, so the top margin of 25 equals
    // its fixed height. Changing one means changing the other, or the name row would overlap the
    // title.
    rows->setContentsMargins(10, 25, 10, 10);
    rows->addLayout(nameRow);
    rows->addLayout(pathRow);
    rows->addLayout(buttonRow);

    connect(m_pCloseButton, &QToolButton::clicked, this, &KtSaveRecordingWidget::on_close_slot);
    connect(save, &QToolButton::clicked, this, &KtSaveRecordingWidget::on_save_slot);
    connect(saveAndInsert, &QToolButton::clicked, this, &KtSaveRecordingWidget::on_saveandopen_slot);
    connect(cancel, &QToolButton::clicked, this, &KtSaveRecordingWidget::on_cancle_slot);
    connect(browse, &QToolButton::clicked, this, &KtSaveRecordingWidget::on_selectSavePath_slot);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_pFrame->setObjectName(QStringLiteral("KtSaveRecordingWidget"));
    // Has to come before the move below, which uses width() and height(): with 1920 by 1040
    // available, the position becomes (760, 420).
    resize(kWidth, kHeight);
    const QRect available = PrimaryScreen::availableGeometry();
    move((available.width() - width()) / 2, (available.height() - height()) / 2);
}

void KtSaveRecordingWidget::setNameAndPath(QString name, QString path)
{
    // Replaces whatever was typed in an earlier run. The name is given without its extension.
    m_pNameEdit->setText(name);
    m_pPathEdit->setText(path);
}

QString KtSaveRecordingWidget::getFileName() const
{
    // The extension is added on reading and not shown in the field: "lesson" is returned as
    // "lesson.avi".
    return m_pNameEdit->text() + QStringLiteral(".avi");
}

QString KtSaveRecordingWidget::getSavePath() const
{
    return m_pPathEdit->text();
}

// Each closes the dialog first; its exec() ends once control is back in its loop, after the
// action has been handled.
void KtSaveRecordingWidget::on_save_slot()
{
    close();
    // Closing a visible QDialog rejects it, so exec() returns the same result for all four
    // answers; only this number tells them apart.
    emit on_saverecording_signal(0);
}

void KtSaveRecordingWidget::on_saveandopen_slot()
{
    close();
    // Sent after close(), so the receiver can insert the recording with the dialog already hidden.
    emit on_saverecording_signal(1);
}

void KtSaveRecordingWidget::on_cancle_slot()
{
    close();
    // Cancel has its own number, distinct from the 3 of the title's close button, so the receiver
    // can tell the two apart.
    emit on_saverecording_signal(2);
}

void KtSaveRecordingWidget::on_close_slot()
{
    close();
    emit on_saverecording_signal(3);
}

void KtSaveRecordingWidget::on_selectSavePath_slot()
{
    // The chooser opens at the folder now in the path field and blocks until it is answered.
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Save"), m_pPathEdit->text(), QFileDialog::ShowDirsOnly);
    // An empty result means the chooser was cancelled; the path entered before then stays.
    if (!folder.isEmpty())
        m_pPathEdit->setText(folder);
}
