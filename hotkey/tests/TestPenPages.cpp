// The board and camera pen function pages: loading Option.ini into the rows, saving one pen,
// Reset, Cancel, the colour rows through the chooser seam, a failed save and the scaling.

#include "ServerWindowWorld.h"
#include "KtTestRegistry.h"

#include "hotkey/TavroConfig.h"
#include "hotkey/UIBase/QWidgetwithDelete.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/PenColorRow.h"
#include "hotkey/gui/PenFunctionList.h"
#include "hotkey/gui/PenImageWidget.h"
#include "hotkey/gui/TavroCameraWidget.h"
#include "hotkey/gui/TavroWidget.h"
#include "KetloCommon/OptionIni.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

using Pen = TavroPenPage::Pen;
constexpr int kRows = TavroPenPage::kRows;

// Any kind but "camera" gives the board page, so a misspelt kind in a data row tests the board
// page without a warning.
std::unique_ptr<TavroPenPage> makePage(const QString& kind)
{
    if (kind == QLatin1String("camera"))
        return std::make_unique<TavroCameraWidget>();
    return std::make_unique<TavroWidget>();
}

// One entry per row, in row order. A list with no current item gives "-", which keeps "nothing
// selected" apart from an item whose data is an empty string.
QString currentItemsOf(const Pen& pen)
{
    QStringList values;
    for (const PenFunctionList* list : pen.lists)
        values << (list->currentIndex() < 0 ? QStringLiteral("-") : list->currentData().toString());
    return values.join(QLatin1Char(','));
}

// One digit per row in the order of `rowKey`, '1' for on, so "10000010" means that only the
// eraser's click and the pen's click are switched on.
QString switchesOf(const Pen& pen)
{
    QString flags;
    for (int row = 0; row < kRows; ++row)
        flags += pen.switches[size_t(row)]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// Asks for visibility relative to the pen's own page, because the tests never show the window and
// plain `isVisible` would be false throughout. A list counts as shown if nothing between it and
// the pen's page hides it, whichever tab is in front.
QString shownListsOf(const Pen& pen)
{
    QString flags;
    for (const PenFunctionList* list : pen.lists)
        flags += list->isVisibleTo(pen.page) ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// Joined with '+' and in upper case, the form in which the page saves PenColor, so a result can be
// compared with a saved value directly. `QColor::name` gives lower-case digits, hence the
// `toUpper`.
QString colorsOf(const Pen& pen)
{
    QStringList names;
    for (const QWidgetwithDelete* swatch : pen.colors->swatches())
        names << (swatch->color.isValid() ? swatch->color.name().toUpper() : QStringLiteral("invalid"));
    return names.join(QLatin1Char('+'));
}

// The file's content as group/key = value lines, sorted.
QStringList optionLines()
{
    QSettings option(Vorin::Common::OptionIni::path(), QSettings::IniFormat);
    QStringList lines;
    for (const QString& key : option.allKeys())
        lines << key + QLatin1Char('=') + option.value(key).toString();
    // Sorted so that two readings of the file can be compared as whole lists, whatever order the
    // keys come in.
    lines.sort();
    return lines;
}

// The slash belongs to the prefix, so a group whose name merely begins with `group` is left out.
// The lines keep the sorted order of `optionLines`.
QStringList groupLines(const QString& group)
{
    QStringList lines;
    for (const QString& line : optionLines())
        if (line.startsWith(group + QLatin1Char('/')))
            lines << line;
    return lines;
}

// A missing key and a key stored empty both come back as an empty string; use `groupLines` where
// the difference matters.
QString optionValue(const QString& key)
{
    return QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).value(key).toString();
}

// Answers each colour request with the next colour of `answers` (cancels once they are used up).
void answerColors(const Pen& pen, std::shared_ptr<QList<QColor>> answers)
{
    // The lambda outlives this call and takes from the same list at each request, so the answers
    // are held by a shared pointer, not by reference. Returning without calling `done` is how a
    // cancelled choice looks to the colour row.
    pen.colors->setChooser([answers](QWidgetwithDelete*, const QColor&, const std::function<void(const QColor&)>& done) {
        if (!answers->isEmpty())
            done(answers->takeFirst());
    });
}

// A user's pick of item `index` in `list`.
void pick(PenFunctionList* list, int index)
{
    // `setCurrentIndex` alone does not emit `activated`, which a combo box sends only for a user's
    // choice, so the signal is sent by hand to make this a pick and not a change by the program.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Compares the text of the keys, not their addresses. Callers use the result as an index without
// checking for -1, so `key` has to be one of the page's row keys.
int rowOf(const char* key)
{
    for (int row = 0; row < kRows; ++row)
        if (qstrcmp(TavroPenPage::rowKey(row), key) == 0)
            return row;
    return -1;
}

} // namespace

// The pages read Option.ini while they are constructed. Each test therefore makes its
// `ServerWindowWorld` first, then writes the file if it needs one, and only then makes the page;
// content written later would not be in the controls.
class TestPenPages : public QObject
{
    Q_OBJECT

private slots:
    void firstStart_data();
    void firstStart();
    void loadAndSaveOnePen_data();
    void loadAndSaveOnePen();
    void unknownValuesAreWrittenBack();
    void colorRows_data();
    void colorRows();
    void lastColorUndeletable();
    void resetAndCancel_data();
    void resetAndCancel();
    void cameraFirstSave();
    void cameraResetKeepsUpList();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void scaledAt4k();
};

void TestPenPages::firstStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("pen");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("switches");
    // Rows: eraser click and hold, up, up hold, down, down hold, pen click and hold.
    QTest::newRow("board A") << "board" << 0
                             << "Pixel,ClearObject,Previous,ExitPlayMode,Next,EnterPlayMode,SwitchcolorA,Pixel"
                             << "11111111";
    // Pen B differs from pen A only in the pen's click, whose default is the switch through that
    // pen's own colours.
    QTest::newRow("board B") << "board" << 1
                             << "Pixel,ClearObject,Previous,ExitPlayMode,Next,EnterPlayMode,SwitchcolorB,Pixel"
                             << "11111111";
    // The camera page's hold rows for up and down have no current item at first start, yet they do
    // hold a value: `cameraFirstSave` finds Previous and Next saved for them.
    QTest::newRow("camera A") << "camera" << 0 << "Pixel,Pixel,Previous,-,Next,-,SwitchcolorA,Pixel" << "10000010";
    QTest::newRow("camera B") << "camera" << 1 << "Pixel,Pixel,Previous,-,Next,-,SwitchcolorB,Pixel" << "10000010";
}

void TestPenPages::firstStart()
{
    QFETCH(QString, kind);
    QFETCH(int, pen);
    ServerWindowWorld world;
    const auto page = makePage(kind);
    const Pen& controls = page->pen(pen);
    QTEST(currentItemsOf(controls), "items");
    QTEST(switchesOf(controls), "switches");
    // Compared with the switches' column on purpose: a row's list is shown exactly when its switch
    // is on.
    QTEST(shownListsOf(controls), "switches");
    QCOMPARE(colorsOf(controls), QStringLiteral("#000000+#FF0000+#00FF00+#0000FF"));
    QVERIFY(controls.colors->addSwatchInRow());
    QVERIFY(!page->pen(0).save->isEnabled());
    QVERIFY(!page->pen(1).save->isEnabled());
    QCOMPARE(page->currentIndex(), 0);
    QCOMPARE(controls.page->objectName(), pen == 0 ? QStringLiteral("PenA") : QStringLiteral("PenB"));
    QCOMPARE(controls.labels[0]->text(), QStringLiteral("Click"));
    QCOMPARE(controls.labels[1]->text(), QStringLiteral("Hold"));
    QCOMPARE(page->tabText(pen), pen == 0 ? QStringLiteral("Tavro A Setting") : QStringLiteral("Tavro B Setting"));
    // The first item of a click list is the pen's own colour switch.
    QCOMPARE(controls.lists[size_t(rowOf(TavroKey::kEraserShortPress))]->itemText(0), QStringLiteral("Pen(Color switch)"));
    // The click lists of eraser and pen differ in length and content. "Desktop", for one, is in
    // the eraser's list and not in the pen's, which `loadAndSaveOnePen` relies on.
    QCOMPARE(controls.lists[size_t(rowOf(TavroKey::kEraserShortPress))]->count(), 10);
    QCOMPARE(controls.lists[size_t(rowOf(TavroKey::kPenShortPress))]->count(), 8);
    // Every item shows its picture: a resource name that is missing gives none.
    for (const PenFunctionList* list : controls.lists)
        for (int item = 0; item < list->count(); ++item)
            QVERIFY2(!list->itemIcon(item).pixmap(list->iconSize()).isNull(), qPrintable(list->itemData(item).toString()));
    // Showing the defaults writes nothing; the file stays empty until a pen is saved.
    QVERIFY(optionLines().isEmpty());
}

void TestPenPages::loadAndSaveOnePen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("board") << "board" << "Tavro";
    QTest::newRow("camera") << "camera" << "TavroForCamera";
}

void TestPenPages::loadAndSaveOnePen()
{
    QFETCH(QString, kind);
    QFETCH(QString, prefix);
    // "Tavro" + "A" + "Function", "TavroForCamera" + "B" + ... with the pen's letter after "Tavro".
    const auto group = [&](char pen, const char* what) { return QString(prefix).insert(5, QLatin1Char(pen)) + what; };
    ServerWindowWorld world;
    // Pen B gets values that differ from the defaults, so that a save of pen A which touched pen
    // B's groups would show.
    const QByteArray b = QByteArray("[") + group('B', "Function").toLatin1() + "]\nUp=Undo\nPenColor=#123456\n["
                         + group('B', "Switch").toLatin1() + "]\nDown=false\n";
    // The switches are spelt in several ways: empty, "0", "FALSE" and "false" count as off, "yes"
    // and "true" as on. In row order that gives 0, 0, 0, 1, 0, 1, 1, 1, the "00010111" expected
    // below.
    const QByteArray a = QByteArray("[") + group('A', "Function").toLatin1()
                         + "]\nPenShortPress=Desktop\nEraserShortPress=Desktop\nUp=NewSlide\nPenColor=#abcdef+#ABCDEF\n["
                         + group('A', "Switch").toLatin1()
                         + "]\nEraserShortPress=\nEraserLongPress=0\nUp=FALSE\nUpLongPress=yes\nDown=false\n"
                           "DownLongPress=true\nPenShortPress=true\nPenLongPress=true\n";
    world.writeOption(a + b);
    const QStringList before = groupLines(group('B', "Function")) + groupLines(group('B', "Switch"));
    const auto page = makePage(kind);
    const Pen& penA = page->pen(0);

    QCOMPARE(switchesOf(penA), QStringLiteral("00010111"));
    QCOMPARE(shownListsOf(penA), QStringLiteral("00010111"));
    // Labels and switches of a row switched off stay.
    QVERIFY(penA.labels[0]->isVisibleTo(penA.page));
    QVERIFY(penA.switches[0]->isVisibleTo(penA.page));
    // "Desktop" is an item of the eraser's click list, not of the pen's.
    QCOMPARE(penA.lists[size_t(rowOf(TavroKey::kEraserShortPress))]->currentData().toString(), QStringLiteral("Desktop"));
    // The stored "Desktop" is no item here, so nothing is selected instead of a neighbouring item
    // or the default.
    QCOMPARE(penA.lists[size_t(rowOf(TavroKey::kPenShortPress))]->currentIndex(), -1);
    QCOMPARE(penA.lists[size_t(rowOf(TavroKey::kUp))]->currentData().toString(), QStringLiteral("NewSlide"));
    QCOMPARE(colorsOf(penA), QStringLiteral("#ABCDEF+#ABCDEF"));
    QCOMPARE(colorsOf(page->pen(1)), QStringLiteral("#123456"));

    QSignalSpy saved(page.get(), &TavroPenPage::saved);
    // Nothing was edited, so the Save button has to be enabled this way first; a click on a
    // disabled button does nothing.
    page->setModified(true);
    QVERIFY(penA.save->isEnabled());
    QTest::mouseClick(penA.save, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QVERIFY(!penA.save->isEnabled());
    // Saving pen A leaves both groups of pen B exactly as they were, including its missing keys,
    // which are not filled in with defaults.
    QCOMPARE(groupLines(group('B', "Function")) + groupLines(group('B', "Switch")), before);
    // Switches are written back as plain "true" or "false" whatever the spelling read: the empty
    // value became "false" and "yes" becomes "true".
    QCOMPARE(optionValue(group('A', "Switch") + "/EraserShortPress"), QStringLiteral("false"));
    QCOMPARE(optionValue(group('A', "Switch") + "/UpLongPress"), QStringLiteral("true"));
    // A hidden list is saved all the same; duplicate colours stay.
    QCOMPARE(optionValue(group('A', "Function") + "/Up"), QStringLiteral("NewSlide"));
    QCOMPARE(optionValue(group('A', "Function") + "/EraserShortPress"), QStringLiteral("Desktop"));
    QCOMPARE(optionValue(group('A', "Function") + "/PenColor"), QStringLiteral("#ABCDEF+#ABCDEF"));
    // A save writes all the rows, not just those the file had. Of the function group only three
    // rows and the colours were stored; afterwards it has one key per row and PenColor as the
    // extra one.
    QCOMPARE(groupLines(group('A', "Switch")).size(), kRows);
    QCOMPARE(groupLines(group('A', "Function")).size(), kRows + 1);
}

// A stored value that is not an item of its list leaves the list without a selection, but the
// value is kept and saved again, so opening and saving the page does not lose it. Four cases: the
// other pen's colour switch, an unknown word, an empty value, and an item that only another list
// has.
void TestPenPages::unknownValuesAreWrittenBack()
{
    ServerWindowWorld world;
    world.writeOption("[TavroAFunction]\nPenShortPress=SwitchcolorB\nUp=Bogus\nDown=\nPenLongPress=Desktop\n");
    TavroWidget page;
    const Pen& pen = page.pen(0);
    for (const char* key : {TavroKey::kPenShortPress, TavroKey::kUp, TavroKey::kDown, TavroKey::kPenLongPress})
        QCOMPARE(pen.lists[size_t(rowOf(key))]->currentIndex(), -1);
    // The slot is called directly, so it does not matter here whether the Save button is enabled.
    page.on_btnSaveA_clicked();
    QCOMPARE(optionValue("TavroAFunction/PenShortPress"), QStringLiteral("SwitchcolorB"));
    QCOMPARE(optionValue("TavroAFunction/Up"), QStringLiteral("Bogus"));
    QCOMPARE(optionValue("TavroAFunction/Down"), QString());
    QCOMPARE(optionValue("TavroAFunction/PenLongPress"), QStringLiteral("Desktop"));
    // Once the user picks an item, that is what is saved.
    pick(pen.lists[size_t(rowOf(TavroKey::kUp))], 2);
    page.on_btnSaveA_clicked();
    QCOMPARE(optionValue("TavroAFunction/Up"), QStringLiteral("Undo"));
    // Only the row that was picked gave up its stored text; the others survive a second save as
    // well.
    QCOMPARE(optionValue("TavroAFunction/PenShortPress"), QStringLiteral("SwitchcolorB"));
}

// `colors` and `addSwatch` describe the row after the colours in `added` have been added, and
// `saved` is what a save then writes. Adding stops being offered at seven colours, but a longer
// stored list is neither cut on loading nor on saving.
void TestPenPages::colorRows_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<QColor>>("added");
    QTest::addColumn<int>("colors");
    QTest::addColumn<bool>("addSwatch");
    QTest::addColumn<QString>("saved");
    QTest::newRow("six offer a seventh") << "#010101+#020202+#030303+#040404+#050505+#060606" << QList<QColor>{}
                                         << 6 << true << "#010101+#020202+#030303+#040404+#050505+#060606";
    QTest::newRow("a seventh ends the offer")
        << "#010101+#020202+#030303+#040404+#050505+#060606" << QList<QColor>{QColor(7, 7, 7)} << 7 << false
        << "#010101+#020202+#030303+#040404+#050505+#060606+#070707";
    QTest::newRow("eight stored shown whole") << "#010101+#020202+#030303+#040404+#050505+#060606+#070707+#080808"
                                              << QList<QColor>{} << 8 << false
                                              << "#010101+#020202+#030303+#040404+#050505+#060606+#070707+#080808";
    // The row is never left without a colour: an empty list becomes a single black one.
    QTest::newRow("empty list") << "" << QList<QColor>{} << 1 << true << "#000000";
    // Split at '+', this has three parts: the colour name "red", an empty part and a lower-case
    // value. The name is understood, the empty part becomes black instead of being dropped, and
    // the save writes all three as upper-case values.
    QTest::newRow("unparsed parts") << "red++#00ff00" << QList<QColor>{} << 3 << true << "#FF0000+#000000+#00FF00";
    QTest::newRow("duplicates") << "#FF0000+#FF0000" << QList<QColor>{QColor(Qt::red)} << 3 << true
                                << "#FF0000+#FF0000+#FF0000";
}

void TestPenPages::colorRows()
{
    QFETCH(QString, stored);
    QFETCH(QList<QColor>, added);
    ServerWindowWorld world;
    // The temporary is destroyed at the end of this statement and writes its change out then, so
    // the page made next finds it.
    QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).setValue("TavroAFunction/PenColor", stored);
    TavroWidget page;
    const Pen& pen = page.pen(0);
    // Has to be in place before the first `addColor`, which asks the chooser for its colour.
    answerColors(pen, std::make_shared<QList<QColor>>(added));
    for (int i = 0; i < added.size(); ++i)
        pen.colors->addColor();
    QTEST(pen.colors->swatches().size(), "colors");
    QTEST(pen.colors->addSwatchInRow(), "addSwatch");
    // The row's own account of the add swatch and what is really visible have to agree.
    QCOMPARE(pen.colors->addSwatch()->isVisibleTo(pen.page), pen.colors->addSwatchInRow());
    page.on_btnSaveA_clicked();
    QTEST(optionValue("TavroAFunction/PenColor"), "saved");
}

void TestPenPages::lastColorUndeletable()
{
    ServerWindowWorld world;
    QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat)
        .setValue("TavroAFunction/PenColor", "#010101+#020202+#030303+#040404+#050505+#060606+#070707+#080808");
    TavroWidget page;
    // Starts from an unmodified page, so that the modified state checked below can only come from
    // the deletion.
    page.setModified(false);
    const Pen& pen = page.pen(0);
    PenColorRow* row = pen.colors;
    // Deleting one of eight brings the add swatch back at the end of the row.
    row->deleteColor(row->swatches().first());
    // Seven colours are left and the add swatch is there, whereas reaching seven by adding takes
    // it away, as `colorRows` shows. Whether it is offered thus depends on the last change and not
    // on the number alone.
    QVERIFY(row->addSwatchInRow());
    QVERIFY(page.isModified());
    QVERIFY(pen.save->isEnabled());
    while (row->swatches().size() > 1)
        row->deleteColor(row->swatches().last());
    // The last colour loses its delete mark, and the direct call that follows shows that
    // `deleteColor` itself also refuses, so the rule does not rest on the mark alone.
    QVERIFY(!row->swatches().first()->showDelete);
    row->deleteColor(row->swatches().first());
    QCOMPARE(row->swatches().size(), 1);
    // An edit recolours, an add makes both deletable again, a cancelled one changes nothing.
    answerColors(pen, std::make_shared<QList<QColor>>(QList<QColor>{QColor(Qt::blue), QColor(Qt::green)}));
    // Two answers for three requests: the edit takes blue, the first add takes green, and the
    // second add finds none left and counts as cancelled. The row ends with two colours.
    row->editColor(row->swatches().first());
    row->addColor();
    row->addColor();
    QCOMPARE(colorsOf(pen), QStringLiteral("#0000FF+#00FF00"));
    QVERIFY(row->swatches().first()->showDelete);
    QVERIFY(row->swatches().last()->showDelete);
    // A stored single colour cannot be deleted either.
    row->setColorList(QStringLiteral("#112233"));
    QVERIFY(!row->swatches().first()->showDelete);
}

// The two pages differ in what the window's Cancel does: the board page reads the file again, the
// camera page keeps what its controls hold.
void TestPenPages::resetAndCancel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cancelReloads");
    QTest::newRow("board") << "board" << true;
    QTest::newRow("camera") << "camera" << false;
}

void TestPenPages::resetAndCancel()
{
    QFETCH(QString, kind);
    QFETCH(bool, cancelReloads);
    ServerWindowWorld world;
    const QString fn = kind == "board" ? "TavroAFunction" : "TavroAForCameraFunction";
    const QString sw = kind == "board" ? "TavroASwitch" : "TavroAForCameraSwitch";
    const QString fnB = kind == "board" ? "TavroBFunction" : "TavroBForCameraFunction";
    // Pen A's hold and colours are stored with values other than the defaults, so that the
    // default, the stored and the kept state can be told apart: Pixel after Reset, Scroll after a
    // reload. Pen B's Texture shows whether Reset reached the wrong pen.
    world.writeOption(("[" + fn + "]\nPenLongPress=Scroll\nPenColor=#FFFFFF\n[" + sw + "]\nPenLongPress=true\n[" + fnB
                       + "]\nPenLongPress=Texture\n")
                          .toLatin1());
    const QStringList file = optionLines();
    const auto page = makePage(kind);
    const int penLong = rowOf(TavroKey::kPenLongPress);
    page->on_btnResetA_clicked();
    // `storedValue` is what a save would write, which can differ from the item shown when the list
    // has no matching one.
    QCOMPARE(page->pen(0).lists[size_t(penLong)]->storedValue(), QStringLiteral("Pixel"));
    QCOMPARE(colorsOf(page->pen(0)), QStringLiteral("#000000+#FF0000+#00FF00+#0000FF"));
    QVERIFY(page->pen(0).save->isEnabled());
    QCOMPARE(page->pen(1).lists[size_t(penLong)]->storedValue(), QStringLiteral("Texture"));
    QVERIFY(!page->pen(1).save->isEnabled());
    // Reset changes the controls only; the file keeps the old values until Save.
    QCOMPARE(optionLines(), file);

    // What the window's Cancel calls: the board page reloads, the camera page keeps its controls.
    if (kind == "board")
        static_cast<TavroWidget*>(page.get())->loadSettings();
    else
        page->revert();
    QCOMPARE(page->pen(0).lists[size_t(penLong)]->storedValue(),
             cancelReloads ? QStringLiteral("Scroll") : QStringLiteral("Pixel"));
    QCOMPARE(colorsOf(page->pen(0)), cancelReloads ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000+#FF0000+#00FF00+#0000FF"));
    QCOMPARE(optionLines(), file);
}

// With no settings stored, saving one pen writes its two groups in full, with defaults for
// whatever was never touched and for lists that are hidden, and nothing for the other pen.
void TestPenPages::cameraFirstSave()
{
    ServerWindowWorld world;
    TavroCameraWidget page;
    // Switching a row on and off again enables Save.
    SwitchControl* up = page.pen(0).switches[size_t(rowOf(TavroKey::kUp))];
    // Up is off by default on the camera page, so both calls are real changes. The row ends as it
    // began and Save is enabled all the same: an edit counts, not the difference from the stored
    // state.
    up->setChecked(true);
    up->setChecked(false);
    QVERIFY(page.pen(0).save->isEnabled());
    page.on_btnSaveA_clicked();
    // The expected lines are in the sorted order of `groupLines`, where '=' comes before letters:
    // "Down=" stands ahead of "DownLongPress=". DownLongPress and UpLongPress are saved with their
    // defaults although their lists show no selection.
    QCOMPARE(groupLines("TavroAForCameraFunction"),
             (QStringList{"TavroAForCameraFunction/Down=Next", "TavroAForCameraFunction/DownLongPress=Next",
                          "TavroAForCameraFunction/EraserLongPress=Pixel",
                          "TavroAForCameraFunction/EraserShortPress=Pixel",
                          "TavroAForCameraFunction/PenColor=#000000+#FF0000+#00FF00+#0000FF",
                          "TavroAForCameraFunction/PenLongPress=Pixel",
                          "TavroAForCameraFunction/PenShortPress=SwitchcolorA", "TavroAForCameraFunction/Up=Previous",
                          "TavroAForCameraFunction/UpLongPress=Previous"}));
    QCOMPARE(groupLines("TavroAForCameraSwitch"),
             (QStringList{"TavroAForCameraSwitch/Down=false", "TavroAForCameraSwitch/DownLongPress=false",
                          "TavroAForCameraSwitch/EraserLongPress=false", "TavroAForCameraSwitch/EraserShortPress=true",
                          "TavroAForCameraSwitch/PenLongPress=false", "TavroAForCameraSwitch/PenShortPress=true",
                          "TavroAForCameraSwitch/Up=false", "TavroAForCameraSwitch/UpLongPress=false"}));
    QVERIFY(groupLines("TavroBForCameraFunction").isEmpty());
    QVERIFY(groupLines("TavroBForCameraSwitch").isEmpty());
}

// Reset on the camera page switches the up row off but leaves the value picked in its list, while
// the pen's click goes back to its default. The pick is hidden, not lost, and returns with the
// switch.
void TestPenPages::cameraResetKeepsUpList()
{
    ServerWindowWorld world;
    TavroCameraWidget page;
    page.setCurrentIndex(1);
    const Pen& pen = page.pen(1);
    PenFunctionList* upList = pen.lists[size_t(rowOf(TavroKey::kUp))];
    // Switched on first because the row is off by default and its list hidden.
    pen.switches[size_t(rowOf(TavroKey::kUp))]->setChecked(true);
    pick(upList, upList->findData(QStringLiteral("Undo")));
    // An item other than the first, which is the pen's own colour switch, so that Reset has
    // something to put back.
    pick(pen.lists[size_t(rowOf(TavroKey::kPenShortPress))], 3);
    page.on_btnResetB_clicked();
    QVERIFY(!pen.switches[size_t(rowOf(TavroKey::kUp))]->isChecked());
    QVERIFY(!upList->isVisibleTo(pen.page));
    QCOMPARE(upList->storedValue(), QStringLiteral("Undo"));
    QCOMPARE(pen.lists[size_t(rowOf(TavroKey::kPenShortPress))]->storedValue(), QStringLiteral("SwitchcolorB"));
    QVERIFY(pen.save->isEnabled());
    pen.switches[size_t(rowOf(TavroKey::kUp))]->setChecked(true);
    QVERIFY(upList->isVisibleTo(pen.page));
    QCOMPARE(upList->currentText(), QStringLiteral("Undo"));
}

void TestPenPages::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("folderInPlace");
    QTest::newRow("read-only file") << false;
    QTest::newRow("folder in its place") << true;
}

void TestPenPages::failedSaveIsReported()
{
    QFETCH(bool, folderInPlace);
    ServerWindowWorld world;
    const QString path = Vorin::Common::OptionIni::path();
    const QString folder = Vorin::Common::OptionIni::folder();
    if (folderInPlace) {
        // Makes a folder under the file's own name, so that no file can be written there, whoever
        // the user is.
        QVERIFY(QDir().mkpath(path));
    } else {
        world.writeOption("[TavroAFunction]\nUp=Undo\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        // The folder is made read-only too, since in a writable folder a file can be replaced by a
        // new one whatever its own permissions say. The execute permission stays, as the file
        // could not be reached without it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Tries out whether the permissions take effect at all. Opening for appending leaves the
        // content as it is.
        if (QFile(path).open(QIODevice::Append)) {
            // `QSKIP` leaves the function at once, so the folder has to be made writable again
            // before it.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("File permissions do not bind this user (the superuser).");
        }
    }
    TavroWidget page;
    page.setModified(true);
    QSignalSpy saved(&page, &TavroPenPage::saved);
    page.on_btnSaveA_clicked();
    // Permissions are restored before the checks, because a failing check returns from the test
    // immediately and would leave a folder whose files cannot be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTRY_COMPARE_WITH_TIMEOUT(world.boxes.texts, QStringList{QStringLiteral("The pen settings could not be saved.")},
                              KtTests::kWaitMs);
    // A failed save does not announce itself as saved, and Save stays enabled so that the user can
    // try again without a new edit.
    QCOMPARE(saved.count(), 0);
    QVERIFY(page.pen(0).save->isEnabled());
    // The old content has to survive the failed save. In the other case there is no file to read.
    if (!folderInPlace)
        QCOMPARE(optionLines(), QStringList{QStringLiteral("TavroAFunction/Up=Undo")});
}

void TestPenPages::scaledAt4k()
{
    // The screen size is set before the page is made; the geometry below is read without showing
    // the page, so it is already laid out for this screen.
    ServerWindowWorld world(QSize(3840, 2160));
    TavroWidget page;
    const Pen& pen = page.pen(0);
    // List and switch of a row share their top and height. The switch spans 640 to 730 and the
    // list starts at 750, so a change of one column's position or width has to be matched in the
    // other.
    QCOMPARE(pen.lists[0]->geometry(), QRect(750, 136, 560, 40));
    QCOMPARE(pen.switches[0]->geometry(), QRect(640, 136, 90, 40));
    QCOMPARE(pen.labels[7]->geometry(), QRect(434, 458, 286, 30));
    QCOMPARE(pen.colors->geometry(), QRect(160, 660, 680, 144));
    QCOMPARE(pen.page->image().size(), QSize(652, 658));
    QCOMPARE(pen.lists[0]->iconSize(), QSize(40, 40));
    // Accepts the rule with or without a space after the colon, since only the scaled number
    // matters.
    QVERIFY(page.styleSheet().contains(QLatin1String("width: 350px")) || page.styleSheet().contains(QLatin1String("width:350px")));
    QVERIFY(page.styleSheet().contains(QLatin1String("padding: 20px")) || page.styleSheet().contains(QLatin1String("padding:20px")));
}

KT_TEST(TestPenPages)
#include "TestPenPages.moc"
