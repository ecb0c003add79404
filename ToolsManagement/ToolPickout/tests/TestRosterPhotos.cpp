// The roster cards' photos: each read once on a worker, decoded at the cards' size, within the
// picture limit; a draw over a roster of 100,000 reads only the photos its cards show.
#include "KtTestRegistry.h"

#include "KtPhopo.h"
#include "KtPhotoManage.h"
#include "PhotoFixtures.h"
#include "RosterPhotos.h"
#include "StudentRoster.h"
#include "ToolScreen.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class TestRosterPhotos : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void aDrawReadsOnlyTheShownPhotos();

private:
    ToolScreen::Override m_screen{QRect(0, 0, 1920, 1080)};
    QTemporaryDir m_dir;
};

void TestRosterPhotos::read_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");   // a part of the reason; "" for a photo that is read
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("photo not written");
        return name;
    };
    QImage small(400, 300, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    small.save(m_dir.filePath("small.png"));
    writeUniformJpeg(m_dir.filePath("huge.jpg"), QSize(20000, 20000));
    QTest::newRow("a small PNG") << "small.png" << "";
    // 400 million pixels, decoded at an eighth of its sides.
    QTest::newRow("a JPEG of 20000 x 20000") << "huge.jpg" << "";
    // A header that announces 400 million pixels, of a format decoded whole.
    QTest::newRow("a PPM of 20000 x 20000") << write("huge.ppm", "P6\n20000 20000\n255\n" + QByteArray(64, 'x'))
                                            << "more than";
    QTest::newRow("not a picture") << write("notes.png", "not a picture") << "";
    QTest::newRow("no such file") << "missing.png" << "";
}

void TestRosterPhotos::read()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    const QSize box = KtPhopo::largePhotoBox(PickVariant::Tool);
    QString reason;
    const QImage photo = RosterPhotos::read(m_dir.filePath(name), box, &reason);
    const bool readable = name == "small.png" || name == "huge.jpg";
    QCOMPARE(photo.isNull(), !readable);
    if (readable) {
        QCOMPARE(photo.size(), box);
        QVERIFY(reason.isEmpty());
    } else {
        QVERIFY(!reason.isEmpty());
        QVERIFY2(reason.contains(why), qPrintable(reason));
    }
}

void TestRosterPhotos::aDrawReadsOnlyTheShownPhotos()
{
    // 100,000 students sharing six photos of 20000 x 20000 pixels.
    QStringList photos;
    for (int i = 0; i < 6; ++i) {
        photos << m_dir.filePath(QStringLiteral("student%1.jpg").arg(i));
        QVERIFY(writeUniformJpeg(photos.last(), QSize(20000, 20000)));
    }
    QList<QList<QVariant>> rows{{"Name", "StudentNo", "GroupNo", "Picture"}};
    for (int i = 1; i <= 100'000; ++i)
        rows.append({QStringLiteral("Student %1").arg(i), i, i % 7, photos.at(i % 6)});
    QVERIFY(studentRoster().import(rows));
    QCOMPARE(studentRoster().size(), 100'000);

    KtPhotoManage view;
    view.setCardCount(6);
    S_ChoseSetting setting;
    setting.rangeStart = 1;
    setting.rangeEnd = studentRoster().size();
    setting.number = 6;
    setting.isAuto = false;
    setting.isExcel = true;
    RosterPhotos* read = view.photos();
    // A draw, its cards painted (painting a card asks for its photo); the photos shown, once read.
    const auto draw = [&view, &setting, read] {
        view.startSelect(setting);
        view.stopAll();
        QSet<QString> shown;
        for (int i = 0; i < 6; ++i) {
            KtPhopo* card = view.cards().at(i);
            card->grab();
            shown << studentRoster().at(card->targetText().toInt())->picture;
        }
        const bool ready = QTest::qWaitFor([&] {
            return std::all_of(shown.cbegin(), shown.cend(), [read](const QString& path) { return !read->photo(path).isNull(); });
        }, 60000);
        return ready ? shown : QSet<QString>();
    };
    const QSet<QString> first = draw();
    QVERIFY(!first.isEmpty());
    // Each photo was read once, at the cards' size, and no other one.
    QCOMPARE(read->filesRead(), first.size());
    for (const QString& path : first)
        QCOMPARE(read->photo(path).size(), KtPhopo::largePhotoBox(PickVariant::Tool));
    // The next draw reads only the photos not read yet.
    const QSet<QString> second = draw();
    QVERIFY(!second.isEmpty());
    QCOMPARE(read->filesRead(), QSet<QString>(first).unite(second).size());
    QVERIFY(studentRoster().import({{"Name", "StudentNo", "GroupNo", "Picture"}}));
}

KT_TEST(TestRosterPhotos)
#include "TestRosterPhotos.moc"
