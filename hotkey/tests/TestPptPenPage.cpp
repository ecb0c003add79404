// The presentation pen function page: the lists by version, loading without marking modified,
// Save, Reset and revert, the kept unknown values, the palette and a failed save.

#include "ServerWindowWorld.h"
#include "KtTestRegistry.h"

#include "hotkey/TavroConfig.h"
#include "hotkey/UIBase/QWidgetwithDelete.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/PenColorRow.h"
#include "hotkey/gui/PenFunctionList.h"
#include "hotkey/gui/TavroPptWidget.h"
#include "KetloCommon/OptionIni.h"

#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

constexpr int kPptRows = TavroPptWidget::kRows;

// Finds a row by its settings key, so the tests do not depend on row numbers. An unknown key gives
// -1, which the callers pass on unchecked, so use only keys that the page has.
int pptRowOf(const char* key)
{
    for (int row = 0; row < kPptRows; ++row)
        if (qstrcmp(TavroPptWidget::rowKey(row), key) == 0)
            return row;
    return -1;
}

QString currentItems(const TavroPptWidget& page, int pen)
{
    QStringList values;
    for (int row = 0; row < kPptRows; ++row) {
        const PenFunctionList* list = page.functionList(pen, row);
        // A list with nothing selected is written as "-", which keeps it visible in the joined
        // text and distinct from an item whose data is empty.
        values << (list->currentIndex() < 0 ? QStringLiteral("-") : list->currentData().toString());
    }
    return values.join(QLatin1Char(','));
}

QString pptOptionValue(const QString& key)
{
    // Each call opens the settings file anew. A missing key reads as an empty string, just like an
    // empty value, and the tests use that to show that a key was not written.
    return QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).value(key).toString();
}

QStringList optionKeys()
{
    QStringList keys = QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).allKeys();
    keys.sort();
    return keys;
}

QPushButton* paletteButton(const TavroPptWidget& page, int index)
{
    // The buttons are found by object name, "ColorButton0" and upwards. A renamed button would
    // give null, which the callers use without a check.
    return page.colorPopup()->findChild<QPushButton*>(QStringLiteral("ColorButton%1").arg(index));
}

QList<int> checkedButtons(const TavroPptWidget& page)
{
    QList<int> checked;
    for (int i = 0; i < 20; ++i)
        if (paletteButton(page, i)->isChecked())
            checked << i;
    return checked;
}

} // namespace

class TestPptPenPage : public QObject
{
    Q_OBJECT

private slots:
    void listsByVersion_data();
    void listsByVersion();
    void functionsWithoutEffectMarked();
    void firstStart();
    void saveOnePenAndKeepUnknown();
    void resetRevertAndReload();
    void palette();
    void failedSaveIsReported();
    void scaledByOneFactor();
};

// Version 15 has one more item in the click lists than version 14 (11 against 10), the laser
// pointer. An unknown version, -1, gets the same lists as 14.
void TestPptPenPage::listsByVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("clickItems");
    QTest::addColumn<QString>("laser");
    QTest::newRow("14") << 14 << 10 << "-";
    QTest::newRow("15") << 15 << 11 << "LaserPointer";
    QTest::newRow("none") << -1 << 10 << "-";
}

void TestPptPenPage::listsByVersion()
{
    QFETCH(int, version);
    ServerWindowWorld world;
    world.writeOption("[TavroAForPPTFunction]\nPenShortPress=LaserPointer\n");
    TavroPptWidget page;
    page.setPPTVersion(version);
    for (int pen = 0; pen < 2; ++pen) {
        QTEST(page.functionList(pen, pptRowOf(TavroKey::kEraserShortPress))->count(), "clickItems");
        QTEST(page.functionList(pen, pptRowOf(TavroKey::kPenShortPress))->count(), "clickItems");
        // These three lists have the same length for each version tested, so their counts are
        // fixed here instead of being columns.
        QCOMPARE(page.functionList(pen, pptRowOf(TavroKey::kPenLongPress))->count(), 7);
        QCOMPARE(page.functionList(pen, pptRowOf(TavroKey::kPrevShortPress))->count(), 2);
        QCOMPARE(page.functionList(pen, pptRowOf(TavroKey::kNextLongPress))->count(), 4);
    }
    const PenFunctionList* penClick = page.functionList(0, pptRowOf(TavroKey::kPenShortPress));
    // The file asks for LaserPointer, which the lists for 14 and -1 do not have. Nothing is
    // selected then, rather than some other function being put in its place.
    QTEST(penClick->currentIndex() < 0 ? QStringLiteral("-") : penClick->currentData().toString(), "laser");
    // A value the list cannot show is written back as it was.
    page.setModified(true);
    QTest::mouseClick(page.saveButton(0), Qt::LeftButton);
    QCOMPARE(pptOptionValue("TavroAForPPTFunction/PenShortPress"), QStringLiteral("LaserPointer"));
}

void TestPptPenPage::functionsWithoutEffectMarked()
{
    // Impress has no overview of the slides in its show, nor a laser pointer: their items say so,
    // in every list that offers them, after a change of language too; the others do not.
    ServerWindowWorld world;
    TavroPptWidget page;
    // The laser pointer is offered only from this version among those tested here; with 14 its
    // mark could not be checked.
    page.setPPTVersion(15);
    page.retranslateUI();
    QStringList marked;
    for (int pen = 0; pen < 2; ++pen) {
        for (int row = 0; row < kPptRows; ++row) {
            const PenFunctionList* list = page.functionList(pen, row);
            for (int i = 0; i < list->count(); ++i) {
                const bool note = list->itemText(i).contains(QStringLiteral("no effect"));
                // The note in the text and the tooltip go together: an item has both or neither.
                QCOMPARE(note, !list->itemData(i, Qt::ToolTipRole).toString().isEmpty());
                if (note && !marked.contains(list->itemData(i).toString()))
                    marked << list->itemData(i).toString();
            }
        }
    }
    // Sorted because the order in which the items are met depends on the rows and lists, which is
    // not what is being tested.
    marked.sort();
    QCOMPARE(marked, (QStringList{QStringLiteral("Browse"), QStringLiteral("LaserPointer")}));
}

void TestPptPenPage::firstStart()
{
    ServerWindowWorld world;
    TavroPptWidget page;
    // Nothing is shown before the version is known.
    QCOMPARE(page.functionList(0, 0)->count(), 0);
    // The spy is in place before the version is set, so a save triggered by loading would be
    // counted.
    QSignalSpy saved(&page, &TavroPptWidget::saved);
    page.setPPTVersion(-1);
    for (int pen = 0; pen < 2; ++pen) {
        QCOMPARE(currentItems(page, pen), QStringLiteral("Eraser,Browse,PreviousSlide,ExitSlideShow,NextSlide,"
                                                         "EnterSlideShow,SwitchColor,Eraser"));
        QString switches;
        QString shown;
        for (int row = 0; row < kPptRows; ++row) {
            switches += page.switchOf(pen, row)->isChecked() ? '1' : '0';
            // The page is never shown in this test, so isVisible() would be false for every list.
            // isVisibleTo() the parent tells whether the list itself has been hidden.
            shown += page.functionList(pen, row)->isVisibleTo(page.functionList(pen, row)->parentWidget()) ? '1' : '0';
        }
        // One digit for each row, in the order of the functions above: rows 1 and 7, with Browse
        // and the last Eraser, are off by default. Their lists are hidden as well, so both strings
        // are equal.
        QCOMPARE(switches, QStringLiteral("10111110"));
        QCOMPARE(shown, QStringLiteral("10111110"));
        QCOMPARE(page.colorRow(pen)->colorList(), QStringLiteral("#000000+#FF0000+#00FF00+#0000FF"));
        QVERIFY(page.colorRow(pen)->addSwatchInRow());
        QVERIFY(!page.saveButton(pen)->isEnabled());
    }
    QCOMPARE(page.functionList(0, pptRowOf(TavroKey::kPenShortPress))->currentText(), QStringLiteral("Color switch"));
    // Loading marks nothing modified.
    QVERIFY(!page.isModified());
    QCOMPARE(saved.count(), 0);
    // Showing the defaults must not write them: the settings stay empty until something is saved.
    QVERIFY(optionKeys().isEmpty());
}

void TestPptPenPage::saveOnePenAndKeepUnknown()
{
    ServerWindowWorld world;
    // A stored "true" of a hold row that is not offered keeps it hidden.
    world.writeOption("[TavroBForPPTFunction]\nPenShortPress=Enter\nPenColor=#00FF00\n"
                      "[TavroAForPPTSwitch]\nPenLongPress=true\nNextShortPress=false\n"
                      "[TavroAForPPTFunction]\nNextLongPress=Hand\n");
    TavroPptWidget page;
    page.setPPTVersion(15);
    // The list stays hidden although the file says true for its switch; the row below it is hidden
    // because the file says false.
    QVERIFY(!page.functionList(0, pptRowOf(TavroKey::kPenLongPress))->isVisibleTo(&page));
    QVERIFY(!page.functionList(0, pptRowOf(TavroKey::kNextShortPress))->isVisibleTo(&page));
    page.switchOf(0, pptRowOf(TavroKey::kPrevShortPress))->setChecked(false);
    QVERIFY(page.isModified());
    QVERIFY(page.saveButton(0)->isEnabled());
    QSignalSpy saved(&page, &TavroPptWidget::saved);
    QTest::mouseClick(page.saveButton(0), Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QVERIFY(!page.saveButton(0)->isEnabled());
    // The hidden row's stored "true" survives the save, even though the page does not show that
    // row as on.
    QCOMPARE(pptOptionValue("TavroAForPPTSwitch/PenLongPress"), QStringLiteral("true"));
    QCOMPARE(pptOptionValue("TavroAForPPTSwitch/PrevShortPress"), QStringLiteral("false"));
    // A row that is switched off still has its function written, here the default, since the file
    // had none. The colours are filled in from the defaults in the same way.
    QCOMPARE(pptOptionValue("TavroAForPPTFunction/NextShortPress"), QStringLiteral("NextSlide"));
    QCOMPARE(pptOptionValue("TavroAForPPTFunction/NextLongPress"), QStringLiteral("Hand"));
    QCOMPARE(pptOptionValue("TavroAForPPTFunction/PenColor"), QStringLiteral("#000000+#FF0000+#00FF00+#0000FF"));
    // Pen B's groups are as they were.
    QCOMPARE(pptOptionValue("TavroBForPPTFunction/PenShortPress"), QStringLiteral("Enter"));
    QCOMPARE(pptOptionValue("TavroBForPPTFunction/PenColor"), QStringLiteral("#00FF00"));
    // Pen B had no switch group in the file, and saving pen A must not create one.
    QVERIFY(pptOptionValue("TavroBForPPTSwitch/PenShortPress").isEmpty());
}

void TestPptPenPage::resetRevertAndReload()
{
    ServerWindowWorld world;
    world.writeOption("[TavroAForPPTFunction]\nEraserShortPress=Browse\nPenColor=#FFFFFF\n"
                      "[TavroBForPPTFunction]\nEraserShortPress=Enter\n");
    TavroPptWidget page;
    page.setPPTVersion(14);
    const int eraser = pptRowOf(TavroKey::kEraserShortPress);
    // Reset changes only the page, and only pen A: the file still says Browse below, and pen B
    // keeps Enter. This differs from the first pen tray's Reset, which writes at once.
    page.findChild<QPushButton*>(QStringLiteral("btnResetA"))->click();
    QCOMPARE(page.functionList(0, eraser)->currentData().toString(), QStringLiteral("Eraser"));
    QCOMPARE(page.colorRow(0)->colorList(), QStringLiteral("#000000+#FF0000+#00FF00+#0000FF"));
    QCOMPARE(page.functionList(1, eraser)->currentData().toString(), QStringLiteral("Enter"));
    QVERIFY(page.saveButton(0)->isEnabled());
    QCOMPARE(pptOptionValue("TavroAForPPTFunction/EraserShortPress"), QStringLiteral("Browse"));
    // Revert loads the file again and clears the modified state, so Save is disabled afterwards.
    page.revert();
    QCOMPARE(page.functionList(0, eraser)->currentData().toString(), QStringLiteral("Browse"));
    QCOMPARE(page.colorRow(0)->colorList(), QStringLiteral("#FFFFFF"));
    QVERIFY(!page.saveButton(0)->isEnabled());
    QVERIFY(!page.isModified());
    // Coming back to the page discards what was not saved, and leaves the Save button alone.
    page.functionList(0, eraser)->setCurrentIndex(0);
    QVERIFY(page.saveButton(0)->isEnabled());
    page.setPPTVersion(14);
    QCOMPARE(page.functionList(0, eraser)->currentData().toString(), QStringLiteral("Browse"));
    QVERIFY(page.saveButton(0)->isEnabled());
}

void TestPptPenPage::palette()
{
    ServerWindowWorld world;
    world.writeOption("[TavroAForPPTFunction]\nPenColor=#FF0000+#FFFFFF\n");
    TavroPptWidget page;
    page.setPPTVersion(15);
    page.resize(900, 500);
    // Placed 400 pixels down the screen, so that the palette has room above the swatch.
    page.move(100, 400);
    page.show();
    PenColorRow* row = page.colorRow(0);
    QWidgetwithDelete* red = row->swatches().first();
    row->editColor(red);
    QVERIFY(page.colorPopup()->isVisible());
    // Opening the palette checks the button of the swatch's present colour; button 1 is #FF0000.
    QCOMPARE(checkedButtons(page), QList<int>{1});
    const QPoint anchor = red->mapToGlobal(QPoint(0, 0));
    // Above the swatch, its left edge at the swatch's (the window system may shift it by its frame).
    QVERIFY(qAbs(page.colorPopup()->x() - anchor.x()) <= 2);
    QVERIFY(page.colorPopup()->geometry().bottom() <= anchor.y() + 2);
    // At least 50 pixels higher than the swatch, which rules out a palette of almost no height
    // squeezed in above it.
    QVERIFY(page.colorPopup()->y() < anchor.y() - 50);
    // A pick recolours the swatch and marks the page modified.
    paletteButton(page, 7)->click();
    QVERIFY(!page.colorPopup()->isVisible());
    // Button 7 is RGB 0, 112, 192, which in hex is the #0070C0 expected in the list below.
    QCOMPARE(red->color, QColor(0, 112, 192));
    QVERIFY(page.isModified());
    // White and the add swatch check nothing; a pick from the add swatch appends.
    row->editColor(row->swatches().last());
    QVERIFY(checkedButtons(page).isEmpty());
    page.colorPopup()->hide();
    row->addColor();
    QVERIFY(checkedButtons(page).isEmpty());
    paletteButton(page, 10)->click();
    // The first pick replaced red in place, while the one from the add swatch went to the end. The
    // existing swatch object is kept when recoloured, so the pointer held in red stays usable
    // below.
    QCOMPARE(row->colorList(), QStringLiteral("#0070C0+#FFFFFF+#000000"));

    // At the top of the screen it opens below the swatch, at the right edge inside it.
    page.move(1920 - 200, -380);
    // Waits for the move to take effect and checks the starting condition: the swatch is on the
    // screen, but has less space above it than the palette is high.
    QTRY_VERIFY_WITH_TIMEOUT(red->mapToGlobal(QPoint(0, 0)).y() >= 0
                                 && red->mapToGlobal(QPoint(0, 0)).y() < page.colorPopup()->sizeHint().height(),
                             10000);
    row->editColor(red);
    const QPoint top = red->mapToGlobal(QPoint(0, 0));
    QVERIFY(qAbs(page.colorPopup()->y() - (top.y() + red->height())) <= 2);
    // Confirms that the palette would run past the right edge if it began at the swatch's left.
    // Without this the next check could pass with no shift having taken place.
    QVERIFY(top.x() + page.colorPopup()->sizeHint().width() > 1920);
    QVERIFY(page.colorPopup()->geometry().right() <= 1920 + 2);
    page.colorPopup()->hide();
}

void TestPptPenPage::failedSaveIsReported()
{
    ServerWindowWorld world;
    // A folder at the path of the settings file makes the write fail.
    QVERIFY(QDir().mkpath(Vorin::Common::OptionIni::path()));
    TavroPptWidget page;
    page.setPPTVersion(14);
    page.setModified(true);
    QSignalSpy saved(&page, &TavroPptWidget::saved);
    QTest::mouseClick(page.saveButton(0), Qt::LeftButton);
    // Compared directly, without waiting: the message has to be there by the time the click
    // returns.
    QCOMPARE(world.boxes.texts, QStringList{QStringLiteral("The pen settings could not be saved.")});
    // A failed save must not announce itself as saved, and Save stays enabled so that it can be
    // tried again.
    QCOMPARE(saved.count(), 0);
    QVERIFY(page.saveButton(0)->isEnabled());
}

void TestPptPenPage::scaledByOneFactor()
{
    // 3840 x 1600 is wider than 16:9: F = 2 from the width alone, on both axes.
    ServerWindowWorld world(QSize(3840, 1600));
    TavroPptWidget page;
    // Halved, this is 370, 88 with a size of 280 x 20, the place on a 1920-wide screen. The height
    // alone would give 1600 / 1080, about 1.48, and using it on the vertical axis would put the
    // list at y = 130 instead of 176.
    QCOMPARE(page.functionList(0, pptRowOf(TavroKey::kEraserShortPress))->geometry(), QRect(740, 176, 560, 40));
    QCOMPARE(page.switchOf(0, pptRowOf(TavroKey::kPenShortPress))->geometry(), QRect(640, 420, 88, 40));
    QCOMPARE(page.colorRow(1)->geometry(), QRect(160, 660, 680, 144));
}

KT_TEST(TestPptPenPage)
#include "TestPptPenPage.moc"
