// The translation side: the three lookups with translation off and on, the workbooks' sheets and
// columns in the window, the table made of the two columns shown, and a generation through it.
#include "IndexGenFixture.h"
#include "KtTestRegistry.h"
#include "TranslationWorkbooks.h"

#include "IndexGenConstants.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include <memory>
#include <QtTest>

using namespace IndexGen;

namespace {

QStringList columnTexts(const QTableWidget* table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
    return texts;
}

// Lookups run with the table given while the guard lives.
struct TranslationOn
{
    explicit TranslationOn(const QMap<QString, QString>& table)
    {
        MainWindow::translationTable = table;
        MainWindow::translationEnabled = true;
    }
    ~TranslationOn()
    {
        MainWindow::translationEnabled = false;
        MainWindow::translationTable.clear();
    }
};

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void workbookSheetsAndColumns_data();
    void workbookSheetsAndColumns();
    void brokenOrMissingWorkbook();
    void generationThroughTheTable();
};

void TestTranslation::lookups_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("off: name") << "name" << false << "Apple" << "Apple";
    QTest::newRow("off: title") << "title" << false << "Apple (red)" << "Apple (red)";
    QTest::newRow("off: keys") << "keys" << false << "Image, Animals" << "Image, Animals";
    QTest::newRow("name") << "name" << true << "Apple" << "Pomme";
    QTest::newRow("name not in the table") << "name" << true << "Pear" << "Pear";
    QTest::newRow("name of blanks") << "name" << true << "   " << "Leer";
    QTest::newRow("name is exact") << "name" << true << "apple" << "apple";
    QTest::newRow("title loses the blank") << "title" << true << "Apple (red)" << "Pomme(red)";
    QTest::newRow("title with a dash") << "title" << true << "Clock-2" << "Horloge-2";
    QTest::newRow("title at the last bracket") << "title" << true << "Map [world] (large)" << "Carte du monde(large)";
    QTest::newRow("title without bracket") << "title" << true << "Clock" << "Horloge";
    QTest::newRow("keys") << "keys" << true << "Image, Animals" << "Bild,Tiere";
    QTest::newRow("one key, trimmed") << "keys" << true << " Image " << "Bild";
    QTest::newRow("empty keys") << "keys" << true << "" << "";
    QTest::newRow("empty parts kept") << "keys" << true << "Image,,Zoo" << "Bild,,Zoo";
}

void TestTranslation::lookups()
{
    QFETCH(QString, function);
    QFETCH(bool, enabled);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QMap<QString, QString> table{{"Apple", "Pomme"},          {"Clock", "Horloge"}, {"Map [world]", "Carte du monde"},
                                       {"Image", "Bild"},           {"Animals", "Tiere"}, {"   ", "Leer"}};
    std::unique_ptr<TranslationOn> on;
    if (enabled)
        on = std::make_unique<TranslationOn>(table);
    else
        MainWindow::translationTable = table;  // present, but not used
    const QString result = function == "name" ? MainWindow::translate(input)
        : function == "title"                 ? MainWindow::translateTitle(input)
                                              : MainWindow::translateKeys(input);
    MainWindow::translationTable.clear();
    QCOMPARE(result, expected);
}

void TestTranslation::workbookSheetsAndColumns_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "words.xlsx";
    QTest::newRow("xls") << "words.xls";
}

// The second sheet's table starts at C3: its two columns load whole, from their first row.
void TestTranslation::workbookSheetsAndColumns()
{
    QFETCH(QString, file);
    IndexGenWorld world;
    const QString workbook = world.path(file);
    QVERIFY(writeTranslationWorkbook(workbook));
    const QByteArray before = fileBytes(workbook);
    AnsweredWindow window;
    window.workbooks << workbook;
    window.onBrowseTrans();
    QCOMPARE(window.translationFileLine()->text(), workbook);
    QVERIFY(window.sheetChooser()->isEnabled());
    QCOMPARE(window.sheetChooser()->count(), 2);
    QCOMPARE(window.sheetChooser()->itemText(0), QString("Notes"));
    QCOMPARE(window.sheetChooser()->itemText(1), QString("Words"));
    QCOMPARE(window.sheetChooser()->itemData(1).toInt(), 2);
    // The first sheet is loaded at once: one column.
    QCOMPARE(window.keysChooser()->count(), 1);
    QCOMPARE(columnTexts(window.keysTable()), QStringList{"nothing here"});

    window.sheetChooser()->setCurrentIndex(1);
    QCOMPARE(window.columns().size(), 2);
    QCOMPARE(window.keysChooser()->count(), 2);
    QCOMPARE(window.keysChooser()->itemText(1), QString("2"));
    QVERIFY(window.keysChooser()->isEnabled());
    const QStringList names{"Animals", "Image", "Apple", "Clock", "Apple"};
    QCOMPARE(columnTexts(window.keysTable()), names);
    QCOMPARE(columnTexts(window.valuesTable()), names);
    window.valuesChooser()->setCurrentIndex(1);
    // Cell values are trimmed: the blank translation is an empty one.
    QCOMPARE(columnTexts(window.valuesTable()), (QStringList{"Tiere", "Bilder", "Apfel", "", "Apfel rot"}));
    QCOMPARE(columnTexts(window.keysTable()), names);
    QVERIFY(window.statusBar()->currentMessage().isEmpty());

    // Closing reads nothing more and writes nothing into the workbook.
    window.show();
    QVERIFY(window.close());
    QCOMPARE(fileBytes(workbook), before);
}

void TestTranslation::brokenOrMissingWorkbook()
{
    IndexGenWorld world;
    const QString good = world.path("words.xlsx");
    QVERIFY(writeTranslationWorkbook(good));
    const QString broken = world.path("broken.xlsx");
    makeFile(broken, "Apple;Apfel\n");
    AnsweredWindow window;

    // A workbook the reader cannot read: no sheets, the chooser off, the reason in the status bar.
    window.workbooks << broken;
    window.onBrowseTrans();
    QVERIFY(!window.sheetChooser()->isEnabled());
    QCOMPARE(window.statusBar()->currentMessage(),
             QString("Could not read the workbook 'broken.xlsx': it is not an Excel workbook (.xlsx)."));
    QVERIFY(window.messages.isEmpty());

    // A good one after it lists its sheets; a missing one then says so and leaves the good one
    // open, whose sheets are listed again.
    window.workbooks << good << world.path("gone.xlsx");
    window.onBrowseTrans();
    QVERIFY(window.sheetChooser()->isEnabled());
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    window.sheetChooser()->setCurrentIndex(1);
    window.onBrowseTrans();
    QCOMPARE(window.messages, QStringList{QString::fromUtf8(IndexGen::kErrorTitle) + '|'
                                          + QString::fromUtf8(IndexGen::kCannotOpenWorkbook)});
    QCOMPARE(window.translationFileLine()->text(), world.path("gone.xlsx"));
    QCOMPARE(window.sheetChooser()->count(), 2);
    QCOMPARE(window.sheetChooser()->currentIndex(), 0);
    QCOMPARE(columnTexts(window.keysTable()), QStringList{"nothing here"});
}

// The table of the two columns shown: a blank translation is skipped, the later of two rows of
// one key wins; names, titles and keywords are translated, ids, types and paths not.
void TestTranslation::generationThroughTheTable()
{
    IndexGenWorld world;
    makePicture(world.library() + "/Image/Animals/Apple (green).png");
    makePicture(world.library() + "/Image/Animals/Clock-2.png");
    AnsweredWindow window;
    chooseTranslationColumns(world, window);
    QVERIFY(window.generateTranslatedButton()->isEnabled());
    window.generateTranslatedButton()->click();
    QCOMPARE(window.messages, QStringList{world.doneMessage(2)});

    QCOMPARE(MainWindow::translationTable,
             (QMap<QString, QString>{{"Animals", "Tiere"}, {"Image", "Bilder"}, {"Apple", "Apfel rot"}}));
    QVERIFY(!MainWindow::translationEnabled);
    QCOMPARE(MainWindow::translate("Apple"), QString("Apple"));

    QCOMPARE(writtenCategories(world.categories().documentElement()),
             (QStringList{"1|Bilder|Type_Image", "  1_1|Tiere|Type_Image"}));
    QCOMPARE(world.categories().documentElement().firstChildElement().attribute("Description"), QString("Bilder"));
    const QList<WrittenResource> resources = writtenResources(world.resources());
    QCOMPARE(resources.size(), 2);
    QCOMPARE(resources[0].texts, (QStringList{"Apfel rot(green)", "Image/Animals/Apple (green).png",
                                              "Image/Animals/Thumbnail/Apple (green).png", "Bilder,Tiere"}));
    QCOMPARE(resources[0].type, QString("Image"));
    QCOMPARE(resources[1].text("Title"), QString("Clock-2"));  // its translation was blank
}

KT_TEST(TestTranslation)
#include "TestTranslation.moc"
