/*
 * Runs a receiver page's tabs on top of a form built by the subclass. initPage finds the form's
 * widgets by name, scales and arranges them, then adds the connection notice. Button presses
 * become signals carrying a pointer to a local flag, which the slot fills in before the emit
 * returns; lamps show the outcome, and the public result slots correct it later. m_bMatching says
 * whether a match is under way and decides both the Match button's text and what its next press
 * sends. A receiver record goes through setReceiverInfo and reload into the spin box and the
 * fields.
 */
#include "hotkey/gui/PenReceiverPage.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/UIBase/PenTabStyle.h"
#include "hotkey/gui/PenImageWidget.h"
#include "hotkey/gui/ReceiverInfoFormat.h"
#include "hotkey/gui/SvgPixmap.h"

#include "platform/KtCheck.h"

#include "ScaleRule.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using Vorin::Common::ScaleRule::scaled;

namespace {

constexpr int kLampOff = 0;
constexpr int kLampSuccess = 1;
constexpr int kLampFailure = 2;
constexpr int kLampDesignSide = 32;
constexpr int kBadgeDesignSide = 24;
// Pen types as the combo box stores them and the match requests send them; the counters count pens
// from 0 instead.
constexpr int kPenA = 1;
constexpr int kPenB = 2;

// By pen, then button: eraser, up, down, pen.
constexpr const char* kCounters[2][4] = {{"txtEraser", "txtUp", "txtDown", "txtPen"},
                                         {"txtEraser_2", "txtUp_2", "txtDown_2", "txtPen_2"}};
constexpr const char* kCellFrames[] = {"frame_4", "frame_2", "frame_5", "frame_6", "frame_9",
                                       "frame_8", "frame_10", "frame_11", "frame_13", "frame_14"};

// The page's own texts, translated in the context of each page class, for the translation tools.
[[maybe_unused]] constexpr const char* kPageTexts[] = {
    QT_TRANSLATE_NOOP("TavroHardwareWidget", "Change"),   QT_TRANSLATE_NOOP("Tavrotray2Widget", "Change"),
    QT_TRANSLATE_NOOP("TavroHardwareWidget", "A"),        QT_TRANSLATE_NOOP("Tavrotray2Widget", "A"),
    QT_TRANSLATE_NOOP("TavroHardwareWidget", "B"),        QT_TRANSLATE_NOOP("Tavrotray2Widget", "B"),
    QT_TRANSLATE_NOOP("TavroHardwareWidget", "Disconnected"), QT_TRANSLATE_NOOP("Tavrotray2Widget", "Disconnected"),
    QT_TRANSLATE_NOOP("TavroHardwareWidget", "Match"),    QT_TRANSLATE_NOOP("Tavrotray2Widget", "Match"),
    QT_TRANSLATE_NOOP("TavroHardwareWidget", "Cancel"),   QT_TRANSLATE_NOOP("Tavrotray2Widget", "Cancel"),
};

// Only a property value of 1 means right to left; an unset property converts to 0 and so gives
// left to right.
Qt::LayoutDirection applicationDirection()
{
    return qApp->property(Server::kDirectionProperty).toInt() == 1 ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

PenReceiverPage::PenReceiverPage(Variant variant, QWidget* parent)
    : QWidget(parent)
    , ConfigPage(0)
    , m_variant(variant)
{
    initServerResources();
}

PenReceiverPage::~PenReceiverPage() = default;

// Searches by object name and type at any depth below the page. The names used in this class must
// match the forms, because many callers use the result directly.
template <class T>
T* PenReceiverPage::formWidget(const char* name) const
{
    T* widget = findChild<T*>(QLatin1String(name));
    KT_CHECK(widget, return nullptr);
    return widget;
}

// metaObject gives the subclass at run time, so each page's texts come from its own context. Since
// the text is no literal at this call, a new one also needs entries in kPageTexts for the
// translation tools to find it.
QString PenReceiverPage::translated(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

void PenReceiverPage::initPage(std::function<void()> retranslateForm)
{
    m_retranslateForm = std::move(retranslateForm);
    m_tabs = formWidget<QTabWidget>("tabWidget");
    m_channelTab = formWidget<QWidget>("tabChannelSettings");
    m_testTab = formWidget<QWidget>("tabHardwareTest");
    m_summaryTab = formWidget<QWidget>("tabSummanry");
    m_spinBox = formWidget<QSpinBox>("spinBox");
    m_penTypes = formWidget<QComboBox>("cbbPenType");
    m_btnMatch = formWidget<QPushButton>("btnMatch");
    m_channelLight = formWidget<QLabel>("lblChannelLight");
    m_matchLight = formWidget<QLabel>("lblPenMatchLight");
    m_goToSetChannel = formWidget<QLabel>("lblGoToSetChannel");
    m_txtVersion = formWidget<QLineEdit>("txtVersion");
    // The pointers must all be set by now: filling the combo box in initView changes its index,
    // which can reach on_cbbPenType_currentIndexChanged and through it the match lamp and button.
    initView();
    showChannelResult(kLampOff);
    showMatchResult(kLampOff);
    addDeviceNotice();
}

void PenReceiverPage::addDeviceNotice()
{
    m_notice = new DeviceNotice(m_variant == Variant::PenTray ? DeviceNotice::Device::PenTrayReceiver
                                                              : DeviceNotice::Device::PenReceiver,
                                this);
    // Above the tabs, whichever way the form lays out its one row.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        box->setDirection(QBoxLayout::TopToBottom);
        box->insertWidget(0, m_notice);
    }
    QList<QWidget*> buttons;
    for (const char* name : {"btnSetChannel", "btnMatch", "btnRematch", "btnRefresh"})
        if (auto* button = formWidget<QPushButton>(name))
            buttons << button;
    m_notice->setGreyedButtons(buttons);
    updateConnectionState();
}

void PenReceiverPage::updateConnectionState()
{
    if (m_notice)
        m_notice->setDevicePresent(askConnected());
}

void PenReceiverPage::initView()
{
    const bool tray = m_variant == Variant::PenTray;
    if (tray)
        m_testTab->setStyleSheet(QStringLiteral(
            "QWidget#tabHardwareTest{background: white url(:/res/Settings/Tavro_4Lines_2Col.svg) no-repeat}"));
    const ServerScreenFactors factors = screenScaleFactors();
    const float f = factors.single;
    m_tabs->setStyleSheet(penTabStyleSheet(f));
    m_tabs->setFont(scaledFont(QStringLiteral("Arial"), 10, QFont::Bold, false));
    if (tray) {
        const QSize picture(scaled(500, f), scaled(160, f));
        formWidget<QLabel>("lblPentray")->setPixmap(
            QPixmap(QStringLiteral(":/res/Settings/Pentray2.png")).scaled(picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    m_goToSetChannel->setText(QStringLiteral("<a href='#'>") + translated("Change") + QStringLiteral("</a>"));
    m_penTypes->addItem(translated("A"), kPenA);
    m_penTypes->addItem(translated("B"), kPenB);
    m_penTypes->setCurrentIndex(0);
    // An explicit direction holds against the one set on the enclosing tabs below; retranslateUI
    // later replaces it with the application's.
    m_testTab->setLayoutDirection(Qt::RightToLeft);
    if (!askConnected())
        m_txtVersion->setText(translated("Disconnected"));
    m_tabs->setCurrentWidget(m_channelTab);
    m_summaryTab->setLayoutDirection(applicationDirection());
    m_tabs->setLayoutDirection(applicationDirection());
    formWidget<QLabel>("label_19")->adjustSize();
    formWidget<QLabel>("label_20")->adjustSize();
    // Scales the form's fixed places first; in the tray variant the layouts built below then place
    // the moved widgets themselves.
    rescale(f, factors.width, factors.height);

    if (tray) {
        // The channel tab's fixed places give way to a column: the tray, the steps, Rematch.
        auto* column = new QVBoxLayout(m_channelTab);
        column->addWidget(formWidget<QLabel>("lblPentray"));
        auto* steps = new QWidget(m_channelTab);
        auto* stepsLayout = new QVBoxLayout(steps);
        stepsLayout->setContentsMargins(0, 0, 0, 0);
        stepsLayout->addWidget(formWidget<QWidget>("layoutWidget"));
        column->addWidget(steps);
        auto* rematchRow = new QWidget(m_channelTab);
        auto* rowLayout = new QHBoxLayout(rematchRow);
        // The stretch takes the free width and pushes Rematch to the row's trailing end, the right
        // one when reading left to right.
        rowLayout->addStretch();
        rowLayout->addWidget(formWidget<QPushButton>("btnRematch"));
        column->addWidget(rematchRow);
    }
    for (const char* name : kCellFrames) {
        auto* frame = formWidget<QWidget>(name);
        if (QLayout* layout = frame ? frame->layout() : nullptr) {
            QMargins margins = layout->contentsMargins();
            margins.setTop(scaled(4, f));
            layout->setContentsMargins(margins);
        }
    }
    MySubClassButtonsHelper* buttons = MySubClassButtonsHelper::instance();
    buttons->subclassButtons(m_summaryTab);
    buttons->subclassButtons(m_channelTab);
    buttons->subclassButtons(m_testTab);
}

// Works on the current sizes and so must run once per form, as initView does: a minimum height of
// 20 at factor 1.5 becomes 30, and a second run would make it 45. Geometry uses the per-axis
// factors fw and fh, the square number badges the single factor f.
void PenReceiverPage::rescale(float f, float fw, float fh)
{
    using namespace PageScaling;
    const bool tray = m_variant == Variant::PenTray;
    const QFont font = scaledFont(QStringLiteral("Arial"), 10, QFont::Bold, false);
    const auto fontIfTray = [&](QWidget* widget) {
        if (tray)
            widget->setFont(font);
    };
    const auto labelOrGroup = [](const QWidget* widget) {
        return isExactly(widget, "QGroupBox") || isExactly(widget, "QLabel");
    };

    scaleSize(this, fw, fh);
    scaleSize(m_tabs, fw, fh);
    fontIfTray(m_summaryTab);
    scaleSize(m_summaryTab, fw, fh);
    scaleFixingInside(m_summaryTab, fw, fh, fontIfTray);

    const QSize badge(scaled(kBadgeDesignSide, f), scaled(kBadgeDesignSide, f));
    for (const char* name : {"lblNum01", "lblNum02", "lblNum03"}) {
        // The last two characters pick the picture: "lblNum02" gives "02" and so
        // TavroSettingNum02.svg.
        const QString number = QString::fromLatin1(name).right(2);
        formWidget<QLabel>(name)->setPixmap(
            svgPixmap(QStringLiteral(":/res/Settings/TavroSettingNum%1.svg").arg(number), badge));
    }

    scaleSize(m_channelTab, fw, fh);
    fontIfTray(m_channelTab);
    // The tab need not be a PenImageWidget; with another kind of widget the cast gives null and no
    // background is loaded.
    if (auto* background = qobject_cast<PenImageWidget*>(m_channelTab)) {
        background->setImage(QStringLiteral(":/res/Settings/TavroBackground.svg"));
        qCDebug(lcServer) << "lblNum x:" << formWidget<QLabel>("lblNum01")->x();
    }
    if (!tray)
        scaleSize(formWidget<QPushButton>("btnRematch"), fw, fh);
    // Labels and group boxes are scaled as a whole. A spin box gets just its height, with the
    // maximum set equal to the minimum so that a layout cannot stretch it. Other widgets, such as
    // buttons, at most get the tray's font.
    forEachInside(m_channelTab, [&](QWidget* widget) {
        if (labelOrGroup(widget)) {
            scaleGeometry(widget, fw, fh);
            widget->setMinimumHeight(scaled(widget->minimumHeight(), getScreenScaleFactor()));
        } else if (isExactly(widget, "QSpinBox")) {
            widget->setMinimumHeight(scaled(widget->minimumHeight(), getScreenScaleFactor()));
            widget->setMaximumHeight(widget->minimumHeight());
        }
        fontIfTray(widget);
    });

    fontIfTray(m_testTab);
    if (auto* background = qobject_cast<PenImageWidget*>(m_testTab))
        background->setImage(QStringLiteral(":/res/Settings/Tavro_4Lines_2Col.svg"));
    scaleSize(m_testTab, fw, fh);
    forEachInside(m_testTab, [&](QWidget* widget) {
        scaleGeometry(widget, fw, fh);
        if (!tray)
            widget->setMinimumHeight(scaled(widget->minimumHeight(), fh));
        fontIfTray(widget);
    });
}

// Needs a direct connection: a queued slot would run after the return, when the flag it points to
// is gone. With several slots the last write counts.
bool PenReceiverPage::askConnected()
{
    bool connected = false;
    emit isConnectedNeeded(&connected);
    return connected;
}

int PenReceiverPage::penType() const
{
    return m_penTypes->currentData().toInt();
}

bool PenReceiverPage::isHardwareTestTabCurrent() const
{
    return m_tabs->currentWidget() == m_testTab;
}

void PenReceiverPage::setReceiverInfo(const QByteArray* record)
{
    // An empty record still counts as a record; only a null pointer means there is none.
    m_receiverInfo = record ? std::optional<QByteArray>(*record) : std::nullopt;
    reload();
}

void PenReceiverPage::reload()
{
    updateConnectionState();
    // The fields follow the stored record, while the notice just updated follows the connection,
    // so the two can differ: without a record the page reads disconnected even while the receiver
    // is connected.
    if (!m_receiverInfo) {
        showDisconnected();
        return;
    }
    const ReceiverInfoTexts texts = ReceiverInfoFormat::texts(*m_receiverInfo, metaObject()->className());
    // Set before the spin box changes, and kept apart from it: if the record says 7 and the user
    // then picks 12, the Change link goes back to 7.
    m_nChannel = texts.channel;
    // A different channel turns the lamps off and cancels a match (on_spinBox_valueChanged).
    m_spinBox->setValue(m_nChannel);
    ReceiverInfoFormat::showInFields(this, &texts);
}

void PenReceiverPage::clearSummary()
{
    ReceiverInfoFormat::showInFields(this, nullptr);
}

void PenReceiverPage::showDisconnected()
{
    clearSummary();
    m_txtVersion->setText(translated("Disconnected"));
}

void PenReceiverPage::revert()
{
    m_bMatching = false;
    updateMatchButton();
}

void PenReceiverPage::save()
{
    showChannelResult(kLampOff);
    showMatchResult(kLampOff);
}

void PenReceiverPage::retranslateUI()
{
    // The form's own texts come first, since its retranslation may overwrite the texts the page
    // sets below.
    if (m_retranslateForm)
        m_retranslateForm();
    m_goToSetChannel->setText(QStringLiteral("<a href='#'>") + translated("Change") + QStringLiteral("</a>"));
    if (!askConnected())
        m_txtVersion->setText(translated("Disconnected"));
    m_notice->retranslateUI();
    updateConnectionState();
    const Qt::LayoutDirection direction = applicationDirection();
    // The casts give the list one element type, which the compiler needs to deduce it.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_tabs), m_summaryTab, m_channelTab, m_testTab})
        widget->setLayoutDirection(direction);
    formWidget<QLabel>("label_19")->adjustSize();
    formWidget<QLabel>("label_20")->adjustSize();
}

// The text follows m_bMatching, so each change of that flag must be followed by a call here.
void PenReceiverPage::updateMatchButton()
{
    m_btnMatch->setText(m_bMatching ? translated("Cancel") : translated("Match"));
}

void PenReceiverPage::showLamp(QLabel* lamp, int state)
{
    if (state != kLampOff && state != kLampSuccess && state != kLampFailure)
        return;
    // The 32 design pixels become 48 at factor 1.5, and the picture is drawn for just that size
    // instead of being stretched.
    const int side = scaled(kLampDesignSide, getScreenScaleFactor());
    lamp->resize(side, side);
    if (state == kLampOff) {
        lamp->setPixmap(QPixmap());
        return;
    }
    const QString picture = state == kLampSuccess ? QStringLiteral(":/res/Settings/Success.svg")
                                                  : QStringLiteral(":/res/Settings/Failed.svg");
    lamp->setPixmap(svgPixmap(picture, QSize(side, side)));
}

void PenReceiverPage::showChannelResult(int state)
{
    showLamp(m_channelLight, state);
}

void PenReceiverPage::showMatchResult(int state)
{
    showLamp(m_matchLight, state);
}

void PenReceiverPage::goToChannelSettings(int channel)
{
    m_tabs->setCurrentWidget(m_channelTab);
    // If the box already holds the channel, Qt reports no change, and lamps and a running match
    // stay as they are; otherwise on_spinBox_valueChanged resets them.
    m_spinBox->setValue(channel);
}

void PenReceiverPage::onSetChannelResult(bool bOK)
{
    showChannelResult(bOK ? kLampSuccess : kLampFailure);
}

void PenReceiverPage::onMatchPenOK()
{
    showMatchResult(kLampSuccess);
    m_bMatching = false;
    updateMatchButton();
}

void PenReceiverPage::onCancelMatchPenResult(bool bOK)
{
    if (!bOK)
        return;
    m_bMatching = false;
    showMatchResult(kLampOff);
    updateMatchButton();
}

QLineEdit* PenReceiverPage::counter(int pen, int button) const
{
    // Keeps both indices inside the 2 by 4 table: pen 1, button 2 gives "txtDown_2", while pen 2
    // gives null.
    if (pen < 0 || pen > 1 || button < 0 || button > 3)
        return nullptr;
    return formWidget<QLineEdit>(kCounters[pen][button]);
}

void PenReceiverPage::onPenButtonPressed(int nPenIdx, int nBtnIdx)
{
    QLineEdit* field = counter(nPenIdx, nBtnIdx);
    if (!field)
        return;
    // An empty or foreign text counts as no press yet.
    field->setText(QString::number(field->text().toInt() + 1));
}

void PenReceiverPage::on_btnClear_clicked()
{
    for (const auto& pen : kCounters)
        for (const char* name : pen)
            formWidget<QLineEdit>(name)->setText(QString());
}

void PenReceiverPage::on_btnSetChannel_clicked()
{
    if (!askConnected()) {
        showChannelResult(kLampFailure);
        return;
    }
    bool sent = false;
    emit channelSetNeeded(m_spinBox->value(), &sent);
    // The success lamp of an accepted write stays until the dongle's verdict replaces it.
    showChannelResult(sent ? kLampSuccess : kLampFailure);
}

void PenReceiverPage::on_btnMatch_clicked()
{
    // Without a receiver a press starts nothing; it just ends a match still marked as running,
    // with no cancel sent.
    if (!askConnected()) {
        if (m_bMatching) {
            m_bMatching = false;
            showMatchResult(kLampOff);
        }
        updateMatchButton();
        return;
    }
    bool sent = false;
    if (!m_bMatching) {
        // A refused write still counts as a match in progress: the next press sends the cancel.
        m_bMatching = true;
        emit matchPenNeeded(penType(), &sent);
        if (!sent)
            showMatchResult(kLampFailure);
    } else {
        // The match ends on the page at once, whether or not the cancel was sent; the lamp waits
        // for onCancelMatchPenResult.
        m_bMatching = false;
        emit cancelMatchPenNeeded(penType(), &sent);
    }
    updateMatchButton();
}

void PenReceiverPage::on_btnTest_clicked()
{
    m_tabs->setCurrentWidget(m_testTab);
}

// A match is asked for one pen type, so choosing another ends it on the page; no cancel is sent.
void PenReceiverPage::on_cbbPenType_currentIndexChanged(const QString& text)
{
    Q_UNUSED(text)
    m_bMatching = false;
    showMatchResult(kLampOff);
    updateMatchButton();
}

// With no receiver the fields are cleared but the stored record stays, so a later reload shows it
// again.
void PenReceiverPage::on_btnRefresh_clicked()
{
    if (askConnected())
        emit refreshNeeded();
    else
        showDisconnected();
}

// Also runs when code changes the value, as reload and goToChannelSettings can.
void PenReceiverPage::on_spinBox_valueChanged(int value)
{
    Q_UNUSED(value)
    showChannelResult(kLampOff);
    showMatchResult(kLampOff);
    if (m_bMatching) {
        // Cleared before the connection is asked, so the match ends here even when there is no
        // receiver to tell.
        m_bMatching = false;
        if (askConnected()) {
            bool sent = false;
            emit cancelMatchPenNeeded(penType(), &sent);
        }
    }
    updateMatchButton();
}

void PenReceiverPage::on_lblGoToSetChannel_linkActivated(const QString& link)
{
    Q_UNUSED(link)
    goToChannelSettings(m_nChannel);
}

void PenReceiverPage::on_lblGoToTest_linkActivated(const QString& link)
{
    Q_UNUSED(link)
    m_tabs->setCurrentWidget(m_testTab);
}

void PenReceiverPage::on_btnHardwareTest_clicked()
{
    m_tabs->setCurrentWidget(m_testTab);
}

// Puts the steps back to their start and calls off a running match; it starts no new one, which is
// left to the Match button. The answer in `sent` is not used.
void PenReceiverPage::on_btnRematch_clicked()
{
    qCDebug(lcServer) << "rematch...";
    showChannelResult(kLampOff);
    showMatchResult(kLampOff);
    if (m_bMatching) {
        m_bMatching = false;
        bool sent = false;
        emit cancelMatchPenNeeded(penType(), &sent);
    }
    updateMatchButton();
}
