// The settings dialog: what it reads and writes, its language lists, its palettes, and where OK's
// signals arrive in a started main window.
#include "ktoptionswidget/tests/OptionsWorld.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "core/SettingsFiles.h"
#include "ktoptionswidget/KtSelectColorWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "pen/DrawingStateMgr.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// In the order of the ConfigKey values 0 to 7. The first-start test pairs this list by index with
// its list of defaults, so both must keep the same order.
const QStringList kEightKeys{"Language/SelectLanguage", "ToolBar/ToolBar",       "HWRRecognize/HWLanguage",
                             "HWRRecognize/HWFontSize", "HWRRecognize/HWTime",   "ExPort/DragPixSize",
                             "Colors/DrawingColor",     "Colors/FillColor"};

QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Ids are kept as item data, apart from the visible names. An item without data gives an empty
// string, which makes the comparison with the expected ids fail.
QStringList comboIds(const QComboBox* combo)
{
    QStringList ids;
    for (int i = 0; i < combo->count(); ++i)
        ids << combo->itemData(i).toString();
    return ids;
}

// A left press somewhere in the program, as the application object passes it on.
void pressAt(FakeApplication& app, const QPoint& global)
{
    // Only the global position is filled in, because the palettes lie in windows of their own and
    // a local position would depend on the receiver.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The event lives on the stack, so a slot has to be done with it when the emit returns, as it
    // is with a direct connection.
    emit app.mousepress_signal(&press);
}

QPoint globalCentre(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Returns indexes in grid order. Comparing the whole list catches a second mark as well as a
// missing one.
QList<int> markedSwatches(const QList<KtSvgToolButton*>& buttons)
{
    QList<int> marked;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isSelectedState())
            marked << i;
    return marked;
}

} // namespace

// Most tests use OptionsWorld with the dialog alone and look at the controls, the settings map and
// the file. MainWindowWorld is used where the effect of OK has to be seen in other widgets. Input
// files are written before the dialog is built, since it reads them in its constructor.
class TestOptionsWidget : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesTheDefaults();
    void okWritesItsKeys();
    void tipsFromTheToolbar();
    void storedValues_data();
    void storedValues();
    void languageLists_data();
    void languageLists();
    void handwritingFollowsTheLanguage_data();
    void handwritingFollowsTheLanguage();
    void paletteChoiceCancelAndOk();
    void pressesWhileAPaletteIsOpen_data();
    void pressesWhileAPaletteIsOpen();
    void draggingHidesThePalettes();
    void okSignalsReachTheWindow();
    void noFillIsNotWritten();
    void okTellsTheDeviceServer();
    void damagedOptionIniIsKept();
};

// Without Advance.ini the constructor alone has to write the defaults; no OK is pressed here. The
// file, the settings map, the controls and the marks in the palettes must then agree.
void TestOptionsWidget::firstStartWritesTheDefaults()
{
    OptionsWorld w;
    QVERIFY(!QFileInfo::exists(OptionsWorld::advancePath()));
    KtOptionsWidget* options = w.create();

    QSettings file(OptionsWorld::advancePath(), QSettings::IniFormat);
    // The count rules out any key beside the eight; the loop below then checks each value.
    QCOMPARE(file.allKeys().size(), kEightKeys.size());
    // The file holds the two colours as QColor values, while the settings map holds their names,
    // such as #000000.
    const QList<QVariant> values{"1033", "1", "1033", "36", "2", "50%", QColor(0, 0, 0), QColor(255, 255, 255)};
    for (int i = 0; i < kEightKeys.size(); ++i)
        QCOMPARE(file.value(kEightKeys.at(i)), values.at(i));
    const QMap<int, QString> configs = options->getConfigs();
    QCOMPARE(configs.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(configs.value(KtOptionsWidget::SelectLanguage), QStringLiteral("1033"));
    QCOMPARE(configs.value(KtOptionsWidget::DrawingColor), QStringLiteral("#000000"));
    QCOMPARE(configs.value(KtOptionsWidget::FillColor), QStringLiteral("#ffffff"));
    QCOMPARE(options->fontSizeCombo()->currentText(), QStringLiteral("36"));
    QCOMPARE(options->timeCombo()->currentText(), QStringLiteral("2"));
    QCOMPARE(options->dragSizeCombo()->currentText(), QStringLiteral("50%"));
    QCOMPARE(options->languageCombo()->currentText(), QStringLiteral("English"));
    QCOMPARE(options->handwritingCombo()->currentText(), QStringLiteral("English"));
    QVERIFY(options->tipsCheckBox()->isChecked());
    QCOMPARE(options->drawingColorButton()->iconColor(), QStringLiteral("#000000"));
    // The palettes start hidden with the current colours marked (black and white are the 7th and 8th).
    QVERIFY(!options->drawingPalette()->isVisible());
    QCOMPARE(markedSwatches(options->drawingPalette()->buttons()), QList<int>{6});
    QCOMPARE(markedSwatches(options->fillPalette()->buttons()), QList<int>{7});

    // The install language of Language.ini is the default of both languages.
    OptionsWorld german;
    // Written after the second world exists, so that it lands in that world's folder, and before
    // create(), which reads it. It holds no lists, so the built-in names apply and 1031 is shown
    // as Deutsch.
    OptionsWorld::writeLanguageIni("[Language]\nSelectLanguage=1031\n");
    german.create();
    QCOMPARE(OptionsWorld::stored("Language/SelectLanguage").toString(), QStringLiteral("1031"));
    QCOMPARE(OptionsWorld::stored("HWRRecognize/HWLanguage").toString(), QStringLiteral("1031"));
    QCOMPARE(german.options->languageCombo()->currentText(), QStringLiteral("Deutsch"));
}

// Changes each setting except the interface language, presses OK once and follows the values into
// the file, the settings map, the signals and the drawing records. The key for the interface
// language is left out of the file on purpose, so that writing it would show.
void TestOptionsWidget::okWritesItsKeys()
{
    const QByteArray ini("[ToolBar]\nToolBar=1\n[HWRRecognize]\nHWLanguage=1033\nHWFontSize=36\nHWTime=2\n");
    OptionsWorld w(&ini);
    CountingOptions* options = w.create();
    // The spies are attached before the controls change and read after OK, so a count of one also
    // means that changing the check box alone emitted nothing.
    QSignalSpy tips(options, &KtOptionsWidget::on_changetooltip_signal);
    QSignalSpy configs(options, &KtOptionsWidget::on_changeConfigs_signal);
    QSignalSpy pens(options, &KtOptionsWidget::on_changePensColor_signal);
    QSignalSpy fill(options, &KtOptionsWidget::on_changeFillColor_signal);
    options->tipsCheckBox()->setChecked(false);
    options->fontSizeCombo()->setCurrentText(QStringLiteral("72"));
    options->timeCombo()->setCurrentText(QStringLiteral("3.5"));
    options->dragSizeCombo()->setCurrentText(QStringLiteral("90%"));
    // Choosing the handwriting language leaves the interface language alone; the link between the
    // two combos runs in the other direction only.
    chooseLanguage(options->handwritingCombo(), QStringLiteral("1045"));
    options->drawingPalette()->buttons().at(0)->click();   // red
    options->fillPalette()->buttons().at(2)->click();      // (0, 170, 255)

    options->okButton()->click();

    // All values but the colours are texts exactly as the combos show them, so 90% keeps its
    // percent sign and 3.5 is not stored as a number.
    const QMap<QString, QVariant> written{
        {"ToolBar/ToolBar", "0"},        {"HWRRecognize/HWFontSize", "72"},         {"HWRRecognize/HWTime", "3.5"},
        {"ExPort/DragPixSize", "90%"},   {"HWRRecognize/HWLanguage", "1045"},       {"Colors/DrawingColor", QColor(255, 0, 0)},
        {"Colors/FillColor", QColor(0, 170, 255)},
    };
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        QCOMPARE(OptionsWorld::stored(it.key()), it.value());
    QCOMPARE(options->getConfigs().value(KtOptionsWidget::ToolBarTips), QStringLiteral("0"));
    QCOMPARE(options->getConfigs().value(KtOptionsWidget::HWFontSize), QStringLiteral("72"));
    QCOMPARE(options->getConfigs().value(KtOptionsWidget::HWTime), QStringLiteral("3.5"));
    QCOMPARE(options->getConfigs().value(KtOptionsWidget::DragPixSize), QStringLiteral("90%"));
    QCOMPARE(options->getConfigs().value(KtOptionsWidget::HWLanguage), QStringLiteral("1045"));
    // No language change: neither the language nor a restart.
    QVERIFY(!OptionsWorld::stored("Language/SelectLanguage").isValid());
    QCOMPARE(options->quits, 0);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.first().first().toBool(), false);
    QCOMPARE(configs.count(), 1);
    QCOMPARE(pens.first().first().value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(fill.first().first().value<QColor>(), QColor(0, 170, 255));
    // The pens of both records take the colour; desktop mode starts with the pen.
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(255, 0, 0));
    // The drawing records are shared by the whole program and outlive the dialog. The destructor
    // of OptionsWorld puts them back, so the red pen does not reach the next test.
    QCOMPARE(DrawingStateMgr::instance()->desktop().pen.color(), QColor(255, 0, 0));
    QCOMPARE(DrawingStateMgr::instance()->normal().recognitionPen.color(), QColor(255, 0, 0));
    QCOMPARE(DrawingStateMgr::instance()->desktop().currentTool, int(DrawingTool::Pens));
    QCOMPARE(DrawingStateMgr::instance()->desktop().penType, int(PenType::Pencil));
}

// The way opposite to OK: the toolbar has switched already and the dialog only follows. The box,
// the settings map and the file change without OK.
void TestOptionsWidget::tipsFromTheToolbar()
{
    const QByteArray ini("[ToolBar]\nToolBar=1\n");
    OptionsWorld w(&ini);
    KtOptionsWidget* options = w.create();
    QSignalSpy tips(options, &KtOptionsWidget::on_changetooltip_signal);
    options->on_changetoolbartext_slot(false);
    QVERIFY(!options->tipsCheckBox()->isChecked());
    QCOMPARE(options->getConfigs().value(KtOptionsWidget::ToolBarTips), QStringLiteral("0"));
    w.advance->sync();
    QCOMPARE(OptionsWorld::stored("ToolBar/ToolBar").toString(), QStringLiteral("0"));
    // Nothing is emitted back, since the toolbar is where the change came from.
    QCOMPARE(tips.count(), 0);
}

void TestOptionsWidget::storedValues_data()
{
    // What a stored value shows and what the next OK writes back; a value the dialog cannot show
    // gives the key's default and a log line naming key and value.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("control");   // "time", "size", "drag", "tips", "drawing", "fill", "language", "handwriting"
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("log");       // empty: none

    QTest::newRow("time 1.5") << QByteArray("[HWRRecognize]\nHWTime=1.5\n") << "time" << "1.5"
                              << "HWRRecognize/HWTime" << QVariant("1.5") << "";
    // The stored text is compared with the choices as text, so 2.0 does not match the choice 2
    // although the numbers are equal. The default happens to be that same 2, and the log line
    // shows that it was a replacement.
    QTest::newRow("time 2.0 is no choice") << QByteArray("[HWRRecognize]\nHWTime=2.0\n") << "time" << "2"
                                           << "HWRRecognize/HWTime" << QVariant("2") << "HWRRecognize/HWTime.*2\\.0";
    QTest::newRow("font size 99") << QByteArray("[HWRRecognize]\nHWFontSize=99\n") << "size" << "36"
                                  << "HWRRecognize/HWFontSize" << QVariant("36") << "HWRRecognize/HWFontSize.*99";
    // The choices carry a percent sign, so a bare 20 matches none of them and 50% takes its place.
    QTest::newRow("drag size 20") << QByteArray("[ExPort]\nDragPixSize=20\n") << "drag" << "50%"
                                  << "ExPort/DragPixSize" << QVariant("50%") << "ExPort/DragPixSize.*20";
    QTest::newRow("tips 0") << QByteArray("[ToolBar]\nToolBar=0\n") << "tips" << "0" << "ToolBar/ToolBar"
                            << QVariant("0") << "";
    // A text that is no number counts as 0 and leaves the box unchecked. Unlike the other unusable
    // values this one is not logged.
    QTest::newRow("tips no number") << QByteArray("[ToolBar]\nToolBar=yes\n") << "tips" << "0" << "ToolBar/ToolBar"
                                    << QVariant("0") << "";
    // A colour written by hand as a name is accepted, and the next OK stores it again as a QColor.
    QTest::newRow("drawing colour by name") << QByteArray("[Colors]\nDrawingColor=#00ff7f\n") << "drawing" << "#00ff7f"
                                            << "Colors/DrawingColor" << QVariant(QColor(0, 255, 127)) << "";
    QTest::newRow("drawing colour no colour") << QByteArray("[Colors]\nDrawingColor=chalk\n") << "drawing" << "#000000"
                                              << "Colors/DrawingColor" << QVariant(QColor(0, 0, 0))
                                              << "Colors/DrawingColor.*chalk";
    QTest::newRow("fill colour no colour") << QByteArray("[Colors]\nFillColor=chalk\n") << "fill" << "#ffffff"
                                           << "Colors/FillColor" << QVariant(QColor(255, 255, 255))
                                           << "Colors/FillColor.*chalk";
    // An unknown interface language shows the install language, also in the map, so OK asks nothing.
    QTest::newRow("language unknown") << QByteArray("[Language]\nSelectLanguage=9999\n") << "language" << "1033"
                                      << "Language/SelectLanguage" << QVariant("9999")
                                      << "Language/SelectLanguage.*9999";
    // Here OK writes the replacement 1033 back. The row above differs: the interface language is
    // written only when it changes, so its unknown 9999 stays in the file.
    QTest::newRow("handwriting unknown") << QByteArray("[HWRRecognize]\nHWLanguage=9999\n") << "handwriting"
                                         << "1033" << "HWRRecognize/HWLanguage" << QVariant("1033")
                                         << "HWRRecognize/HWLanguage.*9999";
}

// Takes each row through one round: build the dialog, compare the control, press OK, compare the
// file. Nothing is changed in between, so the value written is the one the dialog settled on while
// reading.
void TestOptionsWidget::storedValues()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, key);
    QFETCH(QVariant, written);
    QFETCH(QString, log);
    OptionsWorld w(&ini);
    // Has to come before create(), because the warning is logged while the constructor reads the
    // file. An announced message that never arrives makes the test fail, so this also checks that
    // the warning is given.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    KtOptionsWidget* options = w.create();
    // Reads every control under its short name, and the row picks one. The check box gives 1 or 0
    // as text, which fits the form of the stored value.
    const QMap<QString, QString> controls{
        {"time", options->timeCombo()->currentText()},
        {"size", options->fontSizeCombo()->currentText()},
        {"drag", options->dragSizeCombo()->currentText()},
        {"tips", QString::number(options->tipsCheckBox()->isChecked())},
        {"drawing", options->drawingColorButton()->iconColor()},
        {"fill", options->fillColorButton()->iconColor()},
        {"language", options->languageCombo()->currentData().toString()},
        {"handwriting", options->handwritingCombo()->currentData().toString()},
    };
    QCOMPARE(controls.value(control), shown);
    if (control == QLatin1String("language"))
        QCOMPARE(options->getConfigs().value(KtOptionsWidget::SelectLanguage), shown);
    // The button's icon and the colour that OK will hand to the pens are kept apart, so both are
    // compared.
    if (control == QLatin1String("drawing"))
        QCOMPARE(options->getDrawingColor().name(), shown);

    // Keeps an answer ready, so that an unexpected restart question is recorded and fails the
    // check below instead of waiting for a person.
    MessageBoxAnswers answers({QMessageBox::No});
    options->okButton()->click();
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(OptionsWorld::stored(key), written);
}

void TestOptionsWidget::languageLists_data()
{
    QTest::addColumn<QByteArray>("languageIni");   // "none": no file
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("handwritingIds");
    const QStringList builtInIds{"1033", "2052", "1045", "1025", "1031", "1034"};
    const QStringList builtInNames{"English", "中文", "Polski", "لالعربية", "Deutsch", "español"};
    QTest::newRow("no file: the built-in table") << QByteArray("none") << builtInNames << builtInIds << builtInIds;
    QTest::newRow("file without the lists: the same") << QByteArray("[Language]\nSelectLanguage=1033\n")
                                                      << builtInNames << builtInIds << builtInIds;
    // Quoted, each value reaches the reader as one text and is split at the commas. The next row
    // gives the same lists unquoted, where QSettings has split them already; both must end in the
    // same combos.
    QTest::newRow("quoted") << QByteArray("LKey=\"1033,1031\"\nLValue=\"English,Deutsch\"\nHWRKey=\"1031\"\nHWRValue=\"Deutsch\"\n")
                            << QStringList{"English", "Deutsch"} << QStringList{"1033", "1031"} << QStringList{"1031"};
    QTest::newRow("unquoted") << QByteArray("LKey=1033,1031\nLValue=English,Deutsch\nHWRKey=1031\nHWRValue=Deutsch\n")
                              << QStringList{"English", "Deutsch"} << QStringList{"1033", "1031"} << QStringList{"1031"};
    // Only the interface lists are given, so the handwriting list falls back to the six built-in
    // ids.
    QTest::newRow("UTF-8 names") << QByteArray("LKey=2052,1034\nLValue=中文,español\n")
                                 << QStringList{"中文", "español"} << QStringList{"2052", "1034"} << builtInIds;
    // Three ids meet two names, so size() is min(3, 2) = 2 and 1045, which has no name, is not
    // offered.
    QTest::newRow("unequal: only the positions of both") << QByteArray("LKey=1033,1031,1045\nLValue=English,Deutsch\n")
                                                         << QStringList{"English", "Deutsch"}
                                                         << QStringList{"1033", "1031"} << builtInIds;
}

void TestOptionsWidget::languageLists()
{
    QFETCH(QByteArray, languageIni);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, handwritingIds);
    // The handwriting language 1031 is in the handwriting list of every row, so a stored value
    // that has to be replaced plays no part in that combo.
    const QByteArray ini("[Language]\nSelectLanguage=1033\n[HWRRecognize]\nHWLanguage=1031\n");
    OptionsWorld w(&ini);
    // The word none stands for a missing file, which takes a different path in
    // LanguageTable::read() from a file without the lists.
    if (languageIni != "none")
        OptionsWorld::writeLanguageIni(languageIni);
    KtOptionsWidget* options = w.create();
    QCOMPARE(comboTexts(options->languageCombo()), names);
    QCOMPARE(comboIds(options->languageCombo()), ids);
    QCOMPARE(comboIds(options->handwritingCombo()), handwritingIds);
}

// The rows go through the three outcomes in order: the name is found, only the id is found,
// neither is found.
void TestOptionsWidget::handwritingFollowsTheLanguage_data()
{
    QTest::addColumn<QByteArray>("languageIni");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("handwriting");
    // An empty text means that no Language.ini is written, so both combos hold the built-in names
    // and Deutsch is found by name.
    QTest::newRow("by name") << QByteArray() << "1031" << "1031";
    // The lists name German apart: the same id, not an empty combo.
    QTest::newRow("names apart: the same id")
        << QByteArray("LKey=1033,1031\nLValue=English,Deutsch\nHWRKey=1033,1031\nHWRValue=English,German\n") << "1031"
        << "1031";
    // Neither name nor id: the handwriting language stays.
    QTest::newRow("not offered: kept") << QByteArray("LKey=1033,1031\nLValue=English,Deutsch\nHWRKey=1033\nHWRValue=English\n")
                                       << "1031" << "1033";
}

// Chooses an interface language as a user would, by changing the combo, and looks at the
// handwriting combo without pressing OK. In the second row Deutsch is missing from the names
// English and German, and the id 1031 still leads to the second entry.
void TestOptionsWidget::handwritingFollowsTheLanguage()
{
    QFETCH(QByteArray, languageIni);
    QFETCH(QString, chosen);
    QFETCH(QString, handwriting);
    const QByteArray ini("[Language]\nSelectLanguage=1033\n[HWRRecognize]\nHWLanguage=1033\n");
    OptionsWorld w(&ini);
    if (!languageIni.isEmpty())
        OptionsWorld::writeLanguageIni(languageIni);
    KtOptionsWidget* options = w.create();
    // Fixes the starting point, so that 1031 afterwards can only come from the choice.
    QCOMPARE(options->handwritingCombo()->currentData().toString(), QStringLiteral("1033"));
    chooseLanguage(options->languageCombo(), chosen);
    QCOMPARE(options->handwritingCombo()->currentData().toString(), handwriting);
}

// Follows one palette choice through its stages: taken into the dialog at once, kept over Cancel,
// stored by OK.
void TestOptionsWidget::paletteChoiceCancelAndOk()
{
    // An empty Advance.ini is still an existing file, so this is not a first start and no defaults
    // are written. That is why a missing colour key proves below that nothing has been stored yet.
    const QByteArray ini;
    OptionsWorld w(&ini);
    KtOptionsWidget* options = w.create();
    options->show();
    options->drawingColorButton()->click();
    KtSelectColorWidget* palette = options->drawingPalette();
    QVERIFY(palette->isVisible());
    // It opens below the button's place, 220 lower.
    const QPoint anchor = options->mapToGlobal(options->drawingColorButton()->pos());
    QCOMPARE(palette->pos(), QPoint(anchor.x(), anchor.y() + 220));

    palette->buttons().at(4)->click();   // (128, 0, 128)
    QVERIFY(!palette->isVisible());
    // 128 is 80 in hexadecimal, hence #800080. The button shows the choice although OK has not
    // been pressed.
    QCOMPARE(options->drawingColorButton()->iconColor(), QStringLiteral("#800080"));
    QCOMPARE(options->getDrawingColor(), QColor(128, 0, 128));
    QVERIFY(!OptionsWorld::stored("Colors/DrawingColor").isValid());

    // Cancel writes nothing and undoes nothing.
    options->cancelButton()->click();
    QVERIFY(!options->isVisible());
    QVERIFY(!OptionsWorld::stored("Colors/DrawingColor").isValid());
    QCOMPARE(options->getDrawingColor(), QColor(128, 0, 128));
    QCOMPARE(options->drawingColorButton()->iconColor(), QStringLiteral("#800080"));

    // The dialog is hidden by now, yet OK stores the choice made before Cancel, because Cancel
    // left it in place.
    options->okButton()->click();
    QCOMPARE(OptionsWorld::stored("Colors/DrawingColor"), QVariant(QColor(128, 0, 128)));
}

// Each palette judges the same press for itself, so a press that keeps one open still closes the
// other. The two flags say which of them must survive.
void TestOptionsWidget::pressesWhileAPaletteIsOpen_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("drawingKept");
    QTest::addColumn<bool>("fillKept");
    QTest::newRow("on a drawing swatch") << "swatch" << true << false;
    QTest::newRow("on the fill palette") << "fill palette" << false << true;
    QTest::newRow("on the OK button") << "ok" << false << false;
    QTest::newRow("in the drawing button's area") << "drawing area" << true << false;
    QTest::newRow("outside the dialog") << "outside" << false << false;
}

// Opens both palettes, sends one press to the chosen place and compares which palettes are left.
void TestOptionsWidget::pressesWhileAPaletteIsOpen()
{
    QFETCH(QString, where);
    QFETCH(bool, drawingKept);
    QFETCH(bool, fillKept);
    const QByteArray ini;
    OptionsWorld w(&ini);
    KtOptionsWidget* options = w.create();
    // A fixed place keeps the dialog and its palettes away from the point (1900, 5), which has to
    // count as outside.
    options->move(100, 100);
    options->show();
    QVERIFY(QTest::qWaitForWindowExposed(options, KtTests::kWaitMs));
    options->drawingColorButton()->click();
    // Both palettes can be open together only because click() emits clicked without a mouse press.
    // No press is reported, so opening the second one does not close the first.
    options->fillColorButton()->click();
    KtSelectColorWidget* drawing = options->drawingPalette();
    KtSelectColorWidget* fill = options->fillPalette();
    QVERIFY(drawing->isVisible() && fill->isVisible());
    // The palettes take the button's position in its parent as a position in the dialog. The test
    // computes its anchor in the same way; the button's true place on the screen would give
    // another point.
    const QPoint anchor = options->mapToGlobal(options->drawingColorButton()->pos());
    const QMap<QString, QPoint> points{
        {"swatch", globalCentre(drawing->buttons().at(1))},
        {"fill palette", globalCentre(fill->buttons().at(3))},
        {"ok", globalCentre(options->okButton())},
        {"drawing area", anchor + QPoint(40 + 27, 382 + 27)},
        {"outside", QPoint(1900, 5)},
    };
    pressAt(w.app, points.value(where));
    QCOMPARE(drawing->isVisible(), drawingKept);
    QCOMPARE(fill->isVisible(), fillKept);

    // The press alone must not close the palette under it, otherwise the click that follows would
    // find no swatch. The palette closes only when the colour has been taken.
    if (where == QLatin1String("swatch")) {
        // The click that follows the press takes the colour.
        drawing->buttons().at(1)->click();
        QCOMPARE(options->getDrawingColor(), QColor(0, 255, 0));
        QVERIFY(!drawing->isVisible());
    }
    // While the dialog is hidden a press changes nothing.
    options->drawingColorButton()->click();
    options->hide();
    // Shown after the dialog is hidden, so that the palette is open when the press arrives,
    // whatever hiding the dialog did to it. The same point closed both palettes while the dialog
    // was visible.
    drawing->show();
    pressAt(w.app, QPoint(1900, 5));
    QVERIFY(drawing->isVisible());
}

// Drags the dialog by its left edge with hand-made events. The press alone keeps the palettes
// open; the movement hides them.
void TestOptionsWidget::draggingHidesThePalettes()
{
    const QByteArray ini;
    OptionsWorld w(&ini);
    KtOptionsWidget* options = w.create();
    options->move(100, 100);
    options->show();
    QVERIFY(QTest::qWaitForWindowExposed(options, KtTests::kWaitMs));
    options->drawingColorButton()->click();
    options->fillColorButton()->click();
    // Kept to show that the palettes are hidden where they were and are not carried along with the
    // dialog.
    const QPoint palettePlace = options->drawingPalette()->pos();
    const QPoint start = options->frameGeometry().topLeft() + QPoint(5, 200);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 200), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent returns after the handler has run, so the state can be checked at once without
    // waiting.
    QApplication::sendEvent(options, &press);
    QVERIFY(options->drawingPalette()->isVisible());
    // In a move event the changed button is NoButton, and the held one is in the set of pressed
    // buttons, which is where a drag can be recognised.
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 240), QPointF(start + QPoint(30, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(options, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(35, 240), QPointF(start + QPoint(30, 40)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(options, &release);

    // The grabbed point stays under the pointer: the dialog started at (100, 100) and the pointer
    // moved by (30, 40), which gives (130, 140).
    QCOMPARE(options->frameGeometry().topLeft(), QPoint(130, 140));
    QVERIFY(!options->drawingPalette()->isVisible());
    QVERIFY(!options->fillPalette()->isVisible());
    QCOMPARE(options->drawingPalette()->pos(), palettePlace);

    // A move without the button held drags nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(80, 280), QPointF(start + QPoint(80, 80)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(options, &hover);
    QCOMPARE(options->frameGeometry().topLeft(), QPoint(130, 140));
}

// Presses OK in a started main window and looks only at the receivers: the centre toolbar, the
// drawing record, page navigation, the page property panel and the window's own values.
void TestOptionsWidget::okSignalsReachTheWindow()
{
    MainWindowWorld world(QRect(0, 0, 1920, 1080), QByteArray("[ToolBar]\nToolBar=1\n"));
    world.start();
    MainWindow* window = world.window.get();
    KtOptionsWidget* options = window->getOptionsWidget();
    KtToolWidgetCenter* centre = window->getToolWidgetCenter();
    // A tool is selected first, because the new drawing colour is applied through the current
    // tool. Afterwards tool 7 must still be selected and its icon must be red.
    centre->selectModeTool(7, true);
    // This colour is none of the presets, so the panel starts without a mark and the one found
    // after OK comes from OK.
    window->getPagePropertyWidget()->on_refreshcolor_slot(QColor(1, 2, 3));

    options->tipsCheckBox()->setChecked(false);
    options->dragSizeCombo()->setCurrentText(QStringLiteral("80%"));
    options->fontSizeCombo()->setCurrentText(QStringLiteral("48"));
    options->drawingPalette()->buttons().at(0)->click();                  // red
    // Calls the slot directly with white, in place of a click in the fill palette.
    options->on_SelectFillColor_slot(QColor(255, 255, 255));
    options->okButton()->click();

    QVERIFY(!centre->toolTipsOn());
    QCOMPARE(centre->button(7)->getToolButton()->iconColor(), QStringLiteral("#ff0000"));
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(255, 0, 0));
    QCOMPARE(centre->currentModeTool(), 7);
    QCOMPARE(window->getPageNavigationWidget()->defaultPageColor(), QColor(255, 255, 255));
    const QList<KtSvgToolButton*>& presets = window->getPagePropertyWidget()->colorButtons();
    QList<int> marked;
    for (int i = 0; i < presets.size(); ++i)
        if (presets.at(i)->isSelectedState())
            marked << i;
    // Exactly one preset is marked, the one at index 13.
    QCOMPARE(marked, QList<int>{13});
    // The text 80% arrives as the ratio 0.8 and the text 48 as a number, so the window has
    // converted both from the settings map.
    QCOMPARE(window->getDragPixRatio(), 0.8);
    QCOMPARE(window->getRecognitionFontSize(), 48);
}

// A fill colour with alpha 0 stands for no fill. OK then keeps the stored white and leaves the
// presets unmarked.
void TestOptionsWidget::noFillIsNotWritten()
{
    MainWindowWorld world(QRect(0, 0, 1920, 1080), QByteArray("[Colors]\nFillColor=#ffffff\n"));
    world.start();
    MainWindow* window = world.window.get();
    KtOptionsWidget* options = window->getOptionsWidget();
    // Takes any mark off the presets first, so that a mark found at the end could only come from
    // OK.
    window->getPagePropertyWidget()->on_refreshcolor_slot(QColor(1, 2, 3));
    options->on_SelectFillColor_slot(QColor(0, 0, 0, 0));
    options->okButton()->click();
    world.advance->sync();
    QCOMPARE(world.advance->value(QStringLiteral("Colors/FillColor")).toString(), QStringLiteral("#ffffff"));
    for (KtSvgToolButton* preset : window->getPagePropertyWidget()->colorButtons())
        QVERIFY(!preset->isSelectedState());
}

// Sets up a receiver under the server's title and checks that OK sends it exactly one command,
// even though the restart question is answered with No.
void TestOptionsWidget::okTellsTheDeviceServer()
{
    namespace Link = Platform::BoardLink;
    StandInServer server;
    auto opened = Platform::copyDataChannel().createReceiver(QLatin1String(Link::kServerReceiverTitle), &server);
    QVERIFY2(opened, qPrintable(opened.error()));
    // Owns the receiver until the end of the test; it has to exist before OK sends and stay alive
    // while the message is awaited.
    const std::unique_ptr<Platform::ICopyDataReceiver> receiver = std::move(opened).value();
    const QByteArray ini;
    OptionsWorld w(&ini);
    KtOptionsWidget* options = w.create();
    chooseLanguage(options->languageCombo(), QStringLiteral("1045"));
    MessageBoxAnswers answers({QMessageBox::No});
    options->okButton()->click();
    // The message may arrive later, through the event loop, so the comparison is repeated until it
    // holds or the time is up. Comparing the whole list also rejects a second command.
    QTRY_COMPARE(server.commands(), QList<qint32>{6});
    // The device server's language is written at every OK, whatever the answer.
    QSettings option(SettingsFiles::optionSettingsPath(), QSettings::IniFormat);
    QCOMPARE(option.value(QStringLiteral("LanguageHWR/ServerLan")).toString(), QStringLiteral("1045"));
}

// If the option file cannot be read as settings, OK must leave it alone and log a warning. The
// dialog itself still works and puts its usual question.
void TestOptionsWidget::damagedOptionIniIsKept()
{
    const QByteArray ini;
    OptionsWorld w(&ini);
    // The device server's own file, unreadable as settings: writing the key would replace it.
    const QByteArray damaged("[LanguageHWR]\nServerLan=1033\n\0\0\0", 32);
    // The text has 29 characters and three zero bytes follow, hence the explicit length of 32;
    // without it the array would end at the first zero byte and the damage would be lost.
    writeOptionIni(damaged);
    KtOptionsWidget* options = w.create();
    chooseLanguage(options->languageCombo(), QStringLiteral("1045"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The device server's language was not written"));
    MessageBoxAnswers answers({QMessageBox::No});
    options->okButton()->click();
    QFile file(SettingsFiles::optionSettingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte by byte with the zero bytes included, so rewriting the file with the same
    // language would fail too.
    QCOMPARE(file.readAll(), damaged);
}

KT_TEST(TestOptionsWidget)
#include "TestOptionsWidget.moc"
