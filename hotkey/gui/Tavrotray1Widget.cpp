/*
 * Shows a drawing of the pen tray with switches laid over it and keeps their states in Option.ini.
 * The constructor builds the controls, loads them and scales the page; afterwards a switch change
 * runs through scStateChanged to setModified, which enables Save. Save and Reset both end in
 * save(), and a successful write clears the modified flag again. Picture and switches use the same
 * screen factors, which keeps them aligned.
 */
#include "hotkey/gui/Tavrotray1Widget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/SvgPixmap.h"

#include "OptionIni.h"
#include "ScaleRule.h"
#include "platform/SettingsFile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace OptionIni = Vorin::Common::OptionIni;
using Vorin::Common::ScaleRule::scaled;

namespace {

// The switches' keys, in member order.
constexpr const char* kSlotKeys[Tavrotray1Widget::SlotCount] = {
    OptionIni::kPenBlackKey, OptionIni::kPenRedKey, OptionIni::kPenGreenKey,
    OptionIni::kPenBlueKey,  OptionIni::kPointerKey, OptionIni::kEraserKey};
// Design places beside the drawing's call-out lines: x for all, y by member.
constexpr int kSwitchX = 570;
// Indexed by Slot, so not in visual order: PenRed has 325, the lowest place, and Pointer has 80,
// the second from the top.
constexpr int kSwitchY[Tavrotray1Widget::SlotCount] = {20, 325, 200, 135, 80, 265};
constexpr QSize kSwitchSize(60, 25);
constexpr char kTrayPicture[] = ":/res/Settings/Pentray1.svg";

} // namespace

Tavrotray1Widget::Tavrotray1Widget(QWidget* parent)
    : QGroupBox(parent)
    , ConfigPage(0)
{
    initServerResources();
    setTitle(tr("Pentray 1 Setting"));
    setFont(QFont(QStringLiteral("Arial")));

    // The buttons come before the switches because a switch change reaches setModified, which uses
    // btnSave without a null check.
    btnReset = new QPushButton(tr("Reset"), this);
    btnSave = new QPushButton(tr("Save"), this);
    for (QPushButton* button : {btnReset, btnSave})
        button->setFont(QFont(QStringLiteral("Arial")));
    connect(btnReset, &QPushButton::clicked, this, &Tavrotray1Widget::on_btnReset_clicked);
    connect(btnSave, &QPushButton::clicked, this, &Tavrotray1Widget::on_btnSave_clicked);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnSave);
    row->addWidget(btnReset);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addLayout(row);

    for (SwitchControl*& control : m_switches) {
        control = new SwitchControl(this);
        control->resize(kSwitchSize);
        connect(control, &SwitchControl::stateChanged, this, &Tavrotray1Widget::scStateChanged);
    }
    placeSwitches();
    loadSettings();
    setImage(QString::fromLatin1(kTrayPicture));

    const ServerScreenFactors f = screenScaleFactors();
    PageScaling::scaleSize(this, f.width, f.height);
    // Buttons keep their size here; the switches' positions come from placeSwitches, so only sizes
    // are scaled.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!qobject_cast<QPushButton*>(child))
            PageScaling::scaleSize(child, f.width, f.height);
    }
    MySubClassButtonsHelper::instance()->subclassButtons(this);
    // Loading ran with the switches already connected and may have set the flag; a freshly loaded
    // page has nothing to save.
    setModified(false);
}

Tavrotray1Widget::~Tavrotray1Widget() = default;

// Works from the design constants, not the current positions, so repeated calls do not add up: at
// a width factor of 1.5 the x is 855 each time.
void Tavrotray1Widget::placeSwitches()
{
    const ServerScreenFactors f = screenScaleFactors();
    for (int i = 0; i < SlotCount; ++i)
        m_switches[i]->move(scaled(kSwitchX, f.width), scaled(kSwitchY[i], f.height));
}

void Tavrotray1Widget::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    placeSwitches();
    update();
}

void Tavrotray1Widget::paintEvent(QPaintEvent* event)
{
    // The base paints frame and title first, then the drawing goes over them; the switches are
    // child widgets and so appear on top.
    QGroupBox::paintEvent(event);
    const ServerScreenFactors f = screenScaleFactors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform::fromScale(f.width, f.height));
    painter.drawPixmap(0, 0, m_picture);
}

void Tavrotray1Widget::setImage(const QString& path)
{
    // At its natural size: the paint scales it to the screen. Empty when it cannot be read.
    m_picture = QPixmap(path);
}

void Tavrotray1Widget::loadSettings()
{
    const auto option = OptionIni::open();
    for (int i = 0; i < SlotCount; ++i)
        m_switches[i]->setChecked(option->value(QLatin1String(kSlotKeys[i]), true).toBool());
}

void Tavrotray1Widget::save()
{
    const QString path = OptionIni::path();
    // A file that may not be read is not written either: it would lose the other programs' keys.
    Status written = Platform::checkSettingsFile(path);
    if (written) {
        QSettings option(path, QSettings::IniFormat);
        for (int i = 0; i < SlotCount; ++i)
            option.setValue(QLatin1String(kSlotKeys[i]), m_switches[i]->isChecked());
        // QSettings delays its writing; sync() forces it now, so that status() can report a failed
        // write.
        option.sync();
        if (option.status() != QSettings::NoError)
            written = Status::fail(QStringLiteral("the file could not be written"));
    }
    if (written) {
        setModified(false);
        return;
    }
    qCWarning(lcServer).noquote() << "The pen-tray settings were not saved to" << path << ":" << written.error();
    QMessageBox::warning(this, serverWindowTitle(), tr("The pen-tray settings could not be saved."), QMessageBox::Ok);
}

void Tavrotray1Widget::scStateChanged(bool on)
{
    Q_UNUSED(on)
    setModified(true);
}

// Calls save() directly, past the modified check of on_btnSave_clicked, so the file is written
// even when the switches were already on.
void Tavrotray1Widget::on_btnReset_clicked()
{
    for (SwitchControl* control : m_switches)
        control->setChecked(true);
    save();
}

void Tavrotray1Widget::on_btnSave_clicked()
{
    if (isModified())
        save();
}

void Tavrotray1Widget::setModified(bool modified)
{
    ConfigPage::setModified(modified);
    qCDebug(lcServer) << "setModified:" << modified;
    btnSave->setEnabled(modified);
}

void Tavrotray1Widget::retranslateUI()
{
    setTitle(tr("Pentray 1 Setting"));
    btnReset->setText(tr("Reset"));
    btnSave->setText(tr("Save"));
    // Only the value 1 gives right to left; an unset property reads as 0 and gives left to right.
    setLayoutDirection(qApp->property(Server::kDirectionProperty).toInt() == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}
