// Taking over the lesson of a run that did not end: its pages come back in order with their
// pictures, it counts as changed, and a folder that cannot be taken over is kept.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QtTest>

namespace {

// A lesson of two pages, a picture on the first, left as a crash leaves its working folder; the
// copy's path and the page ids.
QString leaveLesson(const QString& into, QStringList& ids)
{
    MainWindowWorld world;
    world.start();
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = into + "-red.png";  // the teacher's picture outlives the run
    if (!picture.save(path) || !world.window->getBoard()->insertImage(path, QPointF(50, 50)))
        return {};
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    world.files.flush();
    for (int i = 0; i < pages->pageCount(); ++i)
        ids << pages->getPageId(i);
    const QString working = world.files.getWorkingPath();
    if (!FileService::copyDirectory(working, into))
        return {};
    // Left where it was written: its relations name its own resources.
    for (const QString& name : QDir(into + "/Slides").entryList({"*.rels"}, QDir::Files)) {
        QFile rels(into + "/Slides/" + name);
        if (!rels.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(rels.readAll()).replace(working, into);
        rels.close();
        if (!rels.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        rels.write(text.toUtf8());
    }
    return into;
}

} // namespace

class TestRecoverDocument : public QObject
{
    Q_OBJECT

private slots:
    void lessonComesBackAndSaves();
    void folderThatCannotBeTakenOverIsKept_data();
    void folderThatCannotBeTakenOverIsKept();
};

void TestRecoverDocument::lessonComesBackAndSaves()
{
    QTemporaryDir keep;
    QStringList ids;
    const QString left = leaveLesson(keep.filePath("left"), ids);
    QVERIFY(!left.isEmpty());
    QCOMPARE(ids.size(), 2);

    MainWindowWorld world;
    world.start(false);
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.window->onOuterRecoverDocument(left);
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    QCOMPARE(pages->pageCount(), 2);
    QCOMPARE(pages->getPageId(0), ids[0]);
    QCOMPARE(pages->getPageId(1), ids[1]);
    QVERIFY(!world.window->recoveringDocument());
    QVERIFY(world.files.isModified());
    QVERIFY(!QFileInfo::exists(left));

    // The picture is found again (its file lies outside the folder, which is now gone).
    Slide* first = world.window->getBoard()->getSlideById(ids[0]);
    QVERIFY(first);
    QCOMPARE(first->elements().size(), 1);
    auto* picture = dynamic_cast<PictureElemnt*>(first->elements().value(0));
    QVERIFY(picture);
    QVERIFY(QFileInfo::exists(picture->imageSource()));

    world.window->savePath = world.dir.filePath("Lesson");
    QVERIFY(world.window->saveDocument(false));
    QVERIFY(QFileInfo::exists(world.dir.filePath("Lesson.KTF")));
}

void TestRecoverDocument::folderThatCannotBeTakenOverIsKept_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("no Board.xml") << "noBoard";
    QTest::newRow("a page id with a folder step") << "dots";
    QTest::newRow("a page id with a separator") << "slash";
}

void TestRecoverDocument::folderThatCannotBeTakenOverIsKept()
{
    QFETCH(QString, damage);
    QTemporaryDir keep;
    QStringList ids;
    const QString left = leaveLesson(keep.filePath("left"), ids);
    QVERIFY(!left.isEmpty());
    QFile board(left + "/Board.xml");
    if (damage == "noBoard") {
        QVERIFY(board.remove());
    } else {
        QVERIFY(board.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(board.readAll());
        board.close();
        text.replace(ids[1], damage == "dots" ? "../escape" : "a/b");
        QVERIFY(board.open(QIODevice::WriteOnly | QIODevice::Truncate));
        board.write(text.toUtf8());
        board.close();
    }

    MainWindowWorld world;
    world.start(false);
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.window->onOuterRecoverDocument(left);
    // Kept for the next start, the teacher told, a new document to go on with.
    QVERIFY(QFileInfo::exists(left + "/Slides/" + ids[0]));
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 1);
}

KT_TEST(TestRecoverDocument)
#include "TestRecoverDocument.moc"
