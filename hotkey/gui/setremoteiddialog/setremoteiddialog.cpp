/*
 * Drives the response system's host through KrivoSDK: sets its channel, writes IDs to keypads and
 * shows the results as coloured indicators. The tabs for programming keypads stay hidden until
 * on_btnSetRemote_clicked succeeds, and refreshUI hides them again when no host is open. The model
 * number taken from the SDK decides which fields, step texts and commands apply. The commands run
 * with the receive thread's reading paused, and a result of 0 means success.
 */
#include "hotkey/gui/setremoteiddialog/setremoteiddialog.h"
#include "ui_setremoteiddialog.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/comthread.h"
#include "hotkey/KrivoSDK/krivosdk.h"
#include "hotkey/MyLog.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/gui/SvgPixmap.h"
#include "hotkey/gui/setremoteiddialog/testdialog.h"

#include "ScaleRule.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using Vorin::Common::ScaleRule::scaled;

namespace {

constexpr char kGray[] = ":/res/Settings/gray32.svg";
constexpr char kGreen[] = ":/res/Settings/green32.svg";
constexpr char kRed[] = ":/res/Settings/red32.svg";
constexpr int kIndicatorSize = 32;
constexpr int kLastKeypadCounter = 64;
constexpr int kTrayMessageMs = 1500;

QRect scaledRect(const QRect& rect, const ServerScreenFactors& f)
{
    return QRect(scaled(rect.x(), f.width), scaled(rect.y(), f.height), scaled(rect.width(), f.width),
                 scaled(rect.height(), f.height));
}

QPoint scaledPos(const QPoint& at, const ServerScreenFactors& f)
{
    return QPoint(scaled(at.x(), f.width), scaled(at.y(), f.height));
}

QSize scaledSize(const QSize& size, const ServerScreenFactors& f)
{
    return QSize(scaled(size.width(), f.width), scaled(size.height(), f.height));
}

// Outside group boxes scaleForm leaves the geometry of these widgets alone; inside a box they are
// scaled like the rest.
bool isButton(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget);
}

} // namespace

SetRemoteIDDialog::SetRemoteIDDialog(KrivoSDK* sdk, QWidget* parent)
    : QDialog(parent)
    , ConfigPage(0)
    , m_sdk(sdk)
    , m_ui(std::make_unique<Ui::SetRemoteIDDialog>())
{
    // The form's indicators show compiled-in pictures.
    initServerResources();
    m_ui->setupUi(this);
    m_ui->pushButtonTest->hide();
    // The SDK pointer may be null: the page then hides the host's group and leaves the no-host
    // label in view.
    if (m_sdk) {
        m_model = m_sdk->model();
        m_ui->gbSetRemote->setTitle(tr("Hardware Test(%1)").arg(m_sdk->hostVersion()));
        m_ui->sbChannel->setValue(m_sdk->channel());
        const bool withId = m_model == Krivo::kModelC;
        m_ui->labelSN->setVisible(withId);
        m_ui->lineEdit->setVisible(withId);
        if (withId)
            m_ui->lineEdit->setText(m_sdk->hostId());
        // removeTab takes the page out of the tab bar without deleting it, so labelTIndicator and
        // the other teacher widgets stay valid for the code that still touches them.
        if (m_model != Krivo::kModelA)
            m_ui->tabWidget->removeTab(m_ui->tabWidget->indexOf(m_ui->tabTeacher));
        m_ui->lblNoHost->hide();
    } else {
        m_ui->gbSetRemote->hide();
        m_model = 0;
    }
    m_keypadCounter = 1;
    setStepTexts();
    // Connected by hand because the form's connection by name reaches only a button called exactly
    // pushButtonTest, which is hidden above.
    connect(m_ui->pushButtonTest_2, &QPushButton::clicked, this, &SetRemoteIDDialog::on_pushButtonTest_clicked);
    // Shown once the host's channel is set.
    m_ui->tabWidget->hide();
    scaleForm();
    m_ui->tabWidget->setCurrentWidget(m_ui->tabStudent);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

// The layout deletes a spacer it still holds, so only a removed one is deleted here. The layout
// itself still exists at this point, as child widgets go later, in the base destructor.
SetRemoteIDDialog::~SetRemoteIDDialog()
{
    // Out of the layout the spacer is ours.
    if (m_ui->verticalLayout_4->indexOf(m_ui->bottomSpacer) < 0)
        delete m_ui->bottomSpacer;
}

// Builds the numbered instructions for both tabs from m_model, so it has to run again after a
// change of model or language. Model B gets two steps of its own plus the three common ones,
// numbered 1 to 5; a model without own steps gets the common three as 3 to 5.
void SetRemoteIDDialog::setStepTexts()
{
    QStringList student;
    // Without the model's first two steps the text begins with step 3.
    const int first = m_model == Krivo::kModelB || m_model == Krivo::kModelC ? 1 : 3;
    if (m_model == Krivo::kModelB) {
        student << tr("Enter the remote ID number in the textbox(1-999).")
                << tr("Press and hold the key 'B' and than press the key 'Rush Quiz'.");
    } else if (m_model == Krivo::kModelC) {
        student << tr("Enter the remote ID number in the textbox(8 digits).")
                << tr("Press and hold the key 'D' and than press the key 'Rush Quiz'.");
    }
    student << tr("Release both keys at the same time when indicator light starts flashing.")
            << tr("Click the button 'Set' to set the ID.")
            << tr("remote ID number add one indicates success. Red indicates failure.");
    const QStringList teacher{tr("Press and hold the key 'Start' and than press the key 'OK'."),
                              tr("Release both keys at the same time when indicator light starts flashing."),
                              tr("Click the button 'Set' to set the ID."),
                              tr("Green indicates success. Red indicates failure.")};
    const auto steps = [](const QStringList& sentences, int number) {
        QString text;
        // arg() works on the number's prefix alone, before the sentence is appended, so a percent
        // sign in a translation is left untouched.
        for (const QString& sentence : sentences)
            text += QStringLiteral("%1. ").arg(number++) + sentence + QStringLiteral("\n\n");
        return text;
    };
    m_ui->labelSTip->setText(steps(student, first));
    m_ui->labelTTip->setText(steps(teacher, 1));
}

// Scales from the widgets' current geometry, so it must run once only: with a factor of 1.5 a
// second call would give 2.25. The passes below also build on one another, which makes their order
// part of the result.
void SetRemoteIDDialog::scaleForm()
{
    const QFont pageFont = scaledFont(QStringLiteral("Arial"), 10, QFont::Bold, false);
    m_ui->tabWidget->setFont(pageFont);
    setFont(pageFont);
    const ServerScreenFactors f = screenScaleFactors();
    resize(scaledSize(size(), f));

    // Widgets inside a group box are scaled under the box and again in this walk.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(widget)) {
            widget->setGeometry(scaledRect(widget->geometry(), f));
            for (QWidget* inside : widget->findChildren<QWidget*>()) {
                // A spin box gets a fixed size, which a layout cannot stretch or shrink
                // afterwards, unlike a plain setGeometry.
                if (qobject_cast<QSpinBox*>(inside)) {
                    inside->move(scaledPos(inside->pos(), f));
                    inside->setFixedSize(scaledSize(inside->size(), f));
                } else {
                    inside->setGeometry(scaledRect(inside->geometry(), f));
                }
            }
        } else if (!isButton(widget)) {
            widget->setGeometry(scaledRect(widget->geometry(), f));
        }
        if (widget != m_ui->lblNoHost)
            widget->setFont(pageFont);
    }

    m_ui->tabWidget->resize(scaledSize(m_ui->tabWidget->size(), f));
    for (QWidget* widget : m_ui->tabWidget->findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(widget))
            continue;
        if (!isButton(widget))
            widget->setGeometry(scaledRect(widget->geometry(), f));
        widget->setFont(pageFont);
        qCDebug(lcServer).noquote() << "tabWidget - classname:" << widget->metaObject()->className();
    }
    const auto scaleTab = [&](QWidget* tab, const char* line) {
        for (QWidget* widget : tab->findChildren<QWidget*>()) {
            if (qobject_cast<QGroupBox*>(widget)) {
                for (QWidget* inside : widget->findChildren<QWidget*>()) {
                    inside->move(scaledPos(inside->pos(), f));
                    // The size comes from the size hint, not the current size, so it replaces what
                    // the earlier passes set; the position still builds on them.
                    inside->setFixedSize(scaledSize(inside->sizeHint(), f));
                    inside->setFont(pageFont);
                }
                qCDebug(lcServer).noquote() << line << widget->metaObject()->className();
            }
            widget->setFont(pageFont);
        }
    };
    scaleTab(m_ui->tabTeacher, "tabTeacher - classname:");
    scaleTab(m_ui->tabStudent, "tabStudent - classname:");
}

void SetRemoteIDDialog::addBottomSpacer()
{
    // Adding the spacer twice would leave the layout with two entries for one object, and it would
    // delete that object twice.
    if (m_ui->verticalLayout_4->indexOf(m_ui->bottomSpacer) < 0)
        m_ui->verticalLayout_4->addSpacerItem(m_ui->bottomSpacer);
}

void SetRemoteIDDialog::removeBottomSpacer()
{
    // removeItem does not delete the spacer; it can be added again later, or is freed in the
    // destructor.
    m_ui->verticalLayout_4->removeItem(m_ui->bottomSpacer);
}

void SetRemoteIDDialog::setIndicator(QLabel* indicator, const char* picture)
{
    indicator->setPixmap(svgPixmap(QLatin1String(picture), QSize(kIndicatorSize, kIndicatorSize)));
    // A pixmap does not tell which resource it came from, so the path is kept as a property from
    // which the indicator's state can be read.
    indicator->setProperty("indicator", QLatin1String(picture));
}

void SetRemoteIDDialog::refreshSDK(int errorCode)
{
    MyLog::instance()->write(QStringLiteral("SetRemoteIDDialog::refreshSDK():refreshUI Call"));
    refreshUI(errorCode);
}

// With an open host it refills the page from the SDK and ignores errorCode. Otherwise it clears
// the host's values, hides the tabs and reports the reason both in the label and through
// showTrayMsg.
void SetRemoteIDDialog::refreshUI(int errorCode)
{
    if (m_sdk && m_sdk->hostOpen()) {
        m_model = m_sdk->model();
        if (m_model == Krivo::kModelB) {
            m_ui->labelSN->hide();
            m_ui->lineEdit->hide();
        } else if (m_model == Krivo::kModelC) {
            m_ui->labelSN->show();
            m_ui->lineEdit->setText(m_sdk->hostId());
            m_ui->lineEdit->show();
        }
        m_ui->lblNoHost->hide();
        addBottomSpacer();
        m_ui->sbChannel->setValue(m_sdk->channel());
        // Needs m_model to be up to date, since it rebuilds the step texts. It also puts the
        // form's own texts back, so the title with the host version is set after it.
        retranslateUI();
        m_ui->gbSetRemote->setTitle(tr("Hardware Test") + QLatin1Char('(') + m_sdk->hostVersion() + QLatin1Char(')'));
        return;
    }
    QString message;
    switch (errorCode) {
    case 1:
        //: Restart the service or re-plug the device (opening the port failed)
        message = tr("请重启服务或拔插设备(创建文件失败)");
        break;
    case 2:
        //: Restart the service or re-plug the device (configuring the port failed)
        message = tr("请重启服务或拔插设备(属性设置失败)");
        break;
    case 3:
        //: Check the device (the handshake failed)
        message = tr("请检查设备(设备握手失败)");
        break;
    case 4:
        //: Restart the service or re-plug the device (reading the channel failed)
        message = tr("请重启服务或拔插设备(读通道号失败)");
        break;
    case 5:
        //: Re-plug the device (reading the version failed)
        message = tr("请重拔插设备(读版本号失败)");
        break;
    // Codes outside 1 to 5, 0 among them, end up here.
    default:
        //: No host found
        message = tr("没有检测到主机");
        break;
    }
    m_model = 0;
    // This branch also runs without an SDK; the version in the title is then empty.
    m_ui->gbSetRemote->setTitle(tr("Hardware Test(%1)").arg(m_sdk ? m_sdk->hostVersion() : QString()));
    m_ui->sbChannel->setValue(0);
    m_ui->lineEdit->clear();
    m_ui->tabWidget->hide();
    m_ui->lblNoHost->setText(message);
    m_ui->lblNoHost->show();
    emit showTrayMsg(message, kTrayMessageMs);
}

void SetRemoteIDDialog::retranslateUI()
{
    m_ui->retranslateUi(this);
    // The form's retranslation can overwrite the step labels, so they are filled again after it.
    setStepTexts();
    // The property is used directly as the Qt value: 0, also read when it is unset, is left to
    // right and 1 is right to left.
    setLayoutDirection(Qt::LayoutDirection(qApp->property("_Direction").toInt()));
}

void SetRemoteIDDialog::closeHost()
{
    if (m_sdk)
        m_sdk->CloseHost();
}

void SetRemoteIDDialog::on_btnSetRemote_clicked()
{
    if (!m_sdk)
        return;
    // Lasts until the function returns, by whichever path, so reading is off for the whole
    // exchange with the host.
    ComThreadReadPause pause(m_sdk->receiveThread());
    const int channel = m_ui->sbChannel->value();
    // Stays 0 when nothing differs from the host: with the host on channel 12 and 12 in the box no
    // command is sent, yet the tabs open.
    int result = 0;
    if (m_model == Krivo::kModelB) {
        if (channel != m_sdk->channel())
            result = m_sdk->SetHostChannel(channel, QString());
    } else if (m_model == Krivo::kModelC) {
        // This model also carries a host ID, so a change of either value sends both.
        if (channel != m_sdk->channel() || m_ui->lineEdit->text() != m_sdk->hostId())
            result = m_sdk->SetHostChannel(channel, m_ui->lineEdit->text());
    } else {
        return;
    }
    if (result == 0) {
        m_ui->tabWidget->show();
        removeBottomSpacer();
    } else {
        m_ui->tabWidget->hide();
        addBottomSpacer();
    }
}

// Writes the entered ID to a keypad and, on success, moves the field on to the next ID so that a
// row of keypads can be done one after another. A failure returns early and leaves ID and counter
// as they were, ready for another try.
void SetRemoteIDDialog::on_pushButtonSet_clicked()
{
    if (!m_sdk)
        return;
    ComThreadReadPause pause(m_sdk->receiveThread());
    const QString id = m_ui->lineEditKeypadSN->text();
    const int channel = m_ui->sbChannel->value();
    if (m_model == Krivo::kModelB) {
        if (m_sdk->SetKeypadID(0, 0, id) != 0) {
            setIndicator(m_ui->labelSIndicator, kRed);
            return;
        }
        setIndicator(m_ui->labelSIndicator, kGreen);
        // setText emits textChanged at once, and that slot would turn the green indicator grey;
        // the flag holds it back.
        m_rewriting = true;
        // The number is parsed and printed anew, so leading zeros go: "007" is followed by "8".
        m_ui->lineEditKeypadSN->setText(QString::number(id.toInt() + 1));
        m_rewriting = false;
    } else if (m_model == Krivo::kModelC) {
        if (m_sdk->SetKeypadID(channel, m_keypadCounter, id) != 0) {
            setIndicator(m_ui->labelSIndicator, kRed);
            return;
        }
        // Runs from 1 to 64 and then starts at 1 again, moving on only after a successful write.
        m_keypadCounter = m_keypadCounter >= kLastKeypadCounter ? 1 : m_keypadCounter + 1;
        // Only the last four digits count up, padded with zeros: "12340099" gives 99 + 1 = 100,
        // printed as "0100", and the field becomes "12340100".
        const QString next = QString::asprintf("%.4d", id.right(4).toInt() + 1);
        qCDebug(lcServer) << "dfdf:" << next;
        m_rewriting = true;
        m_ui->lineEditKeypadSN->setText(id.left(4) + next);
        m_rewriting = false;
        setIndicator(m_ui->labelSIndicator, kGreen);
    }
}

void SetRemoteIDDialog::on_pushButtonTSet_clicked()
{
    if (!m_sdk)
        return;
    ComThreadReadPause pause(m_sdk->receiveThread());
    setIndicator(m_ui->labelTIndicator, m_sdk->SetKeypadNumber(0) == 0 ? kGreen : kRed);
}

void SetRemoteIDDialog::on_pushButtonTest_clicked()
{
    // Reading stays on: the test dialog's keys come through the receive thread.
    TestDialog dialog(this);
    dialog.setSDK(m_sdk);
    // Blocks in its own event loop until the dialog closes, so the dialog can live on the stack.
    dialog.exec();
}

void SetRemoteIDDialog::on_spinBox_valueChanged(int)
{
    setIndicator(m_ui->labelSIndicator, kGray);
}

// A result belongs to the last command, so switching tabs clears both indicators. The teacher
// label can be set even when its tab was removed.
void SetRemoteIDDialog::on_tabWidget_currentChanged(int)
{
    setIndicator(m_ui->labelSIndicator, kGray);
    setIndicator(m_ui->labelTIndicator, kGray);
}

// An edit by the user makes the shown result outdated; the step to the next ID in
// on_pushButtonSet_clicked does not count as one.
void SetRemoteIDDialog::on_lineEditKeypadSN_textChanged(const QString&)
{
    if (!m_rewriting)
        setIndicator(m_ui->labelSIndicator, kGray);
}
