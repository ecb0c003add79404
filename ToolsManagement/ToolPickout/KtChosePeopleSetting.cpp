/*
 * Turns the panel's widgets into one draw request and locks them while a draw runs. A press on
 * start goes through validate and currentSetting, locks the settings area, emits the request and
 * then begins the sound. on_reset_slot unlocks the panel again: the timer calls it in automatic
 * mode, a second press in manual mode, and stopSelect when the draw has ended. A file import that
 * brings nothing falls back to the number range, a cancelled sound choice to the preset sound. The
 * variant given at construction decides scaling, icons, messages and how the time is entered.
 */
#include "KtChosePeopleSetting.h"

#include "PickScale.h"
#include "PickingSound.h"
#include "StudentRoster.h"

#include "ClassroomServices.h"
#include "CommonUtils.h"
#include "platform/Folders.h"
#include "platform/roster/RosterWorkbookReader.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Info and above are logged by default; debug output has to be switched on by a logging rule.
Q_LOGGING_CATEGORY(lcPickSetting, "kt.tool.pickout", QtInfoMsg)

namespace {

// Both paths begin with a slash because they are appended directly to the installed data folder.
constexpr char kPresetMusicFile[] = "/Data/ToolsResource/chosePeople.wav";
constexpr char kRosterFolder[] = "/Data/ToolsResource/";
// Panel sizes are design units and pass through PickScale before use. The folded height is also
// the height of the top bar, so folding leaves exactly the bar: 400 becomes 100.
constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 400;
constexpr int kFoldedHeight = 100;
// Time the sound plays on after a reset, before on_stopSound_slot ends it.
constexpr int kStopSoundDelayMs = 200;
// The demo's time box: its index chooses the seconds.
constexpr int kDemoSeconds[] = {5, 10, 20, 30, 60};

// Without the stray closing braces that would make Qt drop the whole sheet.
const char kIconButtonStyle[] = "border:none;border-radius:6px;border-style:solid;";
const char kFileButtonStyle[] = "border:none;color:black;background-color:white;border-radius:5px;border-style:solid;";
const char kSeparatorStyle[] =
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgb(200,200,200), "
    "stop:0.5 rgb(255,255,255), stop:1 rgb(200,200,200));border-radius:20px;";
// The next two colours are for enabled inputs and the third replaces both while a draw runs;
// setSettingsEnabled switches between them.
const char kEditStyle[] = "color:black;";
const char kBoxStyle[] = "color:rgb(58,122,182);";
const char kDisabledStyle[] = "color:gray;";

} // namespace

// The order matters: initUi creates the widgets that the event filters below are installed on, and
// the timer and the sound must exist before a press on start can use them. The message and file
// dialog functions set here are defaults that setTeller and setFileChooser replace.
KtChosePeopleSetting::KtChosePeopleSetting(PickVariant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
{
    const PickScale scale(variant);
    setFixedSize(scale.width(kPanelWidth), scale.height(kPanelHeight));
    initUi();
    m_presetMusicPath = Platform::installedDataFolder() + QLatin1String(kPresetMusicFile);
    resetTimer = new QTimer(this);
    connect(resetTimer, &QTimer::timeout, this, &KtChosePeopleSetting::on_reset_slot);
    sound = new PickingSound(this);
    // The panel owns this reader for its whole life, so setRosterReader can return to it after a
    // borrowed one.
    m_ownReader = std::make_unique<Platform::RosterWorkbookReader>();
    m_reader = m_ownReader.get();
    if (variant != PickVariant::Demo) {
        m_tell = [this](const QString& text) { Vorin::Common::classroomTell(text, this); };
        rangeStartEdit->installEventFilter(this);
        rangeEndEdit->installEventFilter(this);
        // lineEdit() exists here because buildSettingArea makes the time box editable for these
        // variants; the demo's box has none, so this must stay inside the branch.
        autoTimeBox->lineEdit()->installEventFilter(this);
    } else {
        m_tell = [this](const QString& text) { QMessageBox::about(this, QStringLiteral("Tips"), text); };
    }
    m_choose = [this](const QString& caption, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(this, caption, folder, filter);
    };
}

// Defined here, where RosterWorkbookReader.h is included, because destroying m_ownReader needs the
// complete type that the header only declares.
KtChosePeopleSetting::~KtChosePeopleSetting() = default;

void KtChosePeopleSetting::setRosterReader(Platform::IRosterWorkbook* reader)
{
    m_reader = reader ? reader : m_ownReader.get();
}

// Both sides go through the same scaling rule, single, whereas the panel itself scales width and
// height separately.
QSize KtChosePeopleSetting::iconSize(int width, int height) const
{
    const PickScale scale(m_variant);
    return QSize(scale.single(width), scale.single(height));
}

QIcon KtChosePeopleSetting::icon(const QString& name, const QSize& size) const
{
    // The demo loads ready bitmaps and ignores the size; the other variants have their picture
    // made from the SVG for exactly this size.
    if (m_variant == PickVariant::Demo)
        return QIcon(QStringLiteral(":/chosePeople/%1.png").arg(name));
    return QIcon(Vorin::Common::classroomSvg(QStringLiteral(":/images/%1.svg").arg(name), size));
}

// The button has no parent yet; the layout it is added to hands it to the widget that carries the
// layout.
QToolButton* KtChosePeopleSetting::createIconButton(const QString& name, int width, int height)
{
    auto* button = new QToolButton;
    const QSize size = iconSize(width, height);
    button->setIconSize(size);
    button->setIcon(icon(name, size));
    button->setStyleSheet(QLatin1String(kIconButtonStyle));
    return button;
}

QToolButton* KtChosePeopleSetting::createFileButton()
{
    // The demo's file button keeps plain pixel sizes, the others are scaled.
    const PickScale scale(m_variant);
    auto* button = new QToolButton;
    if (m_variant != PickVariant::Demo) {
        button->setFixedSize(scale.width(25), scale.height(10));
        button->setText(QStringLiteral("..."));
    } else {
        button->setFixedSize(20, 10);
        button->setText(QStringLiteral("-"));
    }
    button->setStyleSheet(QLatin1String(kFileButtonStyle));
    return button;
}

QString KtChosePeopleSetting::panelStyle() const
{
    // White texts on the dark panel. The indicators are drawn by the sheet too: the style draws the
    // checked mark in the text colour, white on a white box, so no choice would show as chosen.
    const PickScale scale(m_variant);
    // A checked indicator must take as much room as an unchecked one, or the rows would shift on a
    // click. With a side of 12 and a ring of 3, the unchecked box is 12 plus two 1px borders, 14
    // in all; the checked one is 12 + 2 - 6 = 8 inside plus two borders of 3, again 14. The radius
    // (12 + 2) / 2 = 7 makes the radio indicators round.
    const int side = scale.single(12);
    // At least one pixel, so the ring of a checked box does not vanish at small scales.
    const int ring = qMax(1, scale.single(3));
    return QStringLiteral("* {color:white;}"
                          "QCheckBox::indicator, QRadioButton::indicator {width:%1px;height:%1px;"
                          "border:1px solid rgb(200,200,200);background-color:white;}"
                          "QRadioButton::indicator {border-radius:%2px;}"
                          "QCheckBox::indicator:checked, QRadioButton::indicator:checked {border:%3px solid white;"
                          "background-color:rgb(58,122,182);width:%4px;height:%4px;}"
                          "QRadioButton::indicator:checked {border-radius:%2px;}")
        .arg(side)
        .arg((side + 2) / 2)
        .arg(ring)
        .arg(side + 2 - 2 * ring);
}

void KtChosePeopleSetting::initUi()
{
    // Set on the panel, the sheet reaches the child widgets too; those that need another colour
    // carry a sheet of their own, which wins over this one.
    setStyleSheet(panelStyle());
    auto* layout = new QVBoxLayout(this);
    // No outer margins: the bar is as wide as the panel, so a margin would leave it too little
    // room.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildTopBar());
    layout->addWidget(buildSettingArea());
}

QWidget* KtChosePeopleSetting::buildTopBar()
{
    // Builds the part that stays visible when the settings are folded. It is also outside
    // settingArea, so locking the settings leaves these buttons usable.
    const PickScale scale(m_variant);
    const bool tool = m_variant != PickVariant::Demo;
    startButton = createIconButton(QStringLiteral("start"), 60, 60);
    closeButton = createIconButton(QStringLiteral("close"), tool ? 16 : 23, 16);
    // The demo's fold button starts with the folded picture although its area starts unfolded.
    settingButton = createIconButton(tool ? QStringLiteral("setting2") : QStringLiteral("setting1"), 23, 15);
    auto* topBar = new QWidget;
    // A fixed size keeps the bar from stretching into the space of the settings area when that is
    // hidden.
    topBar->setFixedSize(scale.width(kPanelWidth), scale.height(kFoldedHeight));
    auto* bar = new QHBoxLayout(topBar);
    bar->setContentsMargins(0, scale.height(5), scale.width(5), scale.height(5));
    if (tool) {
        QToolButton* buoy = createIconButton(QStringLiteral("buoy"), 36, 36);
        connect(buoy, &QToolButton::clicked, this, &KtChosePeopleSetting::on_buoyBtn_slot);
        auto* buoyColumn = new QVBoxLayout;
        // Negative: the button is pulled up by that much.
        buoyColumn->setSpacing(scale.height(-7));
        buoyColumn->setContentsMargins(scale.width(4), 0, 0, 0);
        buoyColumn->addWidget(buoy);
        buoyColumn->addStretch();
        bar->addLayout(buoyColumn);
        bar->addSpacing(scale.width(32));
    } else {
        bar->addSpacing(68);
    }
    bar->addWidget(startButton);
    // The stretch pushes the close and fold buttons to the right edge; the one in their column
    // keeps them at its top and bottom.
    bar->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(closeButton);
    column->addStretch();
    column->addWidget(settingButton);
    bar->addLayout(column);
    connect(closeButton, &QToolButton::clicked, this, &KtChosePeopleSetting::on_close_slot);
    connect(startButton, &QToolButton::clicked, this, &KtChosePeopleSetting::on_start_slot);
    connect(settingButton, &QToolButton::clicked, this, &KtChosePeopleSetting::on_setting_slot);
    return topBar;
}

// Creates the inputs without a parent, sets their start values, then lays them out; the layouts
// hand them to settingArea, which from then on owns them and passes its enabled state on to them.
QWidget* KtChosePeopleSetting::buildSettingArea()
{
    const PickScale scale(m_variant);
    const bool tool = m_variant != PickVariant::Demo;
    repeatCheck = new QCheckBox(tr("重复挑人"));
    autoRadio = new QRadioButton(tr("自动挑人"));
    manualRadio = new QRadioButton(tr("手动挑人"));
    excelRadio = new QRadioButton(tr("Excel名单"));
    rangeRadio = new QRadioButton(tr("自订范围"));
    presetMusicRadio = new QRadioButton(tr("预设音效"));
    customMusicRadio = new QRadioButton(tr("自订音效"));
    autoRadio->setChecked(true);
    rangeRadio->setChecked(true);
    presetMusicRadio->setChecked(true);
    rangeStartEdit = new QLineEdit;
    rangeEndEdit = new QLineEdit;
    // Digits only, at most three, the first not 0; "1" and "40" stand as partial input.
    const QRegExp rangePattern(QStringLiteral("^[1-9][0-9][0-9]$"));
    rangeStartEdit->setValidator(new QRegExpValidator(rangePattern, rangeStartEdit));
    rangeEndEdit->setValidator(new QRegExpValidator(rangePattern, rangeEndEdit));
    rangeStartEdit->setText(QStringLiteral("1"));
    rangeEndEdit->setText(QStringLiteral("40"));
    // Without the three groups, radio buttons under one parent exclude each other, so choosing a
    // sound would clear the choice of mode and of source.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(autoRadio);
    m_modeGroup->addButton(manualRadio);
    m_sourceGroup = new QButtonGroup(this);
    m_sourceGroup->addButton(excelRadio);
    m_sourceGroup->addButton(rangeRadio);
    m_musicGroup = new QButtonGroup(this);
    m_musicGroup->addButton(presetMusicRadio);
    m_musicGroup->addButton(customMusicRadio);
    autoTimeBox = new QComboBox;
    numberBox = new QComboBox;
    // The index is one less than the number shown; currentSetting adds the one back.
    for (int n = 1; n <= 6; ++n)
        numberBox->addItem(QString::number(n));
    if (tool) {
        autoTimeBox->setEditable(true);
        // A complete entry is 5 to 60; partial ones such as "1" stand while typing and are used.
        autoTimeBox->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[5-9]|[1-5]\\d|60$")), autoTimeBox));
        // The same seconds as in the demo, but as bare numbers, since autoTimeMs converts the text
        // itself and a unit would make the conversion fail.
        for (int seconds : kDemoSeconds)
            autoTimeBox->addItem(QString::number(seconds));
        autoTimeBox->setFixedWidth(scale.width(75));
    } else {
        // Two digits with a leading zero, so 5 reads "05s". The text is display only; autoTimeMs
        // goes by the index.
        for (int seconds : kDemoSeconds)
            autoTimeBox->addItem(tr("%1s").arg(seconds, 2, 10, QLatin1Char('0')));
    }
    // These inputs have their own colours because the panel's sheet would give them white text.
    rangeStartEdit->setStyleSheet(QLatin1String(kEditStyle));
    rangeEndEdit->setStyleSheet(QLatin1String(kEditStyle));
    autoTimeBox->setStyleSheet(QLatin1String(kBoxStyle));
    numberBox->setStyleSheet(QLatin1String(kBoxStyle));
    QToolButton* excelFileButton = createFileButton();
    QToolButton* musicFileButton = createFileButton();
    // Makes a new line on each call, as one widget can have just one place in a layout. Capturing
    // scale by reference is fine because the lambda is not kept beyond this function.
    auto separator = [&scale] {
        auto* line = new QLabel;
        line->setFixedHeight(scale.height(1));
        line->setStyleSheet(QLatin1String(kSeparatorStyle));
        return line;
    };

    settingArea = new QWidget;
    auto* area = new QVBoxLayout(settingArea);
    area->setContentsMargins(scale.width(10), 0, scale.width(10), 0);
    area->addWidget(separator());
    area->addWidget(repeatCheck);
    area->addWidget(separator());
    auto* autoRow = new QHBoxLayout;
    autoRow->addWidget(autoRadio);
    if (tool) {
        autoRow->addStretch();
        autoRow->addWidget(autoTimeBox);
        auto* unit = new QLabel(QStringLiteral("S"));
        // As high as the time box, so that the unit lines up with its text.
        unit->setFixedHeight(autoTimeBox->sizeHint().height());
        autoRow->addWidget(unit);
    } else {
        autoRow->addWidget(autoTimeBox);
    }
    area->addLayout(autoRow);
    area->addWidget(manualRadio);
    area->addWidget(separator());
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(tr("挑选个数")));
    numberRow->addWidget(numberBox);
    area->addLayout(numberRow);
    auto* excelRow = new QHBoxLayout;
    excelRow->addWidget(excelRadio);
    excelRow->addStretch();
    excelRow->addWidget(excelFileButton);
    area->addLayout(excelRow);
    area->addWidget(rangeRadio);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(rangeStartEdit);
    rangeRow->addWidget(new QLabel(tr("-")));
    rangeRow->addWidget(rangeEndEdit);
    area->addLayout(rangeRow);
    area->addWidget(presetMusicRadio);
    auto* musicRow = new QHBoxLayout;
    musicRow->addWidget(customMusicRadio);
    musicRow->addStretch();
    musicRow->addWidget(musicFileButton);
    area->addLayout(musicRow);

    // activated comes from a choice by the user, not from setting the index in code.
    connect(numberBox, QOverload<int>::of(&QComboBox::activated), this, &KtChosePeopleSetting::on_setNumber_slot);
    // The radios are connected by clicked, not toggled, so the setChecked calls in the slots below
    // do not call the slots again or reopen a file dialog.
    connect(excelRadio, &QRadioButton::clicked, this, &KtChosePeopleSetting::on_excleRadio_slot);
    connect(excelFileButton, &QToolButton::clicked, this, &KtChosePeopleSetting::on_excleBtn_slot);
    connect(customMusicRadio, &QRadioButton::clicked, this, &KtChosePeopleSetting::on_musicRadio_slot);
    connect(presetMusicRadio, &QRadioButton::clicked, this, &KtChosePeopleSetting::on_preMusicRadio_slot);
    connect(musicFileButton, &QToolButton::clicked, this, &KtChosePeopleSetting::on_musicBtn_slot);
    return settingArea;
}

void KtChosePeopleSetting::setSettingsEnabled(bool enabled)
{
    // Disabling the area disables every input inside it in one step; the top bar is not part of
    // it.
    settingArea->setEnabled(enabled);
    // The demo keeps its colours.
    if (m_variant == PickVariant::Demo)
        return;
    // The inputs' own sheets fix their text colour in every state, so being disabled would not
    // show unless the sheets are exchanged.
    const QString edits = QLatin1String(enabled ? kEditStyle : kDisabledStyle);
    const QString boxes = QLatin1String(enabled ? kBoxStyle : kDisabledStyle);
    rangeStartEdit->setStyleSheet(edits);
    rangeEndEdit->setStyleSheet(edits);
    autoTimeBox->setStyleSheet(boxes);
    numberBox->setStyleSheet(boxes);
}

int KtChosePeopleSetting::autoTimeMs() const
{
    if (m_variant == PickVariant::Demo) {
        // The bound keeps the table access valid when no entry is selected: index -1 becomes 0,
        // giving 5 seconds. Index 2 gives 20 * 1000 = 20000 ms.
        const int index = qBound(0, autoTimeBox->currentIndex(), int(std::size(kDemoSeconds)) - 1);
        return kDemoSeconds[index] * 1000;
    }
    // Converts whatever the user typed, so "15" gives 15000 ms; text that is not a number gives 0.
    return autoTimeBox->currentText().toInt() * 1000;
}

S_ChoseSetting KtChosePeopleSetting::currentSetting() const
{
    S_ChoseSetting setting;
    setting.isRepeat = repeatCheck->isChecked();
    setting.isAuto = autoRadio->isChecked();
    setting.autoTime = autoTimeMs();
    // Index 0 is the entry "1", so the third entry, index 2, asks for 3 students.
    setting.number = numberBox->currentIndex() + 1;
    setting.isExcel = excelRadio->isChecked();
    // With the roster the range counts positions in the list, not student numbers: a roster of 35
    // gives 1 to 35.
    setting.rangeStart = setting.isExcel ? 1 : rangeStartEdit->text().toInt();
    setting.rangeEnd = setting.isExcel ? studentRoster().size() : rangeEndEdit->text().toInt();
    setting.isPresetMusic = presetMusicRadio->isChecked();
    return setting;
}

bool KtChosePeopleSetting::validate()
{
    // The range fields are checked only when they are the source; what they hold does not matter
    // for a roster draw.
    if (rangeRadio->isChecked()) {
        if (rangeStartEdit->text().isEmpty() || rangeEndEdit->text().isEmpty()) {
            m_tell(tr("自订范围不可为空！"));
            return false;
        }
        // Compared as numbers, since as text "9" would come after "40". Equal ends pass and make a
        // range of one number.
        if (rangeStartEdit->text().toInt() > rangeEndEdit->text().toInt()) {
            m_tell(tr("自订范围起始区间有误，请检查..."));
            return false;
        }
    }
    // Asked in manual mode too: the request carries the time either way.
    if (m_variant != PickVariant::Demo && autoTimeBox->currentText().isEmpty()) {
        m_tell(tr("自动挑人时间不能为空！"));
        return false;
    }
    return true;
}

void KtChosePeopleSetting::on_start_slot()
{
    // The button's whatsThis text holds the running state of a manual draw. It is empty at first,
    // so the first press starts; automatic draws never set it, because the button is disabled
    // during them.
    if (startButton->whatsThis() == QLatin1String("stop")) {
        startButton->setIcon(icon(QStringLiteral("start"), iconSize(60, 60)));
        startButton->setWhatsThis(QStringLiteral("start"));
        // The window is told to stop before the panel unlocks itself. The value -1 goes with the
        // kinds that carry no number.
        emit on_sendSettingParameter_signal(StopSelect, -1);
        on_reset_slot();
        return;
    }
    if (!validate())
        return;
    const S_ChoseSetting setting = currentSetting();
    setSettingsEnabled(false);
    if (setting.isAuto) {
        // An automatic draw ends by time: the button stays disabled until on_reset_slot, which
        // this timer calls after the same time as the request carries.
        startButton->setEnabled(false);
        resetTimer->start(setting.autoTime);
    } else {
        // A manual draw has no timer; the button stays enabled and turns into the stop button.
        startButton->setIcon(icon(QStringLiteral("stop"), iconSize(60, 60)));
        startButton->setWhatsThis(QStringLiteral("stop"));
    }
    emit on_start_signal(setting);
    // Falls back to the preset sound when no custom file is stored, so play is not handed an empty
    // path.
    const bool custom = customMusicRadio->isChecked() && !m_customMusicPath.isEmpty();
    sound->play(custom ? m_customMusicPath : m_presetMusicPath);
}

void KtChosePeopleSetting::stopSelect(bool finished)
{
    if (finished) {
        on_reset_slot();
        return;
    }
    if (m_variant != PickVariant::Demo) {
        setSettingsEnabled(false);
        startButton->setEnabled(false);
    }
    // Starts the timer afresh with the interval it had last. After an automatic draw of 10
    // seconds, the panel stays locked for another 10 seconds from this call.
    resetTimer->start();
}

void KtChosePeopleSetting::on_reset_slot()
{
    // Common end of a draw, also run on closing outside the demo. It may be called when nothing is
    // running: the widgets are simply enabled again and stopping an idle timer does nothing.
    setSettingsEnabled(true);
    startButton->setEnabled(true);
    if (m_variant == PickVariant::Demo)
        startButton->setText(tr("开始"));
    // The timer repeats by default, so without this stop it would call this slot again after every
    // interval.
    resetTimer->stop();
    QTimer::singleShot(kStopSoundDelayMs, this, &KtChosePeopleSetting::on_stopSound_slot);
}

void KtChosePeopleSetting::on_stopSound_slot()
{
    sound->stop();
}

void KtChosePeopleSetting::on_close_slot()
{
    // Ends the running timer and unlocks the settings first, so a window that is only closed does
    // not come back with them locked.
    if (m_variant != PickVariant::Demo)
        on_reset_slot();
    emit on_sendSettingParameter_signal(CloseTool, -1);
    // The demo's window ends the program itself; the board's window only closes.
    if (m_variant == PickVariant::Tool)
        Vorin::Common::classroomQuit();
}

void KtChosePeopleSetting::on_setNumber_slot(int index)
{
    // Takes the keyboard focus off the number box, so later key presses no longer change the
    // number.
    if (m_variant == PickVariant::Tool)
        startButton->setFocus(Qt::OtherFocusReason);
    // Sends the index, not the count: choosing 3 students sends 2.
    emit on_sendSettingParameter_signal(ChangeNumber, index);
}

void KtChosePeopleSetting::on_buoyBtn_slot()
{
    emit on_sendSettingParameter_signal(HideToBuoy, -1);
}

void KtChosePeopleSetting::on_setting_slot()
{
    const PickScale scale(m_variant);
    const QSize size = iconSize(23, 15);
    // isHidden asks whether the area itself was hidden. isVisible would also be false while the
    // whole window is hidden, and the fold state would be misread.
    if (!settingArea->isHidden()) {
        settingButton->setIcon(icon(QStringLiteral("setting1"), size));
        settingArea->hide();
        // The panel's size is fixed, so hiding the area alone would leave its space empty; the
        // size has to be changed along with it.
        setFixedSize(scale.width(kPanelWidth), scale.height(kFoldedHeight));
    } else {
        settingButton->setIcon(icon(QStringLiteral("setting2"), size));
        settingArea->show();
        setFixedSize(scale.width(kPanelWidth), scale.height(kPanelHeight));
    }
    update();
}

void KtChosePeopleSetting::on_excleRadio_slot()
{
    // An imported roster is reused, so the dialog opens only when there is none. To load another
    // one, the user presses the file button beside it.
    if (studentRoster().isEmpty())
        on_excleBtn_slot();
    else
        excelRadio->setChecked(true);
}

// Chooses a file, reads its first sheet and hands the rows to the roster. The failure exits set
// the source choice explicitly because a click may already have checked the Excel radio.
void KtChosePeopleSetting::on_excleBtn_slot()
{
    // Held in a local variable so that each return below releases it. Without a scope function it
    // is null and nothing is held.
    const std::shared_ptr<void> scope = m_importScope ? m_importScope() : nullptr;
    const bool tool = m_variant != PickVariant::Demo;
    const QString folder = tool ? Platform::installedDataFolder() + QLatin1String(kRosterFolder) : QStringLiteral(" ");
    const QString file = m_choose(tr("open file"), folder, tr("excel(*.xls *.xlsx)"));
    if (file.isEmpty()) {
        // Cancelling selects the number range, even if a roster was imported earlier; that roster
        // stays loaded.
        rangeRadio->setChecked(true);
        return;
    }
    // Announced before the read, because this function waits for the reader's result.
    if (tool)
        Vorin::Common::classroomBubble(tr("Loading Excel, please wait a moment..."));
    const Result<Platform::WorkbookRows> rows = m_reader->readFirstSheet(file);
    if (!rows) {
        qCWarning(lcPickSetting).noquote() << rows.error();
        // The tool program says why; the demo keeps its one sentence for any reader failure.
        m_tell(tool ? rows.error() + QLatin1Char(' ') + tr("The roster was not changed.")
                    : QStringLiteral("Excel driver is not available!"));
        rangeRadio->setChecked(true);
        return;
    }
    // A sheet without rows is passed over without a message and leaves the current roster as it
    // is.
    if (rows.value().isEmpty()) {
        rangeRadio->setChecked(true);
        return;
    }
    // The variants differ in rows that have no student number: the demo keeps them, the others
    // skip them.
    const Status imported = studentRoster().import(
        rows.value(), tool ? StudentRoster::SkipRowsWithoutNumber : StudentRoster::KeepRowsWithoutNumber);
    if (!imported) {
        m_tell(imported.error());
        if (tool)
            rangeRadio->setChecked(true);
        return;
    }
    // Needed when the import came from the file button, which does not check the radio by itself.
    excelRadio->setChecked(true);
}

void KtChosePeopleSetting::on_musicRadio_slot()
{
    // Asks for a file only while none is stored; afterwards the radio just selects the known one.
    if (m_customMusicPath.isEmpty())
        on_musicBtn_slot();
    else
        customMusicRadio->setChecked(true);
}

void KtChosePeopleSetting::on_preMusicRadio_slot()
{
    presetMusicRadio->setChecked(true);
}

void KtChosePeopleSetting::on_musicBtn_slot()
{
    const QString filter = m_variant != PickVariant::Demo ? tr("excel(*.mp3 *.wav *.wma)") : tr("excel(*.mp3 *.wav *.wmv)");
    // The result replaces the stored path even when the dialog is cancelled. The path is then
    // empty, the preset sound is selected, and the next click on the custom radio asks again.
    m_customMusicPath = m_choose(tr("open file"), QStringLiteral(" "), filter);
    if (m_customMusicPath.isEmpty())
        presetMusicRadio->setChecked(true);
    else
        customMusicRadio->setChecked(true);
}

bool KtChosePeopleSetting::eventFilter(QObject* watched, QEvent* event)
{
    // The demo is ruled out first because its time box has no line edit. One edit's enabled state
    // stands for all three inputs, since they are locked together with the area.
    if (m_variant != PickVariant::Demo && rangeStartEdit->isEnabled() && event->type() == QEvent::MouseButtonPress
        && (watched == rangeStartEdit || watched == rangeEndEdit || watched == autoTimeBox->lineEdit()))
        Vorin::Common::CommonUtils::showTabTip();
    // The press is passed on, so the field still gets its focus and cursor.
    return QWidget::eventFilter(watched, event);
}

void KtChosePeopleSetting::paintEvent(QPaintEvent*)
{
    const PickScale scale(m_variant);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Black at 175 of 255, so the desktop shows through the panel; the transparent pen leaves the
    // shape without an outline.
    painter.setBrush(QColor(0, 0, 0, 175));
    painter.setPen(Qt::transparent);
    const qreal radius = scale.single(qreal(15));
    QPainterPath path;
    // One pixel less in each direction keeps the smoothed right and bottom edges inside the
    // widget.
    path.addRoundedRect(QRectF(0, 0, width() - 1, height() - 1), radius, radius);
    painter.drawPath(path);
}
