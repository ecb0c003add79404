// Dragging an item out of a resource list: the format and texts chosen by the tab's tag and the
// item's kind, each read back as the board reads it; the shortcut of the Personal tab; the drag
// picture; what starts no drag (a short move, an empty list, a descriptor of two fields); and the
// list refusing its own items.

#include "KtTestRegistry.h"
#include "ktpageresourcewidget/KtMySourcesItem.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceDrag.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"

#include "platform/Folders.h"
#include "platform/ShellLinks.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using namespace KtResourceDrag;

const char* const kFormats[] = {kApplicationFormat, kImageFormat, kFlashFormat, kMovieFormat,
                                kMusicFormat,       kOtherFormat, kSubjectResourcesFormat};

// "Image a.png|png": the one format the data carries and its texts; "none" without a format.
QString readBack(const QMimeData* data)
{
    if (!data)
        return "no drag";
    QStringList found;
    for (const char* format : kFormats)
        if (data->hasFormat(format))
            found << QString(format).mid(QString("KtSourcesListWidget-").size()) + ' '
                         + textsFromMimeData(data, format, 3).join('|');
    if (data->formats().size() != found.size())
        return "foreign formats " + data->formats().join(',');
    return found.isEmpty() ? QString("none") : found.join(" + ");
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct DragList
{
    DragList()
    {
        list.resize(400, 300);
        list.setIconSize(QSize(64, 64));
    }
    // One item with the descriptor (and the path role when given), pressed at its centre.
    QListWidgetItem* add(const QString& descriptor, const QPixmap& icon = QPixmap(), const QString& pathRole = {})
    {
        auto* item = new QListWidgetItem(icon.isNull() ? QIcon() : QIcon(icon), "item", &list);
        item->setData(KtResourceDescriptor::kDescriptorRole, descriptor);
        if (!pathRole.isEmpty())
            item->setData(KtResourceDescriptor::kPathRole, pathRole);
        return item;
    }
    QPoint centre(QListWidgetItem* item) const { return list.visualItemRect(item).center(); }
    void press(const QPoint& at) { sendMouse(list.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void moveHeld(const QPoint& at) { sendMouse(list.viewport(), QEvent::MouseMove, at, Qt::LeftButton); }
    std::unique_ptr<QMimeData> dataAt(QListWidgetItem* item, QPixmap* picture = nullptr)
    {
        press(centre(item));
        QPixmap drawn;
        std::unique_ptr<QMimeData> data(list.createResourceMimeData(drawn));
        if (picture)
            *picture = drawn;
        return data;
    }

    KtSourcesListWidget list;
};

} // namespace

class TestResourceDrag : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void pathRoleWins();
    void personalShortcut();
    void dragPicture();
    void whatStartsNoDrag();
    void dropsOnResourceLists();
};

void TestResourceDrag::formats_data()
{
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<QString>("carried");
    const QString doc = "/home/t/report.docx";
    QTest::newRow("Personal docx: nothing") << "docx;report;" + doc + ";KtMySources" << "none";
    QTest::newRow("Computer docx: other") << "docx;report;" + doc + ";KtMyComputer" << "other " + doc;
    QTest::newRow("Search pptx: nothing") << "pptx;slides;/s/slides.pptx;KtAdvancedSearch" << "none";
    QTest::newRow("Computer app: other") << "app;tool;/s/tool;KtMyComputer" << "other /s/tool";
    QTest::newRow("Personal xls: a picture") << "xls;marks;/p/marks.xls;KtMySources" << "Image /p/marks.xls|xls";
    QTest::newRow("Search xls: a picture") << "xls;marks;/p/marks.xls;KtAdvancedSearch" << "Image /p/marks.xls|xls";
    QTest::newRow("Computer xls: other") << "xls;marks;/p/marks.xls;KtMyComputer" << "other /p/marks.xls";
    QTest::newRow("Computer xlsx: other") << "xlsx;marks;/p/marks.xlsx;KtMyComputer" << "other /p/marks.xlsx";
    QTest::newRow("swf") << "swf;clock;/p/clock.swf;KtMySources" << "Flash /p/clock.swf";
    QTest::newRow("mp3: Music") << "mp3;song;/p/song.mp3;KtMyComputer" << "Music /p/song.mp3";
    QTest::newRow("mid: Music, inside *.midi") << "mid;tune;/p/tune.mid;KtAdvancedSearch" << "Music /p/tune.mid";
    QTest::newRow("rm: Movie") << "rm;clip;/p/clip.rm;KtMyComputer" << "Movie /p/clip.rm";
    QTest::newRow("mp: Movie") << "mp;clip;/p/clip.mp;KtMySources" << "Movie /p/clip.mp";
    QTest::newRow("no suffix: Movie") << ";clip;/p/clip;KtMyComputer" << "Movie /p/clip";
    QTest::newRow("MP4: a picture") << "MP4;CLIP;/p/CLIP.MP4;KtMyComputer" << "Image /p/CLIP.MP4|MP4";
    QTest::newRow("png: a picture with its kind") << "png;cat;/p/cat.png;KtMySources" << "Image /p/cat.png|png";
    QTest::newRow("Local picture: the text after the last dot")
        << "Image;Cat;/lib/Image/cat.photo.png;KtLocalResources" << "Image /lib/Image/cat.photo.png|png";
    QTest::newRow("Local Application: its name")
        << "Application;Match 2;/lib/Application/Match 2;KtLocalResources" << "Application Match 2";
    QTest::newRow("Local Flash") << "Flash;Clock;/lib/clock.swf;KtLocalResources" << "Flash /lib/clock.swf";
    QTest::newRow("Local Movie") << "Movie;Film;/lib/film.mp4;KtLocalResources" << "Movie /lib/film.mp4";
    QTest::newRow("Local Music") << "Music;Song;/lib/song.mp3;KtLocalResources" << "Music /lib/song.mp3";
    QTest::newRow("Local other type") << "Text;Notes;/lib/notes.txt;KtLocalResources" << "none";
    QTest::newRow("Local kinds are case-sensitive") << "image;Cat;/lib/cat.png;KtLocalResources" << "none";
    QTest::newRow("Subject: the file's address")
        << "mp4;Volcano;http://library.test/f/volcano.mp4;KtSubjectResources" << "KtSubjectResources http://library.test/f/volcano.mp4";
    QTest::newRow("further fields before the tag") << "mp3;song;/p/song.mp3;/p/song.lnk;KtMySources" << "Music /p/song.mp3";
    QTest::newRow("an unknown tag") << "png;cat;/p/cat.png;KtElsewhere" << "none";
    QTest::newRow("three fields: the path is the tag") << "png;cat;KtMyComputer" << "Image KtMyComputer|png";
    QTest::newRow("two fields: no drag") << "png;KtMyComputer" << "no drag";
}

void TestResourceDrag::formats()
{
    QFETCH(QString, descriptor);
    QFETCH(QString, carried);
    DragList drag;
    QListWidgetItem* item = drag.add(descriptor);
    const std::unique_ptr<QMimeData> data = drag.dataAt(item);
    QCOMPARE(readBack(data.get()), carried);
}

void TestResourceDrag::pathRoleWins()
{
    // A ";" in the file name shifts the descriptor's fields; the path role keeps the file.
    DragList drag;
    QListWidgetItem* item = drag.add("png;a;b;/p/a;b.png;KtMySources", QPixmap(), "/p/a;b.png");
    QCOMPARE(readBack(drag.dataAt(item).get()), QString("Image /p/a;b.png|png"));
    QCOMPARE(KtResourceDescriptor::pathOf(item), QString("/p/a;b.png"));
}

void TestResourceDrag::personalShortcut()
{
    QTemporaryDir dir;
    const QString song = dir.filePath("music/song.mp3");
    QDir().mkpath(dir.filePath("music"));
    QFile(song).open(QIODevice::WriteOnly);
    const QString link = dir.filePath("Personal/song.mp3.lnk");
    QDir().mkpath(dir.filePath("Personal"));
    QVERIFY(Platform::shellLinks().create(song, link));
    DragList drag;
    QCOMPARE(readBack(drag.dataAt(drag.add("mp3;song.mp3;" + link + ";KtMySources")).get()), "Music " + song);
    QCOMPARE(readBack(drag.dataAt(drag.add("mp3;song.mp3;" + link + ";KtAdvancedSearch")).get()), "Music " + song);
    // The Computer tab takes a shortcut as it is.
    QCOMPARE(readBack(drag.dataAt(drag.add("mp3;song.mp3;" + link + ";KtMyComputer")).get()), "Music " + link);
    // A file that is no link gives no target: the path becomes empty, as it always has.
    const QString plain = dir.filePath("Personal/notes.lnk");
    QFile(plain).open(QIODevice::WriteOnly);
    QCOMPARE(readBack(drag.dataAt(drag.add("png;notes;" + plain + ";KtMySources")).get()), QString("Image |png"));
}

void TestResourceDrag::dragPicture()
{
    DragList drag;
    QPixmap large(600, 400);
    large.fill(Qt::red);
    QPixmap picture;
    drag.dataAt(drag.add("png;big;/p/big.png;KtMyComputer", large), &picture);
    QCOMPARE(picture.size(), QSize(300, 200));
    QPixmap small(40, 30);
    small.fill(Qt::blue);
    drag.dataAt(drag.add("png;small;/p/small.png;KtMyComputer", small), &picture);
    QCOMPARE(picture.size(), QSize(40, 30));
    // Without an icon, a Personal item drags its widget's picture; other tabs drag none.
    QPixmap own(50, 50);
    own.fill(Qt::green);
    QListWidgetItem* personal = drag.add("png;own;/p/own.png;KtMySources");
    drag.list.setItemWidget(personal, new KtMySourcesItem(own, "own"));
    drag.dataAt(personal, &picture);
    // At the item's thumbnail size.
    QCOMPARE(picture.size(), QSize(97, 97));
    QCOMPARE(picture.toImage().pixelColor(48, 48), QColor(Qt::green));
    QListWidgetItem* computer = drag.add("png;own;/p/own.png;KtMyComputer");
    drag.list.setItemWidget(computer, new KtMySourcesItem(own, "own"));
    drag.dataAt(computer, &picture);
    QVERIFY(picture.isNull());
}

void TestResourceDrag::whatStartsNoDrag()
{
    DragList drag;
    drag.list.show();
    const int distance = QApplication::startDragDistance();
    // An empty list takes no mouse moves at all.
    drag.press(QPoint(20, 20));
    drag.moveHeld(QPoint(20 + 3 * distance, 20));
    QVERIFY(!drag.list.findChild<QDrag*>());
    QListWidgetItem* item = drag.add("png;cat;/p/cat.png;KtMyComputer");
    const QPoint at = drag.centre(item);
    drag.press(at);
    drag.moveHeld(at + QPoint(distance - 1, 0));
    QVERIFY(!drag.list.findChild<QDrag*>());
    // At the distance, counted as a Manhattan length, the drag runs (and ends at once off screen).
    drag.moveHeld(at + QPoint(distance / 2, distance - distance / 2));
    QDrag* started = drag.list.findChild<QDrag*>();
    QVERIFY(started);
    QCOMPARE(readBack(started->mimeData()), QString("Image /p/cat.png|png"));
    QCOMPARE(started->supportedActions(), Qt::DropActions(Qt::MoveAction));
    QTRY_VERIFY(!drag.list.findChild<QDrag*>());
    // A descriptor of two fields starts none, and neither does a press beside the items.
    drag.list.clear();
    QListWidgetItem* broken = drag.add("png;KtMyComputer");
    drag.press(drag.centre(broken));
    drag.moveHeld(drag.centre(broken) + QPoint(3 * distance, 0));
    QVERIFY(!drag.list.findChild<QDrag*>());
    drag.press(QPoint(390, 290));
    drag.moveHeld(QPoint(390 - 3 * distance, 290));
    QVERIFY(!drag.list.findChild<QDrag*>());
    QCOMPARE(drag.list.count(), 1);
}

void TestResourceDrag::dropsOnResourceLists()
{
    // Another list's items are taken as a move, and the drop adds nothing; the drag of the list's
    // own items is refused over it (checked during a real drag on an X server).
    DragList drag;
    QVERIFY(drag.list.acceptDrops());
    QVERIFY(drag.list.dragEnabled());
    QCOMPARE(drag.list.movement(), QListView::Static);
    QCOMPARE(drag.list.viewMode(), QListView::IconMode);
    drag.add("png;cat;/p/cat.png;KtMyComputer");
    std::unique_ptr<QMimeData> data(KtResourceDrag::createMimeData(kImageFormat, {"/p/dog.png", "png"}));
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(drag.list.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::MoveAction);
    QDropEvent drop(QPointF(50, 50), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(drag.list.viewport(), &drop);
    QCOMPARE(drag.list.count(), 1);
}

KT_TEST(TestResourceDrag)
#include "TestResourceDrag.moc"
