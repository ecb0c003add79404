/*
 * Lets the user choose the board layout and calibrate its hotkey zones, and writes both to the
 * hotkey configuration file. Choosing a layout stores it first and shows it as selected only if
 * that worked. Calibrate turns the frame's hotkeys off and shows the calibration screen; its
 * exitEvent() brings control back here, where accepted corners become stored zones and the hotkeys
 * are turned on again. hotkeyConfigFileChanged() goes out only after a successful write.
 */
#include "hotkey/gui/IWBHotkeySettingsWidget.h"

#include "ui_IWBHotkeySettingsWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/MyHotKeyConfigFile.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"
#include "hotkey/gui/HotkeyCalWidget.h"
#include "hotkey/gui/HotkeyZoneCorners.h"
#include "hotkey/gui/KtShortcutWidget.h"

#include "ScaleRule.h"

#include <QMessageBox>
#include <QScrollArea>

namespace {

// updateVersion() fills %1 and %2 with the scaled width and height. The two sheets differ only in
// the image, so a button keeps its size when the selection changes.
constexpr char kSelectedStyle[] =
    "border: 1px; width: %1px; height: %2px; border-image: url(:/res/UIBase/tabbtn.svg) 10, 10, 10, 10;"
    "border-top: 10px transparent;border-bottom: 10px transparent;border-right: 10px transparent;"
    "border-left: 10px transparent;";
constexpr char kUnselectedStyle[] =
    "border: 1px; width: %1px; height: %2px; border-image: url(:/res/UIBase/tabbtni.svg) 10, 10, 10, 10;"
    "border-top: 10px transparent;border-bottom: 10px transparent;border-right: 10px transparent;"
    "border-left: 10px transparent;";
// The shortcut table's least height at 1920 x 1080: its header and four rows.
constexpr int kShortcutTableMinimumHeight = 180;
// The layout buttons' design size at 1920 x 1080.
constexpr double kLayoutButtonWidth = 240;
constexpr double kLayoutButtonHeight = 32;

} // namespace

IWBHotkeySettingsWidget::IWBHotkeySettingsWidget(QWidget* parent)
    : QWidget(parent)
    , ConfigPage(0)
    , m_ui(std::make_unique<Ui::IWBHotkeySettingsWidget>())
{
    m_ui->setupUi(this);
    // The stored layout must be read before updateVersion(), which marks the button for
    // m_boardVersion.
    m_boardVersion = HotKeyConfigFile::instance()->getVersion();
    updateVersion();
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    connect(frame, &VrIWBCoordReceiver4Points::deviceReadyChanged, this,
            &IWBHotkeySettingsWidget::handleIWBDeviceReadyChanged);
    // Runs before the notice is made, so this pass does not scale the notice.
    scalePage();
    // The shortcut table is the page's own and works without a frame; the zones' buttons need
    // one that is ready. Under the table, the sentence that says so while there is none.
    m_notice = new DeviceNotice(DeviceNotice::Device::TouchFrame, this);
    // Looked up by the table's position, so the notice stays directly below it even if rows are
    // added above in the form.
    m_ui->verticalLayout->insertWidget(m_ui->verticalLayout->indexOf(m_ui->shortcutWidget) + 1, m_notice);
    m_notice->setGreyedButtons({m_ui->btnCalibrate, m_ui->btnReset});
    // The signal tells only of changes, so the state at opening is asked for here.
    m_notice->setDevicePresent(frame->connectedNow());
    fitShortcutTable();
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

IWBHotkeySettingsWidget::~IWBHotkeySettingsWidget() = default;

KtShortcutWidget* IWBHotkeySettingsWidget::shortcutWidget() const
{
    return m_ui->shortcutWidget;
}

void IWBHotkeySettingsWidget::scalePage()
{
    const ServerScreenFactors factors = screenScaleFactors();
    resize(int(width() * factors.width), int(height() * factors.height));
    PageScaling::forEachInside(this, [&](QWidget* widget) {
        // Plain QPushButtons keep their geometry but get the scaled font like the other widgets.
        if (!PageScaling::isExactly(widget, "QPushButton"))
            PageScaling::scaleGeometry(widget, factors.width, factors.height);
        widget->setFont(scaledFont(QStringLiteral("Arial"), 10, QFont::Bold, false));
    });
}

void IWBHotkeySettingsWidget::fitShortcutTable()
{
    m_ui->shortcutWidget->scrollArea()->setMinimumHeight(
        Vorin::Common::ScaleRule::scaled(kShortcutTableMinimumHeight, getScreenScaleFactor()));
    // The table takes whatever height the zones' rows leave.
    m_ui->verticalLayout->setStretchFactor(m_ui->shortcutWidget, 1);
}

void IWBHotkeySettingsWidget::retranslateUI()
{
    setWindowTitle(tr("Form"));
    m_ui->label->setText(tr("Hotkey Calibration"));
    m_ui->btnNormal->setText(tr("Normal"));
    m_ui->btnKidsBoardTwoSides->setText(tr("Kids Board(Two sides)"));
    m_ui->btnKidsBoardThreeSides->setText(tr("Kids Board(Three sides)"));
    m_ui->btnCalibrate->setText(tr("Calibrate"));
    m_ui->btnReset->setText(tr("Reset"));
    m_ui->shortcutWidget->retranslateUI();
    m_notice->retranslateUI();
    setLayoutDirection(serverLayoutDirection());
}

void IWBHotkeySettingsWidget::handleIWBDeviceReadyChanged(bool bReady)
{
    m_notice->setDevicePresent(bReady);
}

void IWBHotkeySettingsWidget::on_btnCalibrate_clicked()
{
    // Made on the first click and used again afterwards, so exitEvent() is connected once and each
    // close is handled once.
    if (!m_calibrationScreen) {
        // -1 asks for whole strips instead of a single zone and turns on the instruction texts.
        // Having no parent makes the screen a window of its own.
        m_calibrationScreen = std::make_unique<HotkeyCalWidget>(-1, m_sideZoneCount, m_bottomZoneCount, nullptr);
        connect(m_calibrationScreen.get(), &HotkeyCalWidget::exitEvent, this,
                &IWBHotkeySettingsWidget::handle_exit_hotkey_calibration_widget);
    }
    // The zones must not act as hotkeys while their corners are being held.
    // handle_exit_hotkey_calibration_widget() opens them again.
    VrIWBCoordReceiver4Points::instance()->closeHotkeys();
    m_calibrationScreen->startCalibration();
    // The screen outlives a run and is not a child of this page, so its texts are renewed at each
    // start in case the language has changed.
    m_calibrationScreen->retranslateUI();
    m_calibrationScreen->setWindowState(Qt::WindowActive);
    m_calibrationScreen->showFullScreen();
    // Passed at every start, since the user may have chosen another layout since the last run. It
    // decides whether the run ends after two corners or goes on to four, which is first looked at
    // when the second corner completes.
    m_calibrationScreen->setBoardVersion(m_boardVersion);
}

bool IWBHotkeySettingsWidget::storeCalibratedZones()
{
    // Stops at the first write that fails; true means that every strip of the layout was stored.
    MyHotKeyConfigFile* file = HotKeyConfigFile::instance();
    QList<tagHotKeyInfo> side =
        HotkeyZoneCorners::sideZones(m_calibrationScreen->point(1), m_calibrationScreen->point(2), m_sideZoneCount);
    if (!file->setHotKeyInfos(side))
        return false;
    // Asks the screen, not m_boardVersion, because points 3 and 4 exist only if the run itself was
    // made for the three-sided layout.
    if (m_calibrationScreen->boardVersion() == HotKeyConfigFile::kThreeSidedLayout) {
        const QList<tagHotKeyInfo> bottom = HotkeyZoneCorners::bottomZones(
            m_calibrationScreen->point(3), m_calibrationScreen->point(4), m_bottomZoneCount);
        if (!file->setBottomHotKeyInfos(bottom))
            return false;
    }
    return true;
}

void IWBHotkeySettingsWidget::handle_exit_hotkey_calibration_widget()
{
    // accepted() is true only after Yes. Leaving in another way keeps the stored zones.
    if (m_calibrationScreen && m_calibrationScreen->accepted()) {
        if (storeCalibratedZones())
            emit hotkeyConfigFileChanged();
        else
            tellNotSaved();
    }
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    // Done however the screen was left, since Calibrate had turned the hotkeys off. It follows the
    // storing, so that the new zones are already in the file when the hotkeys open.
    frame->closeHotkeys();
    frame->openHotkeys();
}

void IWBHotkeySettingsWidget::on_btnReset_clicked()
{
    // Nothing is changed here; the page only passes the wish on to whoever is connected.
    emit hotkeyResetRequest();
}

void IWBHotkeySettingsWidget::updateVersion()
{
    const float f = getScreenScaleFactor();
    // At a factor of 1.25 the sheets get a width of 300 and a height of 40.
    const auto style = [f](const char* sheet) {
        return QString::fromLatin1(sheet).arg(double(f) * kLayoutButtonWidth).arg(double(f) * kLayoutButtonHeight);
    };
    QToolButton* selected = nullptr;
    switch (m_boardVersion) {
    case HotKeyConfigFile::kNormalLayout:
        selected = m_ui->btnNormal;
        break;
    case HotKeyConfigFile::kTwoSidedLayout:
        selected = m_ui->btnKidsBoardTwoSides;
        break;
    case HotKeyConfigFile::kThreeSidedLayout:
        selected = m_ui->btnKidsBoardThreeSides;
        break;
    default:
        return;   // no layout of ours: the buttons stay as they are
    }
    // All three are styled again, so the button that was selected before loses its mark.
    for (QToolButton* button : {m_ui->btnNormal, m_ui->btnKidsBoardTwoSides, m_ui->btnKidsBoardThreeSides})
        button->setStyleSheet(style(button == selected ? kSelectedStyle : kUnselectedStyle));
}

void IWBHotkeySettingsWidget::chooseVersion(int version)
{
    // A layout that cannot be stored is not shown as chosen, and the frame keeps its zones.
    if (!HotKeyConfigFile::instance()->setVersion(version)) {
        tellNotSaved();
        return;
    }
    // The new layout is in the file by now, so a receiver that reads the file finds it.
    emit hotkeyConfigFileChanged();
    m_boardVersion = version;
    updateVersion();
}

void IWBHotkeySettingsWidget::tellNotSaved()
{
    // The path goes to the log only; the user sees a short message, which blocks until it is
    // closed.
    qCWarning(lcServer) << "The hotkey settings could not be saved to" << HotKeyConfigFile::instance()->filePath();
    QMessageBox box(QMessageBox::Warning, serverWindowTitle(), tr("The hotkey settings could not be saved."),
                    QMessageBox::Ok, this);
    box.exec();
}

void IWBHotkeySettingsWidget::on_btnNormal_clicked()
{
    chooseVersion(HotKeyConfigFile::kNormalLayout);
}

void IWBHotkeySettingsWidget::on_btnKidsBoardTwoSides_clicked()
{
    chooseVersion(HotKeyConfigFile::kTwoSidedLayout);
}

void IWBHotkeySettingsWidget::on_btnKidsBoardThreeSides_clicked()
{
    chooseVersion(HotKeyConfigFile::kThreeSidedLayout);
}
