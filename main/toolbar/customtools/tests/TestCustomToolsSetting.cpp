// The custom toolbar editor in the main window's world: saving a new toolbar and changing one,
// read back from ToolConfig.ini in the temporary data folder; the titles it refuses; the
// confirmation's three answers; the tool chooser and the preview band; the picture files it
// takes and the round picture it writes; and the picture dialog's square.

#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "toolbar/customtools/KtColorWidget.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "toolbar/customtools/KtMainWidget.h"
#include "toolbar/customtools/KtUploadHead.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "platform/Folders.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"

#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// On this screen the crop tests expect the design sizes unchanged: a 700 x 500 area and a
// 200-pixel square.
const QRect kScreen(0, 0, 1920, 1080);

// The editor with the picture file its dialog would give.
class Editor : public KtCustomToolsSetting
{
public:
    using KtCustomToolsSetting::KtCustomToolsSetting;
    QString picture;

protected:
    QString choosePictureFile() override { return picture; }
};

// Gives a test its own settings, application world and editor, with a spy on the signal that
// reports a saved toolbar. The settings hold Standard with one tool and one custom set, A, with
// Select and Ruler; the counts and names expected in the tests start from these.
struct EditorWorld
{
    EditorWorld()
    {
        world.toolConfig->setValue("Standard/ToolCnt", 1);
        world.toolConfig->setValue("Standard/Tool1", "Select");
        world.toolConfig->setValue("Custom/CustomCnt", "1");
        world.toolConfig->setValue("Custom/Custom1", "A");
        world.toolConfig->setValue("A/ToolCnt", 2);
        world.toolConfig->setValue("A/Tool1", "Select");
        world.toolConfig->setValue("A/Tool2", "Ruler");
        world.toolConfig->setValue("A/title", "A");
        world.toolConfig->setValue("A/image", "a.svg");
        world.toolConfig->setValue("A/Customimage", "a.svg");
        // The sets are written and synced before the world starts and before the editor is made.
        world.toolConfig->sync();
        world.start();
        editor = std::make_unique<Editor>(&world.app, "Custom Settings");
        spy = std::make_unique<QSignalSpy>(editor.get(), &KtCustomToolsSetting::on_addcustom_signal);
    }
    QVariant saved(const QString& key) const
    {
        // Syncs first, then reads through a separate QSettings on the same file. A missing key
        // gives an invalid QVariant, which tests use to show that a group is gone.
        world.toolConfig->sync();
        return QSettings(world.toolConfig->fileName(), QSettings::IniFormat).value(key);
    }
    // Confirms the editor's OK with the answers given to its message boxes, in order.
    QStringList ok(QList<int> answers)
    {
        // Must be in place before the slot runs, as the slot asks its questions while it runs. The
        // texts it collected tell the test which boxes came up.
        MessageBoxAnswers boxes(std::move(answers));
        editor->on_ok_slot();
        return boxes.texts;
    }
    // Toggles a tool as a click on its picture would. The index found in the ids is valid for the
    // buttons too, as the two lists run in step.
    void clickChooser(QUIControls id)
    {
        const int i = editor->chooserIds().indexOf(id);
        // A failure returns from this helper, not from the test that called it.
        QVERIFY(i >= 0);
        editor->chooserButtons().at(i)->getToolButton()->click();
    }

    // Members are destroyed in reverse order: the spy and the editor go before the world whose app
    // the editor was given.
    RecordingTools tools;
    MainWindowWorld world;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<QSignalSpy> spy;
};

// A picture file of that size in the folder.
QString writePicture(const QString& folder, const QString& name, QSize size)
{
    // One solid colour survives stretching and cutting, so a test can check a single pixel of the
    // result.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30));
    const QString path = folder + "/" + name;
    // The format follows from the extension in the name.
    image.save(path);
    return path;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no members: each test builds its own world or dialog, so
// nothing passes from one to the next through the object.
class TestCustomToolsSetting : public QObject
{
    Q_OBJECT

private slots:
    void newToolbarIsSaved();
    void changingWithoutRenameRewritesTheGroup();
    void renamingMovesTheGroup();
    void refusedTitles_data();
    void refusedTitles();
    void acceptedTitles_data();
    void acceptedTitles();
    void noAndCancel();
    void anEmptyNamedSetIsRenamedWithoutEmptyingTheFile();
    void chooserCapAndBand();
    void changingLoadsTheSetsTools();
    void pictureFilesAreCheckedFirst_data();
    void pictureFilesAreCheckedFirst();
    void cutPictureIsWrittenRound();
    void anUnwritablePictureChangesNothing();
    void cropGeometry_data();
    void cropGeometry();
    void theSquareStaysInsideThePicture();
};

// Follows a new toolbar from the title field through the confirmation to the settings file and the
// signal.
void TestCustomToolsSetting::newToolbarIsSaved()
{
    EditorWorld w;
    w.editor->prepare(CustomToolNew, "Standard");
    // The list holds the three starting tools, not the single tool that Standard has in this
    // world.
    QCOMPARE(w.editor->toolList(), (QList<QUIControls>{QUIControls::Select, QUIControls::Pens, QUIControls::Eraser}));
    w.editor->titleField()->setText("Maths");
    const QStringList texts = w.ok({QMessageBox::Yes});
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().contains("Do you want to save Custom Tool?"));
    // The count goes from 1 to 2, so the new name is expected under Custom2.
    QCOMPARE(w.saved("Custom/CustomCnt").toInt(), 2);
    QCOMPARE(w.saved("Custom/Custom2").toString(), QStringLiteral("Maths"));
    QCOMPARE(w.saved("Maths/ToolCnt").toInt(), 3);
    QCOMPARE(w.saved("Maths/title").toString(), QStringLiteral("Maths"));
    QCOMPARE(w.saved("Maths/Tool1").toString(), QStringLiteral("Select"));
    QCOMPARE(w.saved("Maths/Tool2").toString(), QStringLiteral("Pens"));
    QCOMPARE(w.saved("Maths/Tool3").toString(), QStringLiteral("Eraser"));
    QCOMPARE(w.saved("Maths/image").toString(), KtCustomToolsSetting::kDefaultPicture);
    QCOMPARE(w.saved("Maths/Customimage").toString(), KtCustomToolsSetting::kDefaultPicture);
    // The test pins the key in this very spelling, the one used in the settings file.
    QCOMPARE(w.saved("Maths/Bcakground").toString(), QStringLiteral("255|255|255|50"));
    QCOMPARE(w.spy->size(), 1);
    const QList<QVariant> report = w.spy->first();
    QCOMPARE(report.at(0).value<CustomToolType>(), CustomToolNew);
    QCOMPARE(report.at(1).toString(), QStringLiteral("Maths"));
    // In order: picture, title, background, the set name given to prepare, the rename mark (empty
    // here) and the custom picture.
    QCOMPARE(report.at(2).toStringList(),
             (QStringList{KtCustomToolsSetting::kDefaultPicture, "Maths", "255|255|255|50", "Standard", "",
                          KtCustomToolsSetting::kDefaultPicture}));
}

// With the title left as it was, OK replaces the set's group in place.
void TestCustomToolsSetting::changingWithoutRenameRewritesTheGroup()
{
    EditorWorld w;
    // A key the editor does not write. It would survive if the new values were merely written over
    // the old group.
    w.world.toolConfig->setValue("A/Stale", "x");
    w.editor->prepare(CustomToolChanged, "A");
    // Clock is not in A, so the click appends it as the third tool, after Select and Ruler.
    w.clickChooser(QUIControls::Clock);
    const QStringList texts = w.ok({QMessageBox::Yes});
    QVERIFY(texts.first().contains("Do you want to Modity Custom Tool?"));
    QVERIFY2(!w.saved("A/Stale").isValid(), "the group is removed and written anew");
    QCOMPARE(w.saved("A/ToolCnt").toInt(), 3);
    QCOMPARE(w.saved("A/Tool3").toString(), QStringLiteral("Clock"));
    // Changing a set adds no entry to the list of custom sets.
    QCOMPARE(w.saved("Custom/CustomCnt").toInt(), 1);
    // Field 4 is the rename mark, empty because the title did not change.
    QCOMPARE(w.spy->first().at(2).toStringList().at(4), QString());
}

// A new title for set A must take over A's place in the list, carry its tools and picture along
// and leave no group under the old name.
void TestCustomToolsSetting::renamingMovesTheGroup()
{
    EditorWorld w;
    w.editor->prepare(CustomToolChanged, "A");
    w.editor->titleField()->setText("B");
    w.ok({QMessageBox::Yes});
    // B takes entry 1 from A, and the count below stays at 1.
    QCOMPARE(w.saved("Custom/Custom1").toString(), QStringLiteral("B"));
    QCOMPARE(w.saved("Custom/CustomCnt").toInt(), 1);
    QVERIFY(!w.saved("A/ToolCnt").isValid());
    QCOMPARE(w.saved("B/Tool2").toString(), QStringLiteral("Ruler"));
    QCOMPARE(w.saved("B/image").toString(), QStringLiteral("a.svg"));
    // Field 3 still gives the old name, so a receiver can find the toolbar that was renamed; field
    // 4 marks the rename.
    const QStringList info = w.spy->first().at(2).toStringList();
    QCOMPARE(info.at(3), QStringLiteral("A"));
    QCOMPARE(info.at(4), KtCustomToolsSetting::kRenamed);
    QCOMPARE(w.spy->first().at(0).value<CustomToolType>(), CustomToolChanged);
}

// Mode 0 makes a new toolbar and mode 1 changes set A. A title becomes a group name in the
// settings file, so it must not meet a group that is there already, such as the list's own Custom.
void TestCustomToolsSetting::refusedTitles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << 0 << "" << "Please input name!";
    QTest::newRow("an existing set") << 0 << "A" << "Please Rename!";
    QTest::newRow("Standard, new") << 0 << "Standard" << "Please Rename!";
    QTest::newRow("Standard, rename") << 1 << "Standard" << "Please Rename!";
    QTest::newRow("the list's own group") << 0 << "Custom" << "Please Rename!";
    QTest::newRow("the slide-show set") << 0 << "PagePlay" << "Please Rename!";
    QTest::newRow("renamed to the list's group") << 1 << "Custom" << "Please Rename!";
    // QSettings uses the slash to separate a group from its keys, so this title would not name one
    // single group.
    QTest::newRow("a slash") << 0 << "Maths/Geometry" << "Please Rename!";
    QTest::newRow("a backslash") << 0 << "Maths\\Geometry" << "Please Rename!";
}

void TestCustomToolsSetting::refusedTitles()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, message);
    EditorWorld w;
    // Taken before the editor does anything, to compare the file's key names after the refusal.
    const QStringList keysBefore = QSettings(w.world.toolConfig->fileName(), QSettings::IniFormat).allKeys();
    w.editor->prepare(mode, "A");
    w.editor->titleField()->setText(title);
    // One answer is enough: the refusal is the single box, and no confirmation follows it.
    const QStringList texts = w.ok({QMessageBox::Ok});
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(message), qPrintable(texts.first()));
    QCOMPARE(w.spy->size(), 0);
    QCOMPARE(QSettings(w.world.toolConfig->fileName(), QSettings::IniFormat).allKeys(), keysBefore);
    // The field's text is red while the message is up; once OK returns, the red must be gone from
    // its style sheet.
    QVERIFY2(!w.editor->titleField()->styleSheet().contains("255, 0, 0"), "black again after the message");
}

// Titles close to the refused ones. Blanks are not taken as empty, and the two lower-case names
// differ from Standard and Custom just in case.
void TestCustomToolsSetting::acceptedTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("blanks") << "   ";
    QTest::newRow("standard in lower case") << "standard";
    QTest::newRow("custom in lower case") << "custom";
}

void TestCustomToolsSetting::acceptedTitles()
{
    QFETCH(QString, title);
    EditorWorld w;
    w.editor->prepare(CustomToolNew, "Standard");
    w.editor->titleField()->setText(title);
    w.ok({QMessageBox::Yes});
    QCOMPARE(w.spy->size(), 1);
    // The title is stored as typed, so the three blanks are not trimmed away.
    QCOMPARE(w.saved("Custom/Custom2").toString(), title);
    QCOMPARE(w.saved(title + "/ToolCnt").toInt(), 3);
}

// Answers the confirmation twice in one editor. Cancel comes first because it leaves the dialog
// open with its title, ready for the No that closes it.
void TestCustomToolsSetting::noAndCancel()
{
    EditorWorld w;
    w.editor->prepare(CustomToolNew, "Standard");
    // The test tells the two answers apart by visibility, so the dialog has to be on screen first.
    w.editor->show();
    w.editor->titleField()->setText("Maths");
    w.ok({QMessageBox::Cancel});
    QVERIFY2(w.editor->isVisible(), "Cancel keeps the dialog");
    QCOMPARE(w.editor->titleField()->text(), QStringLiteral("Maths"));
    w.ok({QMessageBox::No});
    QVERIFY(!w.editor->isVisible());
    QCOMPARE(w.spy->size(), 0);
    // Neither answer may leave a trace: no group, no signal and the old count.
    QVERIFY(!w.saved("Maths/ToolCnt").isValid());
    QCOMPARE(w.saved("Custom/CustomCnt").toInt(), 1);
}

// Renames a set whose stored name is empty. In QSettings, removing the empty key removes the whole
// current group, at the top level the entire file, so the other sets must be shown to survive.
void TestCustomToolsSetting::anEmptyNamedSetIsRenamedWithoutEmptyingTheFile()
{
    EditorWorld w;
    // A count above the names: the second set has no name.
    w.world.toolConfig->setValue("Custom/CustomCnt", "2");
    // Entry 9 lies beyond the count of 2; the new name is still expected at entry 2.
    w.world.toolConfig->setValue("Custom/Custom9", "lost");
    w.world.toolConfig->sync();
    // The empty name stands for the second set, which has no Custom2 entry.
    w.editor->prepare(CustomToolChanged, "");
    w.editor->titleField()->setText("Named");
    w.ok({QMessageBox::Yes});
    // Standard and A keep their values, which shows that the old group's removal did not spread to
    // the rest of the file.
    QCOMPARE(w.saved("Standard/ToolCnt").toInt(), 1);
    QCOMPARE(w.saved("A/Tool2").toString(), QStringLiteral("Ruler"));
    QCOMPARE(w.saved("Custom/Custom1").toString(), QStringLiteral("A"));
    QCOMPARE(w.saved("Custom/Custom2").toString(), QStringLiteral("Named"));
    QCOMPARE(w.saved("Named/title").toString(), QStringLiteral("Named"));
}

// Takes the tool list from three up to the limit, then down and up again, and checks badges and
// band width on the way.
void TestCustomToolsSetting::chooserCapAndBand()
{
    EditorWorld w;
    w.editor->prepare(CustomToolNew, "Standard");
    QCOMPARE(w.editor->chooserIds().size(), 22);
    // A new toolbar starts with Select, Pens and Eraser, which are not in the chooser, so the 22
    // buttons offer to add. isHidden asks for the badge's own state; isVisible would also depend
    // on the editor being on screen, and this test does not call show.
    for (KtSvgTextButtonWidget* button : w.editor->chooserButtons())
        QVERIFY(!button->getAddButton()->isHidden());
    // 67 for each tool: 3 * 67 = 201.
    QCOMPARE(w.editor->previewBand()->bandWidth(), 201);

    // Six tools on top of the starting three make nine, the limit.
    const QList<QUIControls> more{QUIControls::Ruler, QUIControls::Clock, QUIControls::Timer,
                                  QUIControls::Undo, QUIControls::Redo, QUIControls::Pickout};
    for (QUIControls id : more)
        w.clickChooser(id);
    QCOMPARE(w.editor->toolList().size(), 9);
    QCOMPARE(w.editor->previewBand()->bandWidth(), 9 * 67);
    // A tenth tool is refused; removing one narrows the band.
    w.clickChooser(QUIControls::Browser);
    QCOMPARE(w.editor->toolList().size(), 9);
    QVERIFY(!w.editor->toolList().contains(QUIControls::Browser));
    const int clock = w.editor->chooserIds().indexOf(QUIControls::Clock);
    QVERIFY(!w.editor->chooserButtons().at(clock)->getDeleteButton()->isHidden());
    // Clicks the delete badge, not the picture, which covers that part's connection as well. Nine
    // tools become eight, and the band narrows to 8 * 67 = 536.
    w.editor->chooserButtons().at(clock)->getDeleteButton()->click();
    QCOMPARE(w.editor->previewBand()->bandWidth(), 8 * 67);
    QVERIFY(!w.editor->chooserButtons().at(clock)->getAddButton()->isHidden());
    // Added again, it goes to the end.
    w.clickChooser(QUIControls::Clock);
    // Clock stood fifth, after Ruler, before it was removed; order follows the clicks, not the
    // chooser.
    QCOMPARE(w.editor->toolList().last(), QUIControls::Clock);
}

// Opens set A for a change, then uses the same editor for a new toolbar, so that anything left
// over from A would show.
void TestCustomToolsSetting::changingLoadsTheSetsTools()
{
    EditorWorld w;
    w.editor->prepare(CustomToolChanged, "A");
    QCOMPARE(w.editor->titleField()->text(), QStringLiteral("A"));
    // Read from A's Tool1 and Tool2 entries.
    QCOMPARE(w.editor->toolList(), (QList<QUIControls>{QUIControls::Select, QUIControls::Ruler}));
    const int ruler = w.editor->chooserIds().indexOf(QUIControls::Ruler);
    QVERIFY(!w.editor->chooserButtons().at(ruler)->getDeleteButton()->isHidden());
    // Two tools give 2 * 67 = 134.
    QCOMPARE(w.editor->previewBand()->bandWidth(), 2 * 67);
    QCOMPARE(w.editor->customPicturePath(), QStringLiteral("a.svg"));
    // A new toolbar afterwards starts afresh.
    w.editor->prepare(CustomToolNew, "A");
    // A is named in this call too, yet a new toolbar takes neither its title nor its tools.
    QVERIFY(w.editor->titleField()->text().isEmpty());
    QVERIFY(w.editor->chooserButtons().at(ruler)->getDeleteButton()->isHidden());
    QCOMPARE(w.editor->previewPanel()->color(), QColor(255, 255, 255, 255));
}

// The first row has a picture's extension but unreadable content; the second is refused as a kind
// of file. Each has its own message.
void TestCustomToolsSetting::pictureFilesAreCheckedFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("a damaged picture") << "broken.png" << QByteArray("not a picture") << "Could not read the picture";
    QTest::newRow("no picture kind") << "notes.txt" << QByteArray("text") << "is not a picture";
}

// A file that is no usable picture must be stopped with one message before the crop dialog gets
// it.
void TestCustomToolsSetting::pictureFilesAreCheckedFirst()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    EditorWorld w;
    w.editor->prepare(CustomToolNew, "Standard");
    QFile file(w.world.dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // choosePictureFile returns this path, so no file dialog opens.
    w.editor->picture = file.fileName();
    MessageBoxAnswers answers({QMessageBox::Ok});
    w.editor->on_uploadhead_slot();
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts.first().contains(message), qPrintable(answers.texts.first()));
    // setPixmap is what fills the fitted picture, so a null one shows that it was not called with
    // a picture.
    QVERIFY2(w.editor->pictureDialog()->fittedPicture().isNull(), "the crop dialog never had the file");
    QCOMPARE(w.editor->picturePath(), KtCustomToolsSetting::kDefaultPicture);
}

// Goes the whole way from a chosen file through the crop dialog to the round picture and the saved
// set.
void TestCustomToolsSetting::cutPictureIsWrittenRound()
{
    EditorWorld w;
    w.editor->prepare(CustomToolNew, "Standard");
    // An upper-case extension is a picture too; Select without a move gives the centred square.
    w.editor->picture = writePicture(w.world.dir.path(), "photo.PNG", QSize(1000, 800));
    // Queued before the slot is called, because the slot does not return while the crop dialog is
    // open. The timer fires in the dialog's event loop, waits until the dialog is visible and
    // presses Select.
    QTimer::singleShot(0, w.editor.get(), [&w] {
        QTRY_VERIFY(w.editor->pictureDialog()->isVisible());
        w.editor->pictureDialog()->on_selectBtn_slot();
    });
    w.editor->on_uploadhead_slot();
    const QString path = w.editor->picturePath();
    QVERIFY2(path.startsWith(Platform::dataLocation() + "/Custom") && path.endsWith(".svg"), qPrintable(path));
    QCOMPARE(w.editor->customPicturePath(), path);
    QVERIFY(QSvgRenderer(path).isValid());
    const QImage round = w.editor->lastPicture().toImage();
    QCOMPARE(round.size(), QSize(100, 100));
    // Pixel (1, 1) is about 69 from the centre of the 100 x 100 picture, outside the circle of
    // radius 50, so it is transparent. The centre keeps the file's colour.
    QCOMPARE(qAlpha(round.pixel(1, 1)), 0);
    QCOMPARE(QColor(round.pixel(50, 50)), QColor(200, 30, 30));
    w.editor->titleField()->setText("Photo");
    w.ok({QMessageBox::Yes});
    // The path made while cutting is the one saved with the toolbar.
    QCOMPARE(w.saved("Photo/Customimage").toString(), path);
}

// A picture that cannot be written must leave both paths at the default and say so once.
void TestCustomToolsSetting::anUnwritablePictureChangesNothing()
{
    EditorWorld w;
    w.editor->prepare(CustomToolNew, "Standard");
    // The data folder's place holds a file: nothing can be written below it.
    QFile blocker(w.world.dir.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Put back before the first check below: a failing QCOMPARE leaves the test at once, and later
    // tests would run with the blocked location.
    const QString saved = Platform::dataLocation();
    Platform::setDataLocation(blocker.fileName());
    MessageBoxAnswers answers({QMessageBox::Ok});
    QPixmap square(200, 200);
    square.fill(Qt::blue);
    // Calls the slot directly with a square such as the crop dialog hands over, so no dialog is
    // needed.
    w.editor->on_getcapturehead_slot(square);
    Platform::setDataLocation(saved);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("Could not save the picture"));
    QCOMPARE(w.editor->picturePath(), KtCustomToolsSetting::kDefaultPicture);
    QCOMPARE(w.editor->customPicturePath(), KtCustomToolsSetting::kDefaultPicture);
}

// The square's corner is (side - 1) / 2 - 100 in whole numbers. For 700 x 500 that gives 349 - 100
// = 249 and 249 - 100 = 149.
void TestCustomToolsSetting::cropGeometry_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("fitted");
    QTest::addColumn<QPoint>("square");
    QTest::newRow("large: stretched to the area") << QSize(1000, 800) << QSize(700, 500) << QPoint(249, 149);
    // A side of 200 gives 99 - 100 = -1.
    QTest::newRow("small: stretched to the square") << QSize(100, 100) << QSize(200, 200) << QPoint(-1, -1);
    // The height is cut to 500 and the width stays 150: 74 - 100 = -26 across, 249 - 100 = 149
    // down.
    QTest::newRow("tall and narrow") << QSize(150, 1000) << QSize(150, 500) << QPoint(-26, 149);
    QTest::newRow("fits as it is") << QSize(400, 300) << QSize(400, 300) << QPoint(99, 49);
}

// Checks the fitted size, the starting square and the piece that Select hands over, without
// showing the dialog.
void TestCustomToolsSetting::cropGeometry()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, fitted);
    QFETCH(QPoint, square);
    // Comes before the dialog, which works out its scaled sizes in its constructor.
    DesignScreen design(kScreen);
    KtUploadHead dialog;
    QPixmap source(picture);
    source.fill(Qt::green);
    dialog.setPixmap(source);
    QCOMPARE(dialog.fittedPicture().size(), fitted);
    QCOMPARE(dialog.pictureLabel()->size(), fitted);
    QCOMPARE(dialog.cropRect(), QRect(square, QSize(200, 200)));
    // The part of the square that lies on the picture.
    const QSize inside = QRect(square, QSize(200, 200)).intersected(QRect(QPoint(0, 0), fitted)).size();
    QCOMPARE(dialog.crop().size(), inside);
    QSignalSpy selected(&dialog, &KtUploadHead::on_finishCaptureHead_signal);
    dialog.on_selectBtn_slot();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().value<QPixmap>().size(), inside);
}

// Drags with made-up mouse events, first where the square barely fits, then on a picture with room
// to move.
void TestCustomToolsSetting::theSquareStaysInsideThePicture()
{
    DesignScreen design(kScreen);
    KtUploadHead dialog;
    QLabel* label = dialog.pictureLabel();
    // The dialog reads the global position and maps it back to the label, so both positions must
    // name the same point. sendEvent delivers at once and passes the event filter, so the result
    // can be checked on the next line.
    const auto send = [label](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    };
    QPixmap small(100, 100);
    small.fill(Qt::green);
    // The picture grows to 200 x 200 and the square starts at (-1, -1).
    dialog.setPixmap(small);
    send(QEvent::MouseButtonPress, QPoint(100, 100));
    // One step right and down brings the square to (0, 0), where it covers the picture exactly.
    send(QEvent::MouseMove, QPoint(101, 101));
    QCOMPARE(dialog.cropRect().topLeft(), QPoint(0, 0));
    // A further step would put it at (1, 0), past the right edge, so it stays.
    send(QEvent::MouseMove, QPoint(102, 101));
    QCOMPARE(dialog.cropRect().topLeft(), QPoint(0, 0));
    send(QEvent::MouseButtonRelease, QPoint(102, 101));

    QPixmap large(1000, 800);
    large.fill(Qt::green);
    dialog.setPixmap(large);
    // The square now starts at (249, 149), so this press lies inside it. The move by 200 takes it
    // to 449, where its right side is at 649 of 700.
    send(QEvent::MouseButtonPress, QPoint(300, 200));
    send(QEvent::MouseMove, QPoint(500, 200));
    QCOMPARE(dialog.cropRect().topLeft(), QPoint(449, 149));
    // Past the right edge: refused; the next move counts from the new cursor position.
    send(QEvent::MouseMove, QPoint(560, 200));
    QCOMPARE(dialog.cropRect().topLeft(), QPoint(449, 149));
    // The refused move would have ended at 509 + 200 = 709. From (560, 200) the cursor goes back
    // by 10 both ways, so the square moves from (449, 149) to (439, 139).
    send(QEvent::MouseMove, QPoint(550, 190));
    QCOMPARE(dialog.cropRect().topLeft(), QPoint(439, 139));
    send(QEvent::MouseButtonRelease, QPoint(550, 190));
    // A press outside the square does not drag it.
    send(QEvent::MouseButtonPress, QPoint(5, 5));
    send(QEvent::MouseMove, QPoint(25, 25));
    // The press at (5, 5) started no drag, so the move of 20 leaves the square where it was.
    QCOMPARE(dialog.cropRect().topLeft(), QPoint(439, 139));
}

// The moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file, not in a header.
KT_TEST(TestCustomToolsSetting)
#include "TestCustomToolsSetting.moc"
