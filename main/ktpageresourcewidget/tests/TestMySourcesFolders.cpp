// The Personal tab's folder management, its dialogs answered: new folders and sub-folders with
// refused names, the protected system folders, renaming, deleting a folder that holds a file in
// use, copying files in, the folder menu on a right press, the name dialog itself, and the tools
// hidden and the modal-dialog flag set around every dialog.

#include "ktpageresourcewidget/tests/PersonalWorld.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"

#include "KtGuiWidget/KtMsgBox.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

namespace {

QStringList folderNames(const QTreeWidgetItem* parent)
{
    QStringList names;
    for (int index = 0; index < parent->childCount(); ++index)
        names << parent->child(index)->text(0);
    return names;
}

bool isFolder(const QString& relative)
{
    return QFileInfo(KtMySources::rootFolder() + relative).isDir();
}

// Answers the name dialog's own message box ("File name cannot be empty") with OK.
void answerMessageBox(QString* said)
{
    KtTests::whenShown(KtTests::isA<KtMsgBox>(), [said](QWidget& shown) {
        QStringList texts;
        for (QLabel* label : shown.findChildren<QLabel*>())
            texts << label->text();
        *said = texts.join('|') + QStringLiteral(" modal %1").arg(modalDialogOpen);
        qobject_cast<KtMsgBox*>(&shown)->onOK();
    });
}

// Translates the two system folders' names, as a translation of the program would.
class SystemNames : public QTranslator
{
public:
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        if (QByteArray(context) != "KtMySources")
            return {};
        if (QByteArray(text) == "My Resource")
            return "Mes ressources";
        if (QByteArray(text) == "Camera")
            return "Caméra";
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestMySourcesFolders : public QObject
{
    Q_OBJECT

private slots:
    void nameDialog();
    void refusedNamesKeepTheLevel();
    void subFolderOfCamera();
    void systemFoldersAreProtected_data();
    void systemFoldersAreProtected();
    void translatedSystemFoldersAreProtected();
    void rename();
    void renamedFolderListsUnderItsNewPath();
    void deletingAFolderWithAFileInUse();
    void newResources();
    void rightPressMakesAFolderCurrent();
};

void TestMySourcesFolders::nameDialog()
{
    KtSourcesMsgBox box("New folder");
    QCOMPARE(box.titleLabel()->text(), QString("   New folder"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(box.size(), QSize(265, 150));
    QSignalSpy created(&box, &KtSourcesMsgBox::signalCreateFile);
    box.show();
    // Empty: a message, with the modal-dialog flag set; nothing handed on; the dialog stays.
    QString said;
    answerMessageBox(&said);
    box.okButton()->click();
    QCOMPARE(said, QString("Tip|File name cannot be empty modal 1"));
    QVERIFY(!modalDialogOpen);
    QCOMPARE(created.count(), 0);
    QVERIFY(box.isVisible());
    // Blanks are a name; the field is emptied after OK.
    box.nameEdit()->setText("  ");
    box.okButton()->click();
    QCOMPARE(created.count(), 1);
    QCOMPARE(created[0][0].toString(), QString("  "));
    QCOMPARE(box.nameEdit()->text(), QString());
    box.nameEdit()->setText("Fractions");
    box.resetButton()->click();
    QCOMPARE(box.nameEdit()->text(), QString());
    box.closeButton()->click();
    QVERIFY(!box.isVisible());
    // Its modal run sets the flag, and a message over it leaves it set until the dialog closes.
    bool flagWhileOpen = false;
    bool flagAfterMessage = false;
    said.clear();
    KtTests::whenShown(KtTests::isA<KtSourcesMsgBox>(), [&](QWidget& shown) {
        flagWhileOpen = modalDialogOpen;
        answerMessageBox(&said);
        box.okButton()->click();
        flagAfterMessage = modalDialogOpen;
        qobject_cast<QDialog*>(&shown)->close();
    });
    box.execBox();
    QVERIFY(flagWhileOpen);
    QCOMPARE(said, QString("Tip|File name cannot be empty modal 1"));
    QVERIFY(flagAfterMessage);
    QVERIFY(!modalDialogOpen);
}

void TestMySourcesFolders::refusedNamesKeepTheLevel()
{
    PersonalWorld world;
    PersonalWorld::store("Units/Fractions/a.png", "red");
    AnsweredMySources& tab = world.buildPersonal();
    // The button under the tree: an existing name, then a second name at the same level.
    tab.names = QStringList{"Camera", "Words"};
    tab.addButton()->click();
    QCOMPARE(tab.dialogs, (QStringList{"name New folder | visible 0 | modal 0",
                                       "message Tip: Name already exists | visible 0 | modal 1"}));
    QCOMPARE(world.tools.calls, (QStringList{"visible 0", "visible 1"}));
    QVERIFY(isFolder("Words"));
    QCOMPARE(topFolders(tab.folderTree()).last(), QString("Words"));
    // "Add folder" on Units: the same rule below it; "/" is refused like a name that exists.
    tab.dialogs.clear();
    tab.folderTree()->setCurrentItem(folderItem(tab, "Units"));
    tab.names = QStringList{"Fractions", "a/b", "Decimals"};
    tab.on_Addfolder_slot();
    QCOMPARE(tab.dialogs.filter("Name already exists").size(), 2);
    QVERIFY(isFolder("Units/Decimals"));
    QVERIFY(!isFolder("Units/a"));
    QCOMPARE(folderNames(folderItem(tab, "Units")), (QStringList{"Fractions", "Decimals"}));
    // Names of blanks are taken; ".." names no new folder.
    tab.names = QStringList{"..", " "};
    tab.addButton()->click();
    QVERIFY(isFolder(" "));
}

void TestMySourcesFolders::subFolderOfCamera()
{
    PersonalWorld world;
    AnsweredMySources& tab = world.buildPersonal();
    QTreeWidgetItem* camera = folderItem(tab, "Camera");
    tab.folderTree()->setCurrentItem(camera);
    tab.names = QStringList{"Shots"};
    tab.on_Addfolder_slot();
    QVERIFY(isFolder("Camera/Shots"));
    QCOMPARE(folderNames(camera), QStringList{"Shots"});
    QVERIFY(!camera->isExpanded());
    QCOMPARE(tab.fileList()->count(), 0);
    // "Add folder" closed without a name; the button under the tree still makes a top-level one.
    tab.on_Addfolder_slot();
    tab.names = QStringList{"Top"};
    tab.addButton()->click();
    QVERIFY(isFolder("Top"));
    QVERIFY(!isFolder("Camera/Top"));
}

void TestMySourcesFolders::systemFoldersAreProtected_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("My Resource") << "My Resource";
    QTest::newRow("Camera") << "Camera";
    QTest::newRow("a sub-folder named Camera") << "Units/Camera";
}

void TestMySourcesFolders::systemFoldersAreProtected()
{
    QFETCH(QString, folder);
    PersonalWorld world;
    QDir().mkpath(KtMySources::rootFolder() + "Units/Camera");
    AnsweredMySources& tab = world.buildPersonal();
    tab.folderTree()->setCurrentItem(folderItem(tab, folder));
    tab.on_Rename_slot();
    tab.on_Delete_slot();
    QCOMPARE(tab.dialogs, (QStringList{"message Tip: System folder cannot be modified | visible 0 | modal 1",
                                       "message Tip: System folder could not be deleted | visible 0 | modal 1"}));
    QCOMPARE(world.tools.calls, (QStringList{"visible 0", "visible 1", "visible 0", "visible 1"}));
    QVERIFY(isFolder(folder));
    QVERIFY(folderItem(tab, folder));
}

void TestMySourcesFolders::translatedSystemFoldersAreProtected()
{
    SystemNames names;
    QCoreApplication::installTranslator(&names);
    PersonalWorld world;
    AnsweredMySources& tab = world.buildPersonal();
    QCoreApplication::removeTranslator(&names);
    QCOMPARE(topFolders(tab.folderTree()), (QStringList{"Mes ressources", "Caméra"}));
    tab.folderTree()->setCurrentItem(folderItem(tab, "Camera"));
    tab.answers = {QMessageBox::Ok};
    tab.on_Delete_slot();
    tab.on_Rename_slot();
    QCOMPARE(tab.dialogs.size(), 2);
    QVERIFY(tab.dialogs[0].contains("System folder could not be deleted"));
    QVERIFY(tab.dialogs[1].contains("System folder cannot be modified"));
    QVERIFY(isFolder("Camera"));
}

void TestMySourcesFolders::rename()
{
    PersonalWorld world;
    QDir().mkpath(KtMySources::rootFolder() + "Units");
    QDir().mkpath(KtMySources::rootFolder() + "Words");
    AnsweredMySources& tab = world.buildPersonal();
    QTreeWidgetItem* units = folderItem(tab, "Units");
    tab.folderTree()->setCurrentItem(units);
    // Its own name does nothing and leaves the dialog open; a sibling's name is refused; a name
    // with "/" too; then a free name is taken.
    tab.names = QStringList{"Units", "Words", "a/b", "Topics"};
    tab.on_Rename_slot();
    QCOMPARE(tab.dialogs, (QStringList{"name Rename folder | visible 0 | modal 0",
                                       "message Tip: Name already exists | visible 0 | modal 1",
                                       "message Tip: Name already exists | visible 0 | modal 1"}));
    QVERIFY(isFolder("Topics"));
    QVERIFY(!isFolder("Units"));
    QCOMPARE(units->text(0), QString("Topics"));
    QCOMPARE(units->text(1), KtMySources::rootFolder() + "Topics");
    // The dialog starts with the folder's name.
    tab.names.clear();
    tab.on_Rename_slot();
    QCOMPARE(tab.renameFolderBox()->nameEdit()->text(), QString("Topics"));
}

void TestMySourcesFolders::renamedFolderListsUnderItsNewPath()
{
    PersonalWorld world;
    PersonalWorld::store("Units/Fractions/half.png", "red");
    PersonalWorld::store("Units/Fractions/Deep/quarter.png", "red");
    PersonalWorld::store("Units/unit.png", "red");
    AnsweredMySources& tab = world.buildPersonal();
    // Units is listed: after the rename it is listed again under its new path.
    tab.folderTree()->setCurrentItem(folderItem(tab, "Units"));
    tab.onTreeWidgetItemClicked(folderItem(tab, "Units"), 0);
    tab.names = QStringList{"Topics"};
    tab.on_Rename_slot();
    QCOMPARE(tab.currentFolderPath(), KtMySources::rootFolder() + "Topics");
    QCOMPARE(tab.history().current().key, KtMySources::rootFolder() + "Topics");
    QCOMPARE(KtResourceDescriptor::pathOf(tab.fileList()->item(0)), KtMySources::rootFolder() + "Topics/unit.png");
    tab.onTreeWidgetItemClicked(folderItem(tab, "Topics/Fractions/Deep"), 0);
    QCOMPARE(tab.fileList()->count(), 1);
    QCOMPARE(KtResourceDescriptor::pathOf(tab.fileList()->item(0)),
             KtMySources::rootFolder() + "Topics/Fractions/Deep/quarter.png");
    // A sub-folder listed while its parent is renamed is listed again under the new path.
    tab.folderTree()->setCurrentItem(folderItem(tab, "Topics"));
    tab.names = QStringList{"Units"};
    tab.on_Rename_slot();
    QCOMPARE(tab.currentFolderPath(), KtMySources::rootFolder() + "Units/Fractions/Deep");
    QCOMPARE(KtResourceDescriptor::pathOf(tab.fileList()->item(0)),
             KtMySources::rootFolder() + "Units/Fractions/Deep/quarter.png");
}

void TestMySourcesFolders::deletingAFolderWithAFileInUse()
{
    PersonalWorld world;
    const QString bell = PersonalWorld::store("Lesson/bell.mp3");
    PersonalWorld::store("Lesson/a.png", "red");
    PersonalWorld::store("Lesson/Sub/b.png", "red");
    QDir().mkpath(KtMySources::rootFolder() + "Lesson/Empty");
    AnsweredMySources& tab = world.buildPersonal();
    tab.folderTree()->setCurrentItem(folderItem(tab, "Lesson"));
    tab.onTreeWidgetItemClicked(folderItem(tab, "Lesson"), 0);
    tab.onListItemDoubleClicked(tab.fileList()->item(0)->toolTip() == "bell.mp3" ? tab.fileList()->item(0)
                                                                                   : tab.fileList()->item(1));
    QCOMPARE(tab.mySourcesPaths(), QStringList{bell});
    // Cancelled: nothing happens.
    tab.answers = {QMessageBox::Cancel};
    tab.on_Delete_slot();
    QVERIFY(QFileInfo::exists(KtMySources::rootFolder() + "Lesson/a.png"));
    // OK: the sound stays, with the folder and its item; the rest goes; no message.
    tab.dialogs.clear();
    tab.on_Delete_slot();
    QCOMPARE(tab.dialogs, QStringList{"message Tip: Are you sure you want to delete this folder? | visible 0 | modal 1"});
    QVERIFY(QFileInfo::exists(bell));
    QCOMPARE(QDir(KtMySources::rootFolder() + "Lesson").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"bell.mp3"});
    QVERIFY(folderItem(tab, "Lesson"));
    // The list still shows what it showed.
    QCOMPARE(tab.fileList()->count(), 2);
    QVERIFY(!modalDialogOpen);
    QCOMPARE(world.tools.calls.mid(world.tools.calls.size() - 2), (QStringList{"visible 0", "visible 1"}));
}

void TestMySourcesFolders::newResources()
{
    PersonalWorld world;
    PersonalWorld::store("Lesson/old.png", "red");
    QTemporaryDir disk;
    writePicture(disk.filePath("old.png"), 10, 10, "blue");
    writePicture(disk.filePath("new.png"), 10, 10, "blue");
    AnsweredMySources& tab = world.buildPersonal();
    tab.folderTree()->setCurrentItem(folderItem(tab, "Lesson"));
    tab.filesToAdd = QStringList{disk.filePath("old.png"), disk.filePath("new.png")};
    tab.on_NewResources_slot();
    QCOMPARE(tab.dialogs, (QStringList{"files | visible 0 | modal 0",
                                       "message Tips: Some files cannot be added. | visible 0 | modal 1"}));
    QCOMPARE(world.tools.calls, (QStringList{"visible 0", "visible 1"}));
    // The existing file is not overwritten; the folder is listed and entered in the history.
    QCOMPARE(pictureKind(KtResourceThumbnails::picture(KtMySources::rootFolder() + "Lesson/old.png", 20)),
             QString("#ff0000"));
    QCOMPARE(listedNames(tab.fileList()), (QStringList{"new.png", "old.png"}));
    QCOMPARE(tab.history().count(), 2);
    // No file chosen: no message, the folder is listed all the same.
    tab.dialogs.clear();
    tab.filesToAdd.clear();
    tab.fileList()->clear();
    tab.on_NewResources_slot();
    QCOMPARE(tab.dialogs, QStringList{"files | visible 0 | modal 0"});
    QCOMPARE(tab.fileList()->count(), 2);
}

void TestMySourcesFolders::rightPressMakesAFolderCurrent()
{
    PersonalWorld world;
    PersonalWorld::store("My Resource/photo.png", "red");
    PersonalWorld::store("Camera/shot.png", "red");
    AnsweredMySources& tab = world.buildPersonal();
    tab.resize(600, 500);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Through the window, as the window system delivers them: the slot asks which buttons are down.
    QWindow* window = tab.windowHandle();
    const auto at = [&](const QString& folder) {
        const QRect row = tab.folderTree()->visualItemRect(folderItem(tab, folder));
        return tab.folderTree()->viewport()->mapTo(&tab, QPoint(row.left() + 40, row.center().y()));
    };
    // A left click lists the folder and opens no menu.
    QTest::mouseClick(window, Qt::LeftButton, {}, at("My Resource"));
    QCOMPARE(listedNames(tab.fileList()), QStringList{"photo.png"});
    QVERIFY(!tab.folderMenu()->isVisible());
    QTest::mousePress(window, Qt::RightButton, {}, at("Camera"));
    QTRY_VERIFY(tab.folderMenu()->isVisible());
    QStringList texts;
    for (QAction* action : tab.folderMenu()->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Add folder", "New Resources", "Delete", "Rename"}));
    // Current for the filter and a refresh; the list still shows the other folder.
    QCOMPARE(tab.currentFolderPath(), KtMySources::rootFolder() + "Camera");
    QCOMPARE(tab.folderTree()->currentItem(), folderItem(tab, "Camera"));
    QCOMPARE(listedNames(tab.fileList()), QStringList{"photo.png"});
    tab.folderMenu()->hide();
    QTest::mouseRelease(window, Qt::RightButton, {}, at("Camera"));
    tab.keywordEdit()->setText("png");
    QCOMPARE(listedNames(tab.fileList()), QStringList{"shot.png"});
    // The menu's actions work on the pressed folder.
    tab.names = QStringList{"Shots"};
    tab.folderMenu()->actions().first()->trigger();
    QVERIFY(isFolder("Camera/Shots"));
}

KT_TEST(TestMySourcesFolders)
#include "TestMySourcesFolders.moc"
