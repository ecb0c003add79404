// The save-to-library dialog: the folder tree of the personal library, the name-conflict rule
// (red and OK disabled while the file exists) and what OK and Cancel hand back.

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/KtSavetoResources.h"
#include "testsupport/MainWindowFixtures.h"
#include "utils/tests/DesignScreen.h"

#include "platform/Folders.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

namespace {

// A personal library in a temporary folder, with the dialog under test. The dialog member is built
// before the constructor's body creates the folders, so the tree must be filled afterwards, by
// fillFolderTree() or when the dialog is run.
struct LibraryWorld
{
    LibraryWorld()
        : design(QRect(0, 0, 1920, 1080))
        , folders(dir.path())
    {
        const QString library = Platform::dataLocation() + QStringLiteral("/MyResources/");
        QDir().mkpath(library + QStringLiteral("Camera"));
        QDir().mkpath(library + QStringLiteral("Maths/Fractions"));
        // Camera/photo.png is the one file in the library. It makes the name "photo" taken in
        // Camera, for the suffix .png only.
        QFile photo(library + QStringLiteral("Camera/photo.png"));
        if (photo.open(QIODevice::WriteOnly))
            photo.write("\x89PNG");
    }
    // Searches all levels by the exact name in column 0 and returns the first match, or null.
    // Folder names in this fixture must therefore stay unique.
    QTreeWidgetItem* item(const QString& name) const
    {
        const QList<QTreeWidgetItem*> found =
            dialog->folderTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The order of the members matters: folders takes its path from dir, and the dialog comes
    // last, so it is built after the others and destroyed before them.
    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    std::unique_ptr<KtSavetoResources> dialog = std::make_unique<KtSavetoResources>();
};

} // namespace

class TestSavetoResources : public QObject
{
    Q_OBJECT

private slots:
    void nameConflict_data();
    void nameConflict();
    void folderTree();
    void okAndCancel();
};

// The texts are typed one after the other and then the folder is clicked. The name is checked
// against the current folder, which is Camera until another one is clicked.
void TestSavetoResources::nameConflict_data()
{
    QTest::addColumn<QStringList>("typed");  // one text after the other
    QTest::addColumn<QString>("folder");     // clicked after typing, "" for none
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("style");
    QTest::newRow("a name taken in Camera") << QStringList{"photo"} << "" << false << "color:red";
    QTest::newRow("one letter less is free") << QStringList{"photo", "phot"} << "" << true << "color:black";
    // Emptying the field does not run the check again, so the red and the disabled OK left by
    // "photo" remain.
    QTest::newRow("clearing keeps the last state") << QStringList{"photo", ""} << "" << false << "color:red";
    QTest::newRow("another folder frees the name") << QStringList{"photo"} << "Maths" << true << "color:black";
    // Clicking a folder does run the check, even without a name, and the result is free.
    QTest::newRow("an empty name tests the folder alone") << QStringList{} << "Camera" << true << "color:black";
}

void TestSavetoResources::nameConflict()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, folder);
    QFETCH(bool, okEnabled);
    QFETCH(QString, style);
    LibraryWorld w;
    bool okShown = false;
    QString styleShown;
    bool clearShown = false;
    // execWithPath() blocks until the dialog closes. The zero timer fires inside its event loop,
    // works the open dialog and stores what it sees for the comparisons afterwards.
    QTimer::singleShot(0, [&] {
        for (const QString& text : typed)
            w.dialog->nameEdit()->setText(text);
        if (!folder.isEmpty() && w.item(folder))
            emit w.dialog->folderTree()->itemClicked(w.item(folder), 0);
        okShown = w.dialog->okButton()->isEnabled();
        styleShown = w.dialog->nameEdit()->styleSheet();
        // isHidden() asks for the button's own hidden flag, whether or not its parents are on
        // screen.
        clearShown = !w.dialog->clearButton()->isHidden();
        w.dialog->close();
    });
    // The suffix completes the typed name: "photo" is tested as photo.png.
    w.dialog->execWithPath(QStringLiteral(".png"));
    QCOMPARE(okShown, okEnabled);
    QCOMPARE(styleShown, style);
    // The clear button follows the last text: shown after "phot", hidden after "". The first test
    // guards last(), which must not be called on an empty list.
    QCOMPARE(clearShown, !typed.isEmpty() && !typed.last().isEmpty());
}

void TestSavetoResources::folderTree()
{
    LibraryWorld w;
    w.dialog->fillFolderTree();
    QVERIFY(w.item("Camera"));
    QVERIFY(w.item("Camera")->isSelected());  // the folder chosen at first
    QTreeWidgetItem* fractions = w.item("Fractions");
    QVERIFY(fractions);
    QCOMPARE(fractions->parent(), w.item("Maths"));
    // Column 0 shows the folder's name, while column 1 carries the full path.
    QCOMPARE(fractions->text(1), Platform::dataLocation() + QStringLiteral("/MyResources/Maths/Fractions"));
}

// One run is refused once and then accepted, a second run is cancelled, and the same spy counts
// across both.
void TestSavetoResources::okAndCancel()
{
    LibraryWorld w;
    QSignalSpy chosen(w.dialog.get(), &KtSavetoResources::on_selectPath_signal);
    {
        // An empty name is refused with a message, and the dialog stays.
        MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
        QTimer::singleShot(0, [&] {
            w.dialog->okButton()->click();
            // One message for the one refused click; the later click with a name must not use the
            // second answer.
            QCOMPARE(answers.texts.size(), 1);
            QVERIFY(answers.texts.first().contains(QStringLiteral("Name cannot be empty.")));
            QVERIFY(w.dialog->isVisible());
            w.dialog->nameEdit()->setText(QStringLiteral("volcano"));
            emit w.dialog->folderTree()->itemClicked(w.item("Fractions"), 0);
            w.dialog->okButton()->click();
        });
        // The result is Rejected although OK was accepted. Callers have to rely on the signal, not
        // on the return value.
        QCOMPARE(w.dialog->execWithPath(QStringLiteral(".mp4")), int(QDialog::Rejected));
    }
    QCOMPARE(chosen.count(), 1);
    // The path is put together from the clicked folder, the typed name and the suffix given to
    // execWithPath().
    QCOMPARE(chosen.first().first().toString(),
             Platform::dataLocation() + QStringLiteral("/MyResources/Maths/Fractions/volcano.mp4"));
    // The flag for an open modal dialog must be down again once the dialog has returned.
    QVERIFY(!modalDialogOpen);
    // Cancel hands nothing back.
    QTimer::singleShot(0, [&] { QMetaObject::invokeMethod(w.dialog.get(), "close"); });
    w.dialog->execWithPath(QStringLiteral(".mp4"));
    // Still the one signal from the first run.
    QCOMPARE(chosen.count(), 1);
}

KT_TEST(TestSavetoResources)
#include "TestSavetoResources.moc"
