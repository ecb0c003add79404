#include "hotkey/gui/setremoteiddialog/setremoteiddialog.h"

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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using Vorin::Common::ScaleRule::scaled;

namespace {

constexpr char kGray[] = ":/res/Settings/gray32.svg";
constexpr char kGreen[] = ":/res/Settings/green32.svg";
constexpr char kRed[] = ":/res/Settings/red32.svg";
constexpr int kIndicatorSize = 32;
constexpr int kLastKeypadCounter = 64;
constexpr int kTrayMessageMs = 1500;

QSpacerItem* hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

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

bool isButton(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget);
}

} // namespace

SetRemoteIDDialog::SetRemoteIDDialog(KrivoSDK* sdk, QWidget* parent)
    : QDialog(parent)
    , ConfigPage(0)
    , m_sdk(sdk)
{
    setupForm();
    m_pushButtonTest->hide();
    if (m_sdk) {
        m_model = m_sdk->model();
        m_gbSetRemote->setTitle(tr("Hardware Test(%1)").arg(m_sdk->hostVersion()));
        m_sbChannel->setValue(m_sdk->channel());
        const bool withId = m_model == Krivo::kModelC;
        m_labelSN->setVisible(withId);
        m_lineEdit->setVisible(withId);
        if (withId)
            m_lineEdit->setText(m_sdk->hostId());
        if (m_model != Krivo::kModelA)
            m_tabWidget->removeTab(m_tabWidget->indexOf(m_tabTeacher));
        m_lblNoHost->hide();
    } else {
        m_gbSetRemote->hide();
        m_model = 0;
    }
    m_keypadCounter = 1;
    setStepTexts();
    connect(m_pushButtonTest2, &QPushButton::clicked, this, &SetRemoteIDDialog::on_pushButtonTest_clicked);
    // Shown once the host's channel is set.
    m_tabWidget->hide();
    scaleForm();
    m_tabWidget->setCurrentWidget(m_tabStudent);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

SetRemoteIDDialog::~SetRemoteIDDialog()
{
    // Out of the layout the spacer is ours.
    if (m_verticalLayout4->indexOf(m_bottomSpacer) < 0)
        delete m_bottomSpacer;
}

void SetRemoteIDDialog::setupForm()
{
    setObjectName(QStringLiteral("SetRemoteIDDialog"));
    resize(706, 412);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    m_verticalLayout4 = new QVBoxLayout(this);
    m_verticalLayout4->setObjectName(QStringLiteral("verticalLayout_4"));

    m_gbSetRemote = new QGroupBox(this);
    m_gbSetRemote->setObjectName(QStringLiteral("gbSetRemote"));
    auto* channelRow = new QHBoxLayout(m_gbSetRemote);
    channelRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_labelChannel = new QLabel(m_gbSetRemote);
    m_labelChannel->setObjectName(QStringLiteral("label"));
    m_labelChannel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    channelRow->addWidget(m_labelChannel);
    m_sbChannel = new QSpinBox(m_gbSetRemote);
    m_sbChannel->setObjectName(QStringLiteral("sbChannel"));
    m_sbChannel->setRange(0, 39);
    m_sbChannel->setValue(0);
    channelRow->addWidget(m_sbChannel);
    m_labelSN = new QLabel(m_gbSetRemote);
    m_labelSN->setObjectName(QStringLiteral("labelSN"));
    channelRow->addWidget(m_labelSN);
    m_lineEdit = new QLineEdit(m_gbSetRemote);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    channelRow->addWidget(m_lineEdit);
    m_btnSetRemote = new QPushButton(m_gbSetRemote);
    m_btnSetRemote->setObjectName(QStringLiteral("btnSetRemote"));
    channelRow->addWidget(m_btnSetRemote);
    auto* label2 = new QLabel(m_gbSetRemote);
    label2->setObjectName(QStringLiteral("label_2"));
    label2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    channelRow->addWidget(label2, 4);
    channelRow->addSpacerItem(hSpacer());
    m_verticalLayout4->addWidget(m_gbSetRemote);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    QSizePolicy tabPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    tabPolicy.setVerticalStretch(1);
    m_tabWidget->setSizePolicy(tabPolicy);

    // The Student tab.
    m_tabStudent = new QWidget;
    m_tabStudent->setObjectName(QStringLiteral("tabStudent"));
    auto* studentColumn = new QVBoxLayout(m_tabStudent);
    studentColumn->setObjectName(QStringLiteral("verticalLayout"));
    auto* studentTipRow = new QHBoxLayout;
    studentTipRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    auto* studentTipBox = new QGroupBox(m_tabStudent);
    studentTipBox->setObjectName(QStringLiteral("groupBoxSTip"));
    studentTipBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* studentTipLayout = new QHBoxLayout(studentTipBox);
    studentTipLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_labelSTip = new QLabel(studentTipBox);
    m_labelSTip->setObjectName(QStringLiteral("labelSTip"));
    m_labelSTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelSTip->setWordWrap(true);
    studentTipLayout->addWidget(m_labelSTip);
    studentTipRow->addWidget(studentTipBox);
    studentTipRow->addSpacerItem(hSpacer());
    studentColumn->addLayout(studentTipRow);

    auto* studentSetRow = new QHBoxLayout;
    studentSetRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    auto* studentSetBox = new QGroupBox(m_tabStudent);
    studentSetBox->setObjectName(QStringLiteral("groupBoxSSet"));
    auto* studentSetColumn = new QVBoxLayout(studentSetBox);
    studentSetColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* studentSet = new QHBoxLayout;
    studentSet->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_labelChangeTo = new QLabel(studentSetBox);
    m_labelChangeTo->setObjectName(QStringLiteral("labelChangeTo"));
    m_labelChangeTo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    studentSet->addWidget(m_labelChangeTo);
    m_lineEditKeypadSN = new QLineEdit(studentSetBox);
    m_lineEditKeypadSN->setObjectName(QStringLiteral("lineEditKeypadSN"));
    studentSet->addWidget(m_lineEditKeypadSN);
    m_labelSIndicator = new QLabel(studentSetBox);
    m_labelSIndicator->setObjectName(QStringLiteral("labelSIndicator"));
    m_labelSIndicator->setFixedSize(kIndicatorSize, kIndicatorSize);
    studentSet->addWidget(m_labelSIndicator);
    m_pushButtonSet = new QPushButton(studentSetBox);
    m_pushButtonSet->setObjectName(QStringLiteral("pushButtonSet"));
    studentSet->addWidget(m_pushButtonSet);
    m_pushButtonTest = new QPushButton(studentSetBox);
    m_pushButtonTest->setObjectName(QStringLiteral("pushButtonTest"));
    studentSet->addWidget(m_pushButtonTest);
    studentSet->addSpacerItem(hSpacer());
    auto* label3 = new QLabel(studentSetBox);
    label3->setObjectName(QStringLiteral("label_3"));
    studentSet->addWidget(label3, 4);
    studentSet->addSpacerItem(hSpacer());
    studentSetColumn->addLayout(studentSet);
    studentSetColumn->addSpacerItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Expanding));
    studentSetRow->addWidget(studentSetBox);
    studentSetRow->addSpacerItem(hSpacer());
    studentColumn->addLayout(studentSetRow);
    studentColumn->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_tabWidget->addTab(m_tabStudent, QString());

    // The Teacher tab.
    m_tabTeacher = new QWidget;
    m_tabTeacher->setObjectName(QStringLiteral("tabTeacher"));
    auto* teacherColumn = new QVBoxLayout(m_tabTeacher);
    teacherColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* teacherTipRow = new QHBoxLayout;
    teacherTipRow->setObjectName(QStringLiteral("horizontalLayout_8"));
    auto* teacherTipBox = new QGroupBox(m_tabTeacher);
    teacherTipBox->setObjectName(QStringLiteral("groupBoxTTip"));
    auto* teacherTipLayout = new QHBoxLayout(teacherTipBox);
    teacherTipLayout->setObjectName(QStringLiteral("horizontalLayout_9"));
    m_labelTTip = new QLabel(teacherTipBox);
    m_labelTTip->setObjectName(QStringLiteral("labelTTip"));
    m_labelTTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelTTip->setWordWrap(true);
    teacherTipLayout->addWidget(m_labelTTip);
    teacherTipRow->addWidget(teacherTipBox);
    teacherTipRow->addSpacerItem(hSpacer());
    teacherColumn->addLayout(teacherTipRow);

    auto* teacherSetRow = new QHBoxLayout;
    teacherSetRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    auto* teacherSetBox = new QGroupBox(m_tabTeacher);
    teacherSetBox->setObjectName(QStringLiteral("groupBoxTSet"));
    auto* teacherSet = new QHBoxLayout(teacherSetBox);
    teacherSet->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_labelTIndicator = new QLabel(teacherSetBox);
    m_labelTIndicator->setObjectName(QStringLiteral("labelTIndicator"));
    teacherSet->addWidget(m_labelTIndicator);
    m_pushButtonTSet = new QPushButton(teacherSetBox);
    m_pushButtonTSet->setObjectName(QStringLiteral("pushButtonTSet"));
    teacherSet->addWidget(m_pushButtonTSet);
    m_pushButtonTest2 = new QPushButton(teacherSetBox);
    m_pushButtonTest2->setObjectName(QStringLiteral("pushButtonTest_2"));
    teacherSet->addWidget(m_pushButtonTest2);
    teacherSet->addSpacerItem(hSpacer());
    auto* label4 = new QLabel(teacherSetBox);
    label4->setObjectName(QStringLiteral("label_4"));
    teacherSet->addWidget(label4, 3);
    teacherSet->addSpacerItem(hSpacer());
    teacherSetRow->addWidget(teacherSetBox);
    teacherSetRow->addSpacerItem(hSpacer());
    teacherColumn->addLayout(teacherSetRow);
    teacherColumn->addSpacerItem(new QSpacerItem(20, 29, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_tabWidget->addTab(m_tabTeacher, QString());
    m_verticalLayout4->addWidget(m_tabWidget);

    m_lblNoHost = new QLabel(this);
    m_lblNoHost->setObjectName(QStringLiteral("lblNoHost"));
    QFont noHostFont(QStringLiteral("Arial"), 24);
    noHostFont.setBold(true);
    m_lblNoHost->setFont(noHostFont);
    m_lblNoHost->setAlignment(Qt::AlignCenter);
    QSizePolicy noHostPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    noHostPolicy.setVerticalStretch(1);
    m_lblNoHost->setSizePolicy(noHostPolicy);
    m_verticalLayout4->addWidget(m_lblNoHost);
    m_bottomSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_verticalLayout4->addSpacerItem(m_bottomSpacer);

    setIndicator(m_labelSIndicator, kGray);
    setIndicator(m_labelTIndicator, kGray);
    setFormTexts();
    // The form opens on the Teacher tab; the constructor turns to the Student tab at its end.
    m_tabWidget->setCurrentWidget(m_tabTeacher);
    QMetaObject::connectSlotsByName(this);
}

void SetRemoteIDDialog::setFormTexts()
{
    setWindowTitle(tr("Dialog"));
    m_gbSetRemote->setTitle(tr("Hardware Test"));
    m_labelChannel->setText(tr("Channel:"));
    m_labelSN->setText(tr("SerialNumber:"));
    m_btnSetRemote->setText(tr("Set Remote ID"));
    m_tabWidget->setTabText(m_tabWidget->indexOf(m_tabStudent), tr("Student"));
    m_tabWidget->setTabText(m_tabWidget->indexOf(m_tabTeacher), tr("Teacher"));
    m_labelChangeTo->setText(tr("Change To:"));
    m_pushButtonSet->setText(tr("Set"));
    m_pushButtonTest->setText(tr("Test"));
    m_pushButtonTSet->setText(tr("Set"));
    m_pushButtonTest2->setText(tr("Test"));
    m_lblNoHost->setText(tr("No Host"));
}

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
        for (const QString& sentence : sentences)
            text += QStringLiteral("%1. ").arg(number++) + sentence + QStringLiteral("\n\n");
        return text;
    };
    m_labelSTip->setText(steps(student, first));
    m_labelTTip->setText(steps(teacher, 1));
}

void SetRemoteIDDialog::scaleForm()
{
    const QFont pageFont = scaledFont(QStringLiteral("Arial"), 10, QFont::Bold, false);
    m_tabWidget->setFont(pageFont);
    setFont(pageFont);
    const ServerScreenFactors f = screenScaleFactors();
    resize(scaledSize(size(), f));

    // Widgets inside a group box are scaled under the box and again in this walk.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(widget)) {
            widget->setGeometry(scaledRect(widget->geometry(), f));
            for (QWidget* inside : widget->findChildren<QWidget*>()) {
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
        if (widget != m_lblNoHost)
            widget->setFont(pageFont);
    }

    m_tabWidget->resize(scaledSize(m_tabWidget->size(), f));
    for (QWidget* widget : m_tabWidget->findChildren<QWidget*>()) {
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
                    inside->setFixedSize(scaledSize(inside->sizeHint(), f));
                    inside->setFont(pageFont);
                }
                qCDebug(lcServer).noquote() << line << widget->metaObject()->className();
            }
            widget->setFont(pageFont);
        }
    };
    scaleTab(m_tabTeacher, "tabTeacher - classname:");
    scaleTab(m_tabStudent, "tabStudent - classname:");
}

void SetRemoteIDDialog::addBottomSpacer()
{
    if (m_verticalLayout4->indexOf(m_bottomSpacer) < 0)
        m_verticalLayout4->addSpacerItem(m_bottomSpacer);
}

void SetRemoteIDDialog::removeBottomSpacer()
{
    m_verticalLayout4->removeItem(m_bottomSpacer);
}

void SetRemoteIDDialog::setIndicator(QLabel* indicator, const char* picture)
{
    indicator->setPixmap(svgPixmap(QLatin1String(picture), QSize(kIndicatorSize, kIndicatorSize)));
    indicator->setProperty("indicator", QLatin1String(picture));
}

void SetRemoteIDDialog::refreshSDK(int errorCode)
{
    MyLog::instance()->write(QStringLiteral("SetRemoteIDDialog::refreshSDK():refreshUI Call"));
    refreshUI(errorCode);
}

void SetRemoteIDDialog::refreshUI(int errorCode)
{
    if (m_sdk && m_sdk->hostOpen()) {
        m_model = m_sdk->model();
        if (m_model == Krivo::kModelB) {
            m_labelSN->hide();
            m_lineEdit->hide();
        } else if (m_model == Krivo::kModelC) {
            m_labelSN->show();
            m_lineEdit->setText(m_sdk->hostId());
            m_lineEdit->show();
        }
        m_lblNoHost->hide();
        addBottomSpacer();
        m_sbChannel->setValue(m_sdk->channel());
        retranslateUI();
        m_gbSetRemote->setTitle(tr("Hardware Test") + QLatin1Char('(') + m_sdk->hostVersion() + QLatin1Char(')'));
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
    default:
        //: No host found
        message = tr("没有检测到主机");
        break;
    }
    m_model = 0;
    m_gbSetRemote->setTitle(tr("Hardware Test(%1)").arg(m_sdk ? m_sdk->hostVersion() : QString()));
    m_sbChannel->setValue(0);
    m_lineEdit->clear();
    m_tabWidget->hide();
    m_lblNoHost->setText(message);
    m_lblNoHost->show();
    emit showTrayMsg(message, kTrayMessageMs);
}

void SetRemoteIDDialog::retranslateUI()
{
    setFormTexts();
    setStepTexts();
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
    ComThreadReadPause pause(m_sdk->receiveThread());
    const int channel = m_sbChannel->value();
    int result = 0;
    if (m_model == Krivo::kModelB) {
        if (channel != m_sdk->channel())
            result = m_sdk->SetHostChannel(channel, QString());
    } else if (m_model == Krivo::kModelC) {
        if (channel != m_sdk->channel() || m_lineEdit->text() != m_sdk->hostId())
            result = m_sdk->SetHostChannel(channel, m_lineEdit->text());
    } else {
        return;
    }
    if (result == 0) {
        m_tabWidget->show();
        removeBottomSpacer();
    } else {
        m_tabWidget->hide();
        addBottomSpacer();
    }
}

void SetRemoteIDDialog::on_pushButtonSet_clicked()
{
    if (!m_sdk)
        return;
    ComThreadReadPause pause(m_sdk->receiveThread());
    const QString id = m_lineEditKeypadSN->text();
    const int channel = m_sbChannel->value();
    if (m_model == Krivo::kModelB) {
        if (m_sdk->SetKeypadID(0, 0, id) != 0) {
            setIndicator(m_labelSIndicator, kRed);
            return;
        }
        setIndicator(m_labelSIndicator, kGreen);
        m_rewriting = true;
        m_lineEditKeypadSN->setText(QString::number(id.toInt() + 1));
        m_rewriting = false;
    } else if (m_model == Krivo::kModelC) {
        if (m_sdk->SetKeypadID(channel, m_keypadCounter, id) != 0) {
            setIndicator(m_labelSIndicator, kRed);
            return;
        }
        m_keypadCounter = m_keypadCounter >= kLastKeypadCounter ? 1 : m_keypadCounter + 1;
        const QString next = QString::asprintf("%.4d", id.right(4).toInt() + 1);
        qCDebug(lcServer) << "dfdf:" << next;
        m_rewriting = true;
        m_lineEditKeypadSN->setText(id.left(4) + next);
        m_rewriting = false;
        setIndicator(m_labelSIndicator, kGreen);
    }
}

void SetRemoteIDDialog::on_pushButtonTSet_clicked()
{
    if (!m_sdk)
        return;
    ComThreadReadPause pause(m_sdk->receiveThread());
    setIndicator(m_labelTIndicator, m_sdk->SetKeypadNumber(0) == 0 ? kGreen : kRed);
}

void SetRemoteIDDialog::on_pushButtonTest_clicked()
{
    // Reading stays on: the test dialog's keys come through the receive thread.
    TestDialog dialog(this);
    dialog.setSDK(m_sdk);
    dialog.exec();
}

void SetRemoteIDDialog::on_spinBox_valueChanged(int)
{
    setIndicator(m_labelSIndicator, kGray);
}

void SetRemoteIDDialog::on_tabWidget_currentChanged(int)
{
    setIndicator(m_labelSIndicator, kGray);
    setIndicator(m_labelTIndicator, kGray);
}

void SetRemoteIDDialog::on_lineEditKeypadSN_textChanged(const QString&)
{
    if (!m_rewriting)
        setIndicator(m_labelSIndicator, kGray);
}
