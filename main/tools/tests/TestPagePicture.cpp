// A board window's picture on the page: saved whole under a new name in the temporary folder and put,
// selected, at the page point under the screen point asked for, also on a zoomed and scrolled page;
// nothing on the page, a message and a log line naming the file when it cannot be saved; saved but
// put nowhere without an application.
#include "tools/PagePicture.h"
#include "tools/tests/InstrumentWindows.h"
#include "tools/tests/PagePictureChecks.h"

#include "KtTestRegistry.h"

#include "canvas/PictureElemnt.h"

#include <QDir>
#include <QGraphicsItem>
#include <QtTest>

namespace {

QImage testPicture()
{
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(QColor(30, 140, 60));
    return picture;
}

} // namespace

class TestPagePicture : public QObject
{
    Q_OBJECT

private slots:
    void savedPictureLandsUnderTheScreenPoint_data();
    void savedPictureLandsUnderTheScreenPoint();
    void unsavedPictureIsReportedAndNotInserted();
    void withoutApplicationSavedOnly();
};

void TestPagePicture::savedPictureLandsUnderTheScreenPoint_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("page as it is") << false;
    QTest::newRow("zoomed and scrolled page") << true;
}

void TestPagePicture::savedPictureLandsUnderTheScreenPoint()
{
    QFETCH(bool, zoomed);
    InstrumentWorld w(zoomed);
    const QPointF pagePoint(300, 200);
    const QPoint global = w.onScreen(pagePoint);

    QGraphicsItem* item = PagePicture::putAt(w.app(), &w.running.world.files, testPicture(), global, true);

    QVERIFY(item);
    const auto pictures = elementsOf<PictureElemnt>(w.page());
    QCOMPARE(pictures.size(), 1);
    QVERIFY(item->isSelected());
    QVERIFY(nearPoint(w.onScreen(item->scenePos()), global));
    // The file beside the document is the whole picture under a name of its own.
    const QStringList saved = picturesIn(w.running.world.files.getTempPath());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(QImage(w.running.world.files.getTempPath() + QLatin1Char('/') + saved.first()).size(), QSize(120, 80));
}

void TestPagePicture::unsavedPictureIsReportedAndNotInserted()
{
    InstrumentWorld w;
    const QString temp = w.running.world.files.getTempPath();
    QVERIFY(blockFolder(temp));
    bubbleText();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved as \"?") +
                                                          QRegularExpression::escape(temp + QLatin1Char('/'))));
    QGraphicsItem* item = PagePicture::putAt(w.app(), &w.running.world.files, testPicture(), QPoint(400, 300), true);

    QVERIFY(!item);
    QVERIFY(elementsOf<PictureElemnt>(w.page()).isEmpty());
    QCOMPARE(bubbleText(), PagePicture::notSavedText());
}

void TestPagePicture::withoutApplicationSavedOnly()
{
    InstrumentWorld w;
    QVERIFY(!PagePicture::putAt(nullptr, &w.running.world.files, testPicture(), QPoint(400, 300), true));
    QCOMPARE(picturesIn(w.running.world.files.getTempPath()).size(), 1);
    QVERIFY(elementsOf<PictureElemnt>(w.page()).isEmpty());
}

KT_TEST(TestPagePicture)
#include "TestPagePicture.moc"
