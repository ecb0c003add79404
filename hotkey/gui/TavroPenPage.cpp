/*
 * Builds and runs a two-tab page, one tab per pen, on which eight button actions each get a switch
 * and a function list, with a row of colours below. A derived page passes a table of defaults and
 * settings groups and then calls build(), which makes the controls, loads the settings and scales
 * the result. Arrays indexed by pen (0 for A, 1 for B) and by row tie controls, keys and defaults
 * together. Edits end in setModified, which enables Save; savePen writes one pen's controls back.
 */
#include "hotkey/gui/TavroPenPage.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/TavroConfig.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/UIBase/PenTabStyle.h"
#include "hotkey/UIBase/QWidgetwithDelete.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/PenColorRow.h"
#include "hotkey/gui/PenFunctionList.h"
#include "hotkey/gui/PenImageWidget.h"
#include "hotkey/gui/PenSettingsWrite.h"
#include "KetloCommon/OptionIni.h"
#include "platform/messages/BoardFunctions.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <iterator>

namespace Fn = Platform::BoardLink::FunctionName;

namespace {

// One item of a function list. A null stored name: the pen's own colour switch.
struct Item
{
    const char* text;
    const char* icon;
    // The name written to the settings. Where it is null, fillList puts in the colour switch of
    // the pen the list belongs to, and `text` is not read.
    const char* stored;
};
const Item kPenClickItems[] = {
    {nullptr, "pen.png", nullptr},
    {QT_TRANSLATE_NOOP("TavroWidget", "Highlighter"), "highligter.png", Fn::kHighlighter},
    {QT_TRANSLATE_NOOP("TavroWidget", "Texture"), "texture.png", Fn::kTexture},
    {QT_TRANSLATE_NOOP("TavroWidget", "Handwrite"), "handwriting.png", Fn::kHandwrite},
    {QT_TRANSLATE_NOOP("TavroWidget", "Select"), "cur.png", Fn::kSelect},
    {QT_TRANSLATE_NOOP("TavroWidget", "Pixel"), "pixel.png", Fn::kPixel},
    {QT_TRANSLATE_NOOP("TavroWidget", "Clear Object"), "object.png", Fn::kClearObject},
    {QT_TRANSLATE_NOOP("TavroWidget", "Clear Page"), "clearall.png", Fn::kClearPage},
};
// Added after the pen's items, which makes the eraser's click list ten entries long.
const Item kEraserExtraItems[] = {
    {QT_TRANSLATE_NOOP("TavroWidget", "Desktop"), "desktop.png", Fn::kDesktop},
    {QT_TRANSLATE_NOOP("TavroWidget", "Screen Capture"), "appsnap.png", Fn::kScreenCapture},
};
const Item kHoldItems[] = {
    {QT_TRANSLATE_NOOP("TavroWidget", "Highlighter"), "highligter.png", Fn::kHighlighter},
    {QT_TRANSLATE_NOOP("TavroWidget", "Texture"), "texture.png", Fn::kTexture},
    {QT_TRANSLATE_NOOP("TavroWidget", "Scroll"), "scroll.png", Fn::kScroll},
    {QT_TRANSLATE_NOOP("TavroWidget", "Pixel"), "pixel.png", Fn::kPixel},
    {QT_TRANSLATE_NOOP("TavroWidget", "Clear Object"), "object.png", Fn::kClearObject},
};
const Item kPageItems[] = {
    {QT_TRANSLATE_NOOP("TavroWidget", "Previous"), "pre.png", Fn::kPrevious},
    {QT_TRANSLATE_NOOP("TavroWidget", "Next"), "next.png", Fn::kNext},
    {QT_TRANSLATE_NOOP("TavroWidget", "Undo"), "undo.png", Fn::kUndo},
    {QT_TRANSLATE_NOOP("TavroWidget", "Redo"), "redo.png", Fn::kRedo},
    {QT_TRANSLATE_NOOP("TavroWidget", "New white slide"), "white.png", Fn::kNewSlide},
    {QT_TRANSLATE_NOOP("TavroWidget", "Delete Page"), "delPage.png", Fn::kDeletePage},
    {QT_TRANSLATE_NOOP("TavroWidget", "Thicker"), "thicker.png", Fn::kThicker},
    {QT_TRANSLATE_NOOP("TavroWidget", "Thinning"), "thinning.png", Fn::kThinning},
};
const Item kPlayModeItems[] = {
    {QT_TRANSLATE_NOOP("TavroWidget", "Enter Play Mode"), "hand.png", Fn::kEnterPlayMode},
    {QT_TRANSLATE_NOOP("TavroWidget", "Exit Play Mode"), "hand.png", Fn::kExitPlayMode},
};

// The order of the result is the order of the combo box entries; fillList and retranslateList both
// go by it, so an entry's index means the same function in both.
QList<Item> itemsOf(TavroPenPage::ListKind kind)
{
    const auto list = [](const auto& items) { return QList<Item>(std::begin(items), std::end(items)); };
    switch (kind) {
    case TavroPenPage::PenClickList:
        return list(kPenClickItems);
    case TavroPenPage::EraserClickList:
        return list(kPenClickItems) + list(kEraserExtraItems);
    case TavroPenPage::HoldList:
        return list(kHoldItems);
    case TavroPenPage::PageList:
        return list(kPageItems);
    case TavroPenPage::PlayModeList:
        return list(kPlayModeItems);
    }
    return {};
}

// One action of a pen: its settings key, its label, the kind of its list and the places of its
// three controls. The points are unscaled; build() scales the controls after they are placed.
struct Row
{
    const char* key;
    const char* label;
    TavroPenPage::ListKind list;
    QPoint labelAt;
    QPoint switchAt;
    QPoint listAt;
};
// The row number is shared with the table's default and reset arrays and with each pen's lists,
// switches and labels, so a row moved here has to move in all of them.
const Row kRowTable[TavroPenPage::kRows] = {
    {TavroKey::kEraserShortPress, QT_TRANSLATE_NOOP("TavroWidget", "Click"), TavroPenPage::EraserClickList, {217, 60}, {320, 68}, {375, 68}},
    {TavroKey::kEraserLongPress, QT_TRANSLATE_NOOP("TavroWidget", "Hold"), TavroPenPage::HoldList, {217, 87}, {320, 94}, {375, 94}},
    {TavroKey::kUp, QT_TRANSLATE_NOOP("TavroWidget", "Click"), TavroPenPage::PageList, {217, 109}, {320, 116}, {375, 116}},
    {TavroKey::kUpLongPress, QT_TRANSLATE_NOOP("TavroWidget", "Hold"), TavroPenPage::PlayModeList, {217, 131}, {320, 138}, {375, 138}},
    {TavroKey::kDown, QT_TRANSLATE_NOOP("TavroWidget", "Click"), TavroPenPage::PageList, {217, 154}, {320, 160}, {375, 160}},
    {TavroKey::kDownLongPress, QT_TRANSLATE_NOOP("TavroWidget", "Hold"), TavroPenPage::PlayModeList, {217, 179}, {320, 183}, {375, 183}},
    {TavroKey::kPenShortPress, QT_TRANSLATE_NOOP("TavroWidget", "Click"), TavroPenPage::PenClickList, {217, 205}, {320, 208}, {375, 208}},
    {TavroKey::kPenLongPress, QT_TRANSLATE_NOOP("TavroWidget", "Hold"), TavroPenPage::HoldList, {217, 229}, {320, 235}, {375, 235}},
};
// The lists are made in this row order, so that each opens over the rows below it.
const int kListMakingOrder[TavroPenPage::kRows] = {6, 7, 0, 1, 2, 4, 3, 5};

// This array, kPageNames and kTabTexts are indexed by pen, A first.
const char* const kPictures[] = {":/res/Settings/TavroA__8Lines.svg", ":/res/Settings/TavroB__8Lines.svg"};
const char* const kPageNames[] = {"PenA", "PenB"};
// The context the pen pages' shared texts are marked in.
constexpr char kSharedContext[] = "TavroWidget";

const char* const kTabTexts[] = {QT_TRANSLATE_NOOP("TavroWidget", "Tavro A Setting"),
                                 QT_TRANSLATE_NOOP("TavroWidget", "Tavro B Setting")};

// The board and camera pages' chooser: a colour dialog of its own, on top of everything.
void chooseWithDialog(QWidgetwithDelete* anchor, const QColor& current, const std::function<void(const QColor&)>& done)
{
    // An add button has no colour to start from, so the dialog gets an invalid one instead of
    // `current`.
    QColorDialog dialog(anchor->isAddButton ? QColor() : current);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    // exec() blocks until the dialog closes; `done` is not called on cancel, so the colours stay
    // as they were.
    if (dialog.exec() == QDialog::Accepted)
        done(dialog.selectedColor());
}

} // namespace

// Makes no controls. The derived constructor calls build() itself, because tr_ asks metaObject()
// for the class name, and during this constructor that would still be the base class.
TavroPenPage::TavroPenPage(const Table& table, QWidget* parent)
    : QTabWidget(parent)
    , ConfigPage(0)
    , m_table(table)
{
}

TavroPenPage::~TavroPenPage() = default;

// `row` must be from 0 to kRows - 1; it is not checked.
const char* TavroPenPage::rowKey(int row)
{
    return kRowTable[row].key;
}

QString TavroPenPage::tr_(const char* text) const
{
    // In the page's own context; the texts the pages share are marked in the board page's
    // ("TavroWidget"), which the camera and presentation pages fall back to.
    const char* own = metaObject()->className();
    // A missing translation comes back as the source text itself, which is how the fallback is
    // noticed. A page's own translation that equals the source therefore also gives way to the
    // shared one.
    const QString translated = QCoreApplication::translate(own, text);
    if (translated != QLatin1String(text) || qstrcmp(own, kSharedContext) == 0)
        return translated;
    return QCoreApplication::translate(kSharedContext, text);
}

// To be called once, from the derived class's constructor. The controls are made first, at
// unscaled places, then filled from the settings, and only then given their fonts and scaled
// geometry.
void TavroPenPage::build()
{
    const float f = getScreenScaleFactor();
    setStyleSheet(penTabStyleSheet(f));
    for (int index = 0; index < 2; ++index)
        buildPen(index);
    loadSettings();

    const QFont font = scaledFont(QStringLiteral("Arial"), 10, -1, false);
    setFont(font);
    const ServerScreenFactors factors = screenScaleFactors();
    for (Pen& pen : m_pens) {
        // The pen's index is its distance from the start of m_pens.
        pen.page->setImage(QLatin1String(kPictures[&pen - m_pens.data()]));
        pen.save->setFont(font);
        pen.reset->setFont(font);
        PageScaling::forEachInside(pen.page, [&](QWidget* widget) {
            // Save and Reset were given their font above, and their layout places them, so they
            // are neither scaled nor styled here.
            if (qobject_cast<QPushButton*>(widget))
                return;
            // These get the font but no scaled geometry.
            if (!qobject_cast<QWidgetwithDelete*>(widget)) {
                // Raising the minimum widens a list from the 150 of buildPen to 280 at once, so
                // the scaling below starts from 280.
                if (qobject_cast<QComboBox*>(widget))
                    widget->setMinimumWidth(280);
                PageScaling::scaleGeometry(widget, factors.width, factors.height);
            }
            widget->setFont(font);
        });
    }
    // Loading can change lists and switches, whose signals end in setModified(true) and enable a
    // Save button. Both are turned off here, after the load.
    for (Pen& pen : m_pens)
        pen.save->setEnabled(false);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

// Makes one tab with its controls. Only Save and Reset are in the layout, pushed to the lower
// right by the stretches; the lists, switches, labels and colours are placed by hand over the
// picture.
void TavroPenPage::buildPen(int index)
{
    Pen& pen = m_pens[size_t(index)];
    // Made without a parent; addTab below hands it to the tab widget. The tabs are added in pen
    // order, so a tab's index is also the pen's.
    pen.page = new PenImageWidget;
    pen.page->uniformScaling = false;
    pen.page->setObjectName(QLatin1String(kPageNames[index]));
    auto* column = new QVBoxLayout(pen.page);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pen.save = new QPushButton(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Save")), pen.page);
    pen.reset = new QPushButton(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Reset")), pen.page);
    buttons->addWidget(pen.save);
    buttons->addWidget(pen.reset);
    column->addLayout(buttons);
    connect(pen.save, &QPushButton::clicked, this, index == 0 ? &TavroPenPage::on_btnSaveA_clicked : &TavroPenPage::on_btnSaveB_clicked);
    connect(pen.reset, &QPushButton::clicked, this, index == 0 ? &TavroPenPage::on_btnResetA_clicked : &TavroPenPage::on_btnResetB_clicked);
    addTab(pen.page, tr_(kTabTexts[index]));

    const int iconSide = int(20 * getScreenScaleFactor());
    for (int row : kListMakingOrder) {
        auto* list = new PenFunctionList(pen.page);
        list->setFont(QFont(QStringLiteral("Arial"), 10));
        list->setIconSize(QSize(iconSide, iconSide));
        // Filled before its signal is connected: the first entry moves the current index from -1
        // to 0, which would otherwise count as an edit.
        fillList(list, kRowTable[row].list, index);
        list->setGeometry(QRect(kRowTable[row].listAt, QSize(150, 20)));
        connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TavroPenPage::on_cbbPen_indexChanged);
        // Stored under its row, so the order of making affects only the stacking and not how the
        // list is found later.
        pen.lists[size_t(row)] = list;
    }
    for (int row = 0; row < kRows; ++row) {
        auto* control = new SwitchControl(pen.page);
        control->setGeometry(QRect(kRowTable[row].switchAt, QSize(45, 20)));
        connect(control, &SwitchControl::stateChanged, this, &TavroPenPage::scStateChanged);
        pen.switches[size_t(row)] = control;
    }
    pen.colors = new PenColorRow(pen.page);
    pen.colors->setFont(QFont(QStringLiteral("Arial"), 10));
    pen.colors->setTitle(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Pen Color")));
    pen.colors->setChooser(chooseWithDialog);
    // Edited colours count as a change like those of the lists and switches.
    connect(pen.colors, &PenColorRow::edited, this, [this] { setModified(true); });
    for (int row = 0; row < kRows; ++row) {
        auto* label = new QLabel(tr_(kRowTable[row].label), pen.page);
        label->setGeometry(QRect(kRowTable[row].labelAt, QSize(143, 15)));
        pen.labels[size_t(row)] = label;
    }
    pen.colors->setGeometry(80, 330, 340, 72);
}

// Adds the entries of `kind` with icon, translated text and stored name. The colour switch entry
// is put together as "Pen(Color switch)" and stores a different name for each pen, which is why
// the pen is passed in.
void TavroPenPage::fillList(PenFunctionList* list, ListKind kind, int pen)
{
    const QString folder = QStringLiteral(":res/Settings/TavroSetting/");
    for (const Item& item : itemsOf(kind)) {
        if (item.stored)
            list->addFunction(QIcon(folder + QLatin1String(item.icon)), tr_(item.text), QLatin1String(item.stored));
        else
            list->addFunction(QIcon(folder + QLatin1String(item.icon)),
                              tr_(QT_TRANSLATE_NOOP("TavroWidget", "%0(%1)")).arg(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Pen")), tr_(QT_TRANSLATE_NOOP("TavroWidget", "Color switch"))),
                              QLatin1String(pen == 0 ? Fn::kSwitchcolorA : Fn::kSwitchcolorB));
    }
}

// Replaces the texts by index and leaves the entries, their stored names and the selection alone,
// so a change of language does not count as an edit. The index runs only as far as both the items
// and the list reach.
void TavroPenPage::retranslateList(PenFunctionList* list, ListKind kind)
{
    const QList<Item> items = itemsOf(kind);
    for (int i = 0; i < items.size() && i < list->count(); ++i)
        list->setItemText(i, items[i].stored ? tr_(items[i].text) : tr_(QT_TRANSLATE_NOOP("TavroWidget", "%0(%1)")).arg(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Pen")), tr_(QT_TRANSLATE_NOOP("TavroWidget", "Color switch"))));
}

// Fills both pens' controls from the settings file, taking the table's default for a key that is
// not there.
void TavroPenPage::loadSettings()
{
    const std::unique_ptr<QSettings> option = Vorin::Common::OptionIni::open();
    for (int index = 0; index < 2; ++index) {
        Pen& pen = m_pens[size_t(index)];
        for (int row = 0; row < kRows; ++row)
            pen.lists[size_t(row)]->selectStored(
                option->value(tavroSettingsKey(m_table.functionGroup[index], kRowTable[row].key),
                              QLatin1String(m_table.functionDefault[row][index]))
                    .toString());
    }
    for (int index = 0; index < 2; ++index) {
        Pen& pen = m_pens[size_t(index)];
        for (int row = 0; row < kRows; ++row) {
            // As the settings read a boolean from text: "", "0" and "false" in any case are off.
            const bool on = option->value(tavroSettingsKey(m_table.switchGroup[index], kRowTable[row].key),
                                          m_table.switchDefault[row])
                                .toBool();
            // Set directly, not left to scStateChanged: a switch that already has the loaded state
            // need not signal, and its list would keep the wrong visibility.
            pen.lists[size_t(row)]->setVisible(on);
            pen.switches[size_t(row)]->setChecked(on);
        }
    }
    for (int index = 0; index < 2; ++index)
        m_pens[size_t(index)].colors->setColorList(
            option->value(tavroSettingsKey(m_table.functionGroup[index], TavroKey::kPenColor),
                          QLatin1String(PenColorRow::kDefaultColors))
                .toString());
}

// Writes one pen's controls and returns whether the file took them. The other pen's keys are not
// touched, so its unsaved edits stay unsaved.
bool TavroPenPage::savePen(int index)
{
    const Pen& pen = m_pens[size_t(index)];
    const std::unique_ptr<QSettings> option = Vorin::Common::OptionIni::open();
    for (int row = 0; row < kRows; ++row)
        option->setValue(tavroSettingsKey(m_table.switchGroup[index], kRowTable[row].key), pen.switches[size_t(row)]->isChecked());
    // Lists hidden by a switch that is off are written as well, so their choice is back when the
    // switch is turned on again.
    for (int row = 0; row < kRows; ++row)
        option->setValue(tavroSettingsKey(m_table.functionGroup[index], kRowTable[row].key), pen.lists[size_t(row)]->storedValue());
    const QString colors = pen.colors->colorList();
    // An empty colour list is not written; the file keeps the colours it had.
    if (!colors.isEmpty())
        option->setValue(tavroSettingsKey(m_table.functionGroup[index], TavroKey::kPenColor), colors);
    return penSettingsWritten(*option, this, tr_(QT_TRANSLATE_NOOP("TavroWidget", "The pen settings could not be saved.")));
}

void TavroPenPage::saveClicked(int index)
{
    // On failure the user has already been told by savePen. Save stays enabled for another try,
    // and saved() is not emitted.
    if (!savePen(index))
        return;
    m_pens[size_t(index)].save->setEnabled(false);
    emit saved();
}

void TavroPenPage::on_btnSaveA_clicked()
{
    saveClicked(0);
}

void TavroPenPage::on_btnSaveB_clicked()
{
    saveClicked(1);
}

// Puts the table's reset values into one pen's controls. Nothing reaches the file until the pen is
// saved.
void TavroPenPage::resetPen(int index)
{
    Pen& pen = m_pens[size_t(index)];
    for (int row = 0; row < kRows; ++row)
        pen.switches[size_t(row)]->setChecked(m_table.resetSwitch[row]);
    for (int row = 0; row < kRows; ++row) {
        // A null name means that Reset leaves this list on its present choice.
        if (const char* function = m_table.resetFunction[row][index])
            pen.lists[size_t(row)]->selectStored(QLatin1String(function));
    }
    pen.colors->setColorList(QLatin1String(PenColorRow::kDefaultColors));
    // Called outright, since controls that already had the reset values may have signalled
    // nothing.
    setModified(true);
}

void TavroPenPage::save()
{
    // Pen B is written only after pen A succeeded. If B then fails, A's settings are already in
    // the file, but the page still counts as modified.
    if (savePen(0) && savePen(1))
        setModified(false);
}

void TavroPenPage::revert()
{
    setModified(false);
    // The reload covers both pens, not just the tab in view. Without it the controls stay as the
    // user left them.
    if (m_table.cancelReloads)
        loadSettings();
}

void TavroPenPage::setModified(bool modified)
{
    ConfigPage::setModified(modified);
    for (Pen& pen : m_pens) {
        // Only the tab in view has its Save button switched, so an edit to one pen does not offer
        // to save the other.
        if (currentWidget() == pen.page)
            pen.save->setEnabled(modified);
    }
}

void TavroPenPage::scStateChanged(bool on)
{
    // One slot serves the switches of both pens; sender() tells which one changed, and the list of
    // the same row is shown or hidden with it. Called directly, not by a signal, it would match no
    // switch and only mark the page as modified.
    for (Pen& pen : m_pens) {
        for (int row = 0; row < kRows; ++row) {
            if (sender() == pen.switches[size_t(row)])
                pen.lists[size_t(row)]->setVisible(on);
        }
    }
    setModified(true);
}

void TavroPenPage::on_cbbPen_indexChanged(int)
{
    setModified(true);
}

// Sets the texts again in the language now in force, reading them from the same tables that
// buildPen used.
void TavroPenPage::retranslateUI()
{
    for (int index = 0; index < 2; ++index) {
        Pen& pen = m_pens[size_t(index)];
        setTabText(index, tr_(kTabTexts[index]));
        pen.save->setText(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Save")));
        pen.reset->setText(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Reset")));
        for (int row = 0; row < kRows; ++row) {
            pen.labels[size_t(row)]->setText(tr_(kRowTable[row].label));
            retranslateList(pen.lists[size_t(row)], kRowTable[row].list);
        }
        pen.colors->setTitle(tr_(QT_TRANSLATE_NOOP("TavroWidget", "Pen Color")));
    }
    // An application without this property reads as 0, which is Qt::LeftToRight.
    setLayoutDirection(Qt::LayoutDirection(qApp->property("_Direction").toInt()));
}
