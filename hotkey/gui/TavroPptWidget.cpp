/*
 * Runs the settings page for what the buttons of pens A and B do during a slide show, with eight
 * rows of switch and function list per pen plus a colour row. One row table drives filling,
 * loading, saving and resetting, so a row number means the same in the table, the lists and the
 * switches. The constructor only wires the widgets; setPPTVersion() fills the lists for a program
 * version and reads Option.ini. After that, edits pass through setModified(), which enables a save
 * button, and savePen() writes one pen's rows back. m_loading keeps the signals raised by a reload
 * from counting as edits.
 */
#include "hotkey/gui/TavroPptWidget.h"

#include "ui_TavroPptWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/PresentationPaths.h"
#include "hotkey/ServerLog.h"
#include "hotkey/TavroConfig.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/UIBase/PenTabStyle.h"
#include "hotkey/UIBase/QWidgetwithDelete.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/PenColorRow.h"
#include "hotkey/gui/PenFunctionList.h"
#include "hotkey/gui/PenSettingsWrite.h"
#include "KetloCommon/OptionIni.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <iterator>

namespace {

// One entry of a function list. The text stays in the source language here and is translated by
// tr() when a list is filled or retranslated, so the context in QT_TRANSLATE_NOOP has to match
// this class's name.
struct PresentationItem
{
    // Kept as the item's data and used to find the selection again, so renaming one orphans the
    // values already in Option.ini.
    const char* stored;
    const char* text;
};
// The laser pointer has to stay the last entry, because presentationItemsOf() drops it by position
// and not by name.
const PresentationItem kClickItems[] = {
    {"SwitchColor", QT_TRANSLATE_NOOP("TavroPptWidget", "Color switch")},
    {"Eraser", QT_TRANSLATE_NOOP("TavroPptWidget", "Eraser")},
    {"ClearSlide", QT_TRANSLATE_NOOP("TavroPptWidget", "Eraser All")},
    {"BlackScreen", QT_TRANSLATE_NOOP("TavroPptWidget", "Black Screen")},
    {"WhiteScreen", QT_TRANSLATE_NOOP("TavroPptWidget", "White Screen")},
    {"Browse", QT_TRANSLATE_NOOP("TavroPptWidget", "Browse")},
    {"ArrowPointer", QT_TRANSLATE_NOOP("TavroPptWidget", "Arrow Pointer")},
    {"Enter", QT_TRANSLATE_NOOP("TavroPptWidget", "Enter")},
    {"EnterSlideShow", QT_TRANSLATE_NOOP("TavroPptWidget", "Slide Show")},
    {"ExitSlideShow", QT_TRANSLATE_NOOP("TavroPptWidget", "Exit Slide Show")},
    // Only for versions above 14.
    {"LaserPointer", QT_TRANSLATE_NOOP("TavroPptWidget", "Laser Pointer")},
};
// First version that is offered the laser pointer: 14 gets ten click functions, 15 gets eleven.
constexpr int kLaserPointerVersion = 15;
const PresentationItem kPresentationHoldItems[] = {
    {"Eraser", QT_TRANSLATE_NOOP("TavroPptWidget", "Eraser")},
    {"Browse", QT_TRANSLATE_NOOP("TavroPptWidget", "Browse")},
    {"BlackScreen", QT_TRANSLATE_NOOP("TavroPptWidget", "Black Screen")},
    {"WhiteScreen", QT_TRANSLATE_NOOP("TavroPptWidget", "White Screen")},
    {"ArrowPointer", QT_TRANSLATE_NOOP("TavroPptWidget", "Arrow Pointer")},
    {"EnterSlideShow", QT_TRANSLATE_NOOP("TavroPptWidget", "Slide Show")},
    {"ExitSlideShow", QT_TRANSLATE_NOOP("TavroPptWidget", "Exit Slide Show")},
};
const PresentationItem kPageTurnItems[] = {
    {"PreviousSlide", QT_TRANSLATE_NOOP("TavroPptWidget", "Previous")},
    {"NextSlide", QT_TRANSLATE_NOOP("TavroPptWidget", "Next")},
};
const PresentationItem kShowItems[] = {
    {"EnterSlideShow", QT_TRANSLATE_NOOP("TavroPptWidget", "Slide Show")},
    {"ExitSlideShow", QT_TRANSLATE_NOOP("TavroPptWidget", "Exit Slide Show")},
    {"ZoomInSlide", QT_TRANSLATE_NOOP("TavroPptWidget", "Zoom In")},
    {"ZoomOutSlide", QT_TRANSLATE_NOOP("TavroPptWidget", "Zoom Out")},
};

// Tells which of the four item tables a row offers; several rows share one kind.
enum ListKind { ClickList, HoldList, PageTurnList, ShowList };

// Describes one row for both pens; only the settings group differs between pen A and pen B.
struct PresentationRow
{
    // Used in the switch group and in the function group alike, so one key addresses both the
    // switch and the function of the row.
    const char* key;
    ListKind list;
    const char* functionDefault;
    bool switchDefault;
    bool hidden;   // the eraser's and the pen's hold rows are not offered
};
// The order has to match the widget arrays filled in the constructor, since rows are paired by
// index alone. Each default function must also occur in the row's own list: "ExitSlideShow" works
// for a ShowList row but is not among the PageTurnList items.
const PresentationRow kPresentationRows[TavroPptWidget::kRows] = {
    {TavroKey::kEraserShortPress, ClickList, "Eraser", true, false},
    {TavroKey::kEraserLongPress, HoldList, "Browse", false, true},
    {TavroKey::kPrevShortPress, PageTurnList, "PreviousSlide", true, false},
    {TavroKey::kPrevLongPress, ShowList, "ExitSlideShow", true, false},
    {TavroKey::kNextShortPress, PageTurnList, "NextSlide", true, false},
    {TavroKey::kNextLongPress, ShowList, "EnterSlideShow", true, false},
    {TavroKey::kPenShortPress, ClickList, "SwitchColor", true, false},
    {TavroKey::kPenLongPress, HoldList, "Eraser", false, true},
};

// Returns a fresh copy in table order. Filling and retranslating both rely on getting the same
// order for the same version, as they match items by index.
QList<PresentationItem> presentationItemsOf(ListKind kind, int version)
{
    // Taking the array by reference keeps its length, so one lambda serves tables of different
    // sizes.
    const auto list = [](const auto& items) { return QList<PresentationItem>(std::begin(items), std::end(items)); };
    switch (kind) {
    case ClickList: {
        QList<PresentationItem> items = list(kClickItems);
        if (version < kLaserPointerVersion)
            items.removeLast();
        return items;
    }
    case HoldList:
        return list(kPresentationHoldItems);
    case PageTurnList:
        return list(kPageTurnItems);
    case ShowList:
        return list(kShowItems);
    }
    return {};
}

// The palette, ten buttons a row.
const QRgb kPalette[] = {
    qRgb(192, 0, 0),    qRgb(255, 0, 0),     qRgb(255, 192, 0),   qRgb(255, 255, 0),   qRgb(146, 208, 80),
    qRgb(0, 176, 80),   qRgb(0, 176, 240),   qRgb(0, 112, 192),   qRgb(0, 32, 96),     qRgb(112, 48, 160),
    qRgb(0, 0, 0),      qRgb(255, 255, 255), qRgb(31, 73, 125),   qRgb(247, 247, 239), qRgb(92, 131, 180),
    qRgb(192, 80, 77),  qRgb(157, 187, 97),  qRgb(128, 102, 160), qRgb(130, 172, 208), qRgb(245, 157, 86),
};
// Dynamic property that carries a palette button's colour from the popup's construction to the
// marking of the current colour and to onSelectColor().
constexpr char kColorProperty[] = "MyColor";

} // namespace

// Leaves the function lists for loadSettings() to fill. The signals are connected here already,
// which is why later loads have to run under m_loading.
TavroPptWidget::TavroPptWidget(QWidget* parent)
    : QWidget(parent)
    , ConfigPage(0)
    , m_ui(new Ui::TavroPptWidget)
{
    m_ui->setupUi(this);
    m_ui->tabWidget->setCurrentIndex(0);
    m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Same order as kPresentationRows: index 0 is the eraser's short press and index 7 the pen's
    // long press. Swapping two entries would store one button's function under another's key.
    m_lists[0] = {m_ui->cbbEraserShortPressA, m_ui->cbbEraserLongPressA, m_ui->cbbPrevShortPressA, m_ui->cbbPrevLongPressA,
                  m_ui->cbbNextShortPressA,   m_ui->cbbNextLongPressA,   m_ui->cbbPenShortPressA,  m_ui->cbbPenLongPressA};
    m_lists[1] = {m_ui->cbbEraserShortPressB, m_ui->cbbEraserLongPressB, m_ui->cbbPrevShortPressB, m_ui->cbbPrevLongPressB,
                  m_ui->cbbNextShortPressB,   m_ui->cbbNextLongPressB,   m_ui->cbbPenShortPressB,  m_ui->cbbPenLongPressB};
    m_switches[0] = {m_ui->swEraserShortPressA, m_ui->swEraserLongPressA, m_ui->swPrevShortPressA, m_ui->swPrevLongPressA,
                     m_ui->swNextShortPressA,   m_ui->swNextLongPressA,   m_ui->swPenShortPressA,  m_ui->swPenLongPressA};
    m_switches[1] = {m_ui->swEraserShortPressB, m_ui->swEraserLongPressB, m_ui->swPrevShortPressB, m_ui->swPrevLongPressB,
                     m_ui->swNextShortPressB,   m_ui->swNextLongPressB,   m_ui->swPenShortPressB,  m_ui->swPenLongPressB};

    // The layout holds only a stretch and the two buttons, which pushes them to the bottom right.
    // The other widgets stay outside it and are scaled by geometry further down.
    const QWidget* tabs[] = {m_ui->tabTavroASetting, m_ui->tabTavroBSetting};
    for (int pen = 0; pen < 2; ++pen) {
        QWidget* tab = const_cast<QWidget*>(tabs[pen]);
        auto* column = new QVBoxLayout(tab);
        column->addStretch();
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(saveButton(pen));
        buttons->addWidget(pen == 0 ? m_ui->btnResetA : m_ui->btnResetB);
        column->addLayout(buttons);
    }
    // The table's hidden flag reaches only lists and switches, so these labels have to be hidden
    // by name.
    const QLabel* hiddenLabels[] = {m_ui->label_2, m_ui->label_7, m_ui->label_12, m_ui->label_16};
    for (const QLabel* label : hiddenLabels)
        const_cast<QLabel*>(label)->hide();
    for (int pen = 0; pen < 2; ++pen) {
        for (int row = 0; row < kRows; ++row) {
            if (kPresentationRows[row].hidden) {
                m_lists[size_t(pen)][size_t(row)]->hide();
                m_switches[size_t(pen)][size_t(row)]->hide();
            }
            connect(m_lists[size_t(pen)][size_t(row)], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &TavroPptWidget::onFuncComboBoxIndexChanged);
            connect(m_switches[size_t(pen)][size_t(row)], &SwitchControl::stateChanged, this,
                    &TavroPptWidget::onSwitchStateChanged);
        }
        PenColorRow* row = colorRow(pen);
        // The colour row hands over a callback for the result. It is stored before the popup
        // opens, because the answer comes later through onSelectColor() and not as a return value.
        row->setChooser([this](QWidgetwithDelete* anchor, const QColor& current,
                               const std::function<void(const QColor&)>& done) {
            m_chosen = done;
            getSelectedColor(anchor, current);
        });
        connect(row, &PenColorRow::edited, this, [this] { setModified(true); });
    }

    const QFont font = scaledFont(QStringLiteral("Arial"), 10, -1, false);
    setFont(font);
    m_ui->tabWidget->setFont(font);
    const float f = getScreenScaleFactor();
    const char* pictures[] = {":/res/Settings/TavroA__PPTLines.svg", ":/res/Settings/TavroB__PPTLines.svg"};
    PenImageWidget* pages[] = {m_ui->tabTavroASetting, m_ui->tabTavroBSetting};
    for (int pen = 0; pen < 2; ++pen) {
        pages[pen]->setImage(QLatin1String(pictures[pen]));
        // Push buttons and QWidgetwithDelete widgets keep their geometry and get only the font;
        // the other widgets inside the page are scaled by the screen factor in both directions.
        PageScaling::forEachInside(pages[pen], [&](QWidget* widget) {
            if (!qobject_cast<QPushButton*>(widget) && !qobject_cast<QWidgetwithDelete*>(widget))
                PageScaling::scaleGeometry(widget, f, f);
            widget->setFont(font);
        });
    }
    m_ui->tabWidget->setCurrentIndex(0);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
    // Nothing has been edited yet; setModified() enables the button of the tab in front on the
    // first change.
    m_ui->btnSaveA->setEnabled(false);
    m_ui->btnSaveB->setEnabled(false);
    m_ui->tabWidget->setStyleSheet(penTabStyleSheet(double(f)));
}

TavroPptWidget::~TavroPptWidget()
{
    // Frees only the struct of pointers. The widgets themselves are children of this page and go
    // with it.
    delete m_ui;
}

// The row is not checked and must lie between 0 and kRows - 1.
const char* TavroPptWidget::rowKey(int row)
{
    return kPresentationRows[row].key;
}

PenColorRow* TavroPptWidget::colorRow(int pen) const
{
    return pen == 0 ? m_ui->gbPenColorA : m_ui->gbPenColorB;
}

QPushButton* TavroPptWidget::saveButton(int pen) const
{
    return pen == 0 ? m_ui->btnSaveA : m_ui->btnSaveB;
}

// The version is set before loading because fillLists() reads it to decide on the laser pointer.
// Stored settings are read again as well, so unsaved edits in the controls are replaced.
void TavroPptWidget::setPPTVersion(int version)
{
    // Selecting items and setting switches raises the same signals as a user's edit; without the
    // flag a mere load would enable a save button.
    m_loading = true;
    m_version = version;
    loadSettings();
    m_loading = false;
}

// Clearing a list also loses its selection, so loadSettings() has to select the stored functions
// afterwards.
void TavroPptWidget::fillLists()
{
    for (int pen = 0; pen < 2; ++pen) {
        for (int row = 0; row < kRows; ++row) {
            PenFunctionList* list = m_lists[size_t(pen)][size_t(row)];
            list->clear();
            for (const PresentationItem& item : presentationItemsOf(kPresentationRows[row].list, m_version))
                list->addFunction(QIcon(), tr(item.text), QLatin1String(item.stored));
            markFunctionsWithoutEffect(list);
        }
    }
}

// Expects items with their plain translated text, since the note is appended to whatever is there:
// "Eraser" becomes "Eraser (no effect with LibreOffice Impress)", and a second run on the same
// text would add it twice. The items remain selectable.
void TavroPptWidget::markFunctionsWithoutEffect(PenFunctionList* list)
{
    // A function the presentation program here cannot carry out says so, so that no pen button
    // seems to work that does nothing.
    for (int i = 0; i < list->count(); ++i) {
        if (PresentationPaths::functionHasEffect(list->itemData(i).toString()))
            continue;
        list->setItemText(i, tr("%1 (no effect with LibreOffice Impress)").arg(list->itemText(i)));
        list->setItemData(i, tr("LibreOffice Impress has no such function; this button does nothing in a slide show."),
                          Qt::ToolTipRole);
        list->setItemData(i, QColor(Qt::gray), Qt::ForegroundRole);
    }
}

// Changes texts in place instead of refilling, so selections and stored values survive a language
// change. Writing the plain text first also removes the old note before it is added again.
void TavroPptWidget::retranslateLists()
{
    for (int pen = 0; pen < 2; ++pen) {
        for (int row = 0; row < kRows; ++row) {
            PenFunctionList* list = m_lists[size_t(pen)][size_t(row)];
            const QList<PresentationItem> items = presentationItemsOf(kPresentationRows[row].list, m_version);
            // The second bound covers lists that have not been filled yet.
            for (int i = 0; i < items.size() && i < list->count(); ++i)
                list->setItemText(i, tr(items[i].text));
            markFunctionsWithoutEffect(list);
        }
    }
}

// Fills the lists first, as a stored function can only be selected once its item exists. A missing
// key falls back to the row's default: with no entry for pen A's PrevLongPress row, the list
// selects "ExitSlideShow" and the switch is on.
void TavroPptWidget::loadSettings()
{
    fillLists();
    const std::unique_ptr<QSettings> option = Vorin::Common::OptionIni::open();
    for (int pen = 0; pen < 2; ++pen)
        for (int row = 0; row < kRows; ++row)
            m_lists[size_t(pen)][size_t(row)]->selectStored(
                option->value(tavroSettingsKey(TavroGroup::kPresentationFunction[pen], kPresentationRows[row].key),
                              QLatin1String(kPresentationRows[row].functionDefault))
                    .toString());
    // The list's visibility is set here directly, because onSwitchStateChanged() returns early
    // during a load.
    for (int pen = 0; pen < 2; ++pen) {
        for (int row = 0; row < kRows; ++row) {
            const bool on = option->value(tavroSettingsKey(TavroGroup::kPresentationSwitch[pen], kPresentationRows[row].key),
                                          kPresentationRows[row].switchDefault)
                                .toBool();
            // The hold rows that are not offered stay hidden whatever their switch.
            if (!kPresentationRows[row].hidden)
                m_lists[size_t(pen)][size_t(row)]->setVisible(on);
            // Rows that are not offered get their stored switch too, so that savePen() writes back
            // what was read.
            m_switches[size_t(pen)][size_t(row)]->setChecked(on);
        }
    }
    for (int pen = 0; pen < 2; ++pen)
        colorRow(pen)->setColorList(option->value(tavroSettingsKey(TavroGroup::kPresentationFunction[pen], TavroKey::kPenColor),
                                                  QLatin1String(PenColorRow::kDefaultColors))
                                        .toString());
}

// Writes one pen's switches, functions and colours, including the rows that are not offered. The
// result tells the caller whether the settings reached the file.
bool TavroPptWidget::savePen(int pen)
{
    const std::unique_ptr<QSettings> option = Vorin::Common::OptionIni::open();
    for (int row = 0; row < kRows; ++row)
        option->setValue(tavroSettingsKey(TavroGroup::kPresentationSwitch[pen], kPresentationRows[row].key),
                         m_switches[size_t(pen)][size_t(row)]->isChecked());
    for (int row = 0; row < kRows; ++row)
        option->setValue(tavroSettingsKey(TavroGroup::kPresentationFunction[pen], kPresentationRows[row].key),
                         m_lists[size_t(pen)][size_t(row)]->storedValue());
    // An empty colour list is not written, which leaves the stored colours as they were.
    const QString colors = colorRow(pen)->colorList();
    if (!colors.isEmpty())
        option->setValue(tavroSettingsKey(TavroGroup::kPresentationFunction[pen], TavroKey::kPenColor), colors);
    return penSettingsWritten(*option, this, tr("The pen settings could not be saved."));
}

// On failure the button stays enabled, so the user can try again, and saved() is not emitted.
void TavroPptWidget::saveClicked(int pen)
{
    qCDebug(lcServer) << (pen == 0 ? "on_btnSaveA_clicked" : "on_btnSaveB_clicked");
    if (!savePen(pen))
        return;
    saveButton(pen)->setEnabled(false);
    emit saved();
}

// Changes only the controls; Option.ini keeps its values until the pen is saved.
void TavroPptWidget::resetPen(int pen)
{
    for (int row = 0; row < kRows; ++row) {
        // Runs for the rows that are not offered too; their function returns to the default while
        // their switch keeps its state.
        m_lists[size_t(pen)][size_t(row)]->selectStored(QLatin1String(kPresentationRows[row].functionDefault));
        if (kPresentationRows[row].hidden)
            continue;
        // Shown directly, so the list appears even if the switch was already on and has no change
        // to report.
        m_lists[size_t(pen)][size_t(row)]->show();
        m_switches[size_t(pen)][size_t(row)]->setChecked(true);
    }
    colorRow(pen)->setColorList(QLatin1String(PenColorRow::kDefaultColors));
    // Called explicitly because resetting controls that already hold the defaults may raise no
    // signal.
    setModified(true);
}

// Pen B is written only if pen A succeeded, so a failing file is not tried twice.
void TavroPptWidget::save()
{
    savePen(0) && savePen(1);
}

// Drops unsaved edits of both pens by reading Option.ini again, with m_loading set so that the
// reload does not mark the page as modified.
void TavroPptWidget::revert()
{
    setModified(false);
    m_loading = true;
    loadSettings();
    m_loading = false;
}

// Only the save button of the tab in front follows the flag; the other pen's button keeps its
// state.
void TavroPptWidget::setModified(bool modified)
{
    ConfigPage::setModified(modified);
    if (m_ui->tabWidget->currentWidget() == m_ui->tabTavroASetting)
        m_ui->btnSaveA->setEnabled(modified);
    else if (m_ui->tabWidget->currentWidget() == m_ui->tabTavroBSetting)
        m_ui->btnSaveB->setEnabled(modified);
}

void TavroPptWidget::onFuncComboBoxIndexChanged(int)
{
    if (!m_loading)
        setModified(true);
}

// Finds the row through sender(), so it works only as a slot called by a switch's signal. Turning
// off row 3 of pen B, for example, hides m_lists[1][3]; the list keeps its selection and is still
// saved.
void TavroPptWidget::onSwitchStateChanged(bool bState)
{
    if (m_loading)
        return;
    for (int pen = 0; pen < 2; ++pen)
        for (int row = 0; row < kRows; ++row)
            if (sender() == m_switches[size_t(pen)][size_t(row)] && !kPresentationRows[row].hidden)
                m_lists[size_t(pen)][size_t(row)]->setVisible(bState);
    setModified(true);
}

// Opens the palette next to the anchor and returns at once. The popup is built on the first call
// and reused, so only its position and the checked button change later.
void TavroPptWidget::getSelectedColor(QWidget* anchor, const QColor& current)
{
    if (!m_popup) {
        m_popup = new QWidget(this, Qt::Popup);
        m_popup->setStyleSheet(QStringLiteral("background-color:white;border:1px solid black"));
        auto* column = new QVBoxLayout(m_popup);
        QHBoxLayout* line = nullptr;
        for (int i = 0; i < int(std::size(kPalette)); ++i) {
            // Starts a new line at 0 and 10, which splits the twenty colours into two lines.
            if (i % 10 == 0) {
                line = new QHBoxLayout;
                line->setContentsMargins(4, 4, 4, 4);
                line->setSpacing(2);
                column->addLayout(line);
            }
            const QColor color(kPalette[i]);
            auto* button = new QPushButton(m_popup);
            button->setCheckable(true);
            button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
            button->setProperty(kColorProperty, color);
            button->setObjectName(QStringLiteral("ColorButton%1").arg(i));
            button->setFixedSize(25, 29);
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(QStringLiteral("QPushButton { background-color:rgb(%1,%2,%3);border: 1px solid "
                                                 "rgb(211,211,211)}QPushButton:hover,QPushButton:checked "
                                                 "{background-color:rgb(%1,%2,%3);border: 3px solid rgb(0,0,0);}")
                                      .arg(color.red())
                                      .arg(color.green())
                                      .arg(color.blue()));
            // Connected to clicked, which setChecked() does not emit, so marking the current
            // colour does not count as a choice.
            connect(button, &QPushButton::clicked, this, &TavroPptWidget::onSelectColor);
            line->addWidget(button);
        }
        // The style sheets' borders count in the size hint that places it.
        for (QWidget* widget : m_popup->findChildren<QWidget*>())
            widget->ensurePolished();
        m_popup->ensurePolished();
    }
    const QPoint p = anchor->mapToGlobal(QPoint(0, 0));
    const QSize s = m_popup->sizeHint();
    // Prefers the place above the anchor. With the anchor at 50 and a popup 80 high, y would be
    // -30, so it goes below the anchor instead.
    int y = p.y() - s.height();
    if (y < 0)
        y = p.y() + anchor->height();
    int x = p.x();
    const int desktopWidth = QApplication::desktop()->geometry().width();
    // Moves the popup left until its right edge meets the desktop's: at x 1800 with width 300 on a
    // desktop 1920 wide, x becomes 1620.
    if (p.x() + s.width() > desktopWidth)
        x = desktopWidth - s.width();
    m_popup->move(x, y);
    m_popup->show();
    // White as the current colour leaves every button unchecked, although the palette contains
    // white.
    const bool white = current.isValid() && current.rgba() == qRgba(255, 255, 255, 255);
    for (QPushButton* button : m_popup->findChildren<QPushButton*>())
        button->setChecked(!white && button->property(kColorProperty).value<QColor>() == current);
}

// Passes the clicked colour to the callback stored by the colour row's chooser. A click with no
// callback waiting is ignored.
void TavroPptWidget::onSelectColor()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !m_chosen)
        return;
    // The buttons are in no exclusive group, so this loop keeps a single one checked. It also
    // checks the clicked button again if the click had just toggled it off.
    for (QPushButton* other : m_popup->findChildren<QPushButton*>())
        other->setChecked(other == button);
    m_popup->hide();
    // The member is emptied before the call, so a callback that opens the chooser again can store
    // a new one without it being cleared afterwards. A moved-from std::function has no specified
    // content, hence the explicit nullptr.
    const auto done = std::move(m_chosen);
    m_chosen = nullptr;
    done(button->property(kColorProperty).value<QColor>());
}

// The lists are filled in code, so their items need a pass of their own after the form's texts. If
// the application has no "_Direction" property, the value is 0, which is left to right.
void TavroPptWidget::retranslateUI()
{
    m_ui->retranslateUi(this);
    retranslateLists();
    setLayoutDirection(Qt::LayoutDirection(qApp->property("_Direction").toInt()));
}
