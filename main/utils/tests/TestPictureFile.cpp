// The quick PNG writer of page pictures and thumbnails: what it writes reads back pixel for pixel
// in every picture kind, and a device that does not take the whole picture is a failure.

#include "KtTestRegistry.h"

#include "utils/PictureFile.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Takes `room` bytes, then refuses: a disk that fills up during the write.
class FillingDevice : public QIODevice
{
public:
    explicit FillingDevice(qint64 room)
        : m_room(room)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        if (length > m_room)
            return -1;
        m_room -= length;
        return length;
    }

private:
    qint64 m_room;
};

QImage noise(const QSize& size, QImage::Format format, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | (format == QImage::Format_ARGB32 ? 0 : 0xff000000));
    // Flat stretches as well, as on a page.
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xffffffff);
    return image.convertToFormat(format);
}

} // namespace

class TestPictureFile : public QObject
{
    Q_OBJECT

private slots:
    void quickPngReadsBackTheSame_data();
    void quickPngReadsBackTheSame();
    void quickPngFailures();
};

void TestPictureFile::quickPngReadsBackTheSame_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("page picture (RGB32)") << noise(QSize(61, 47), QImage::Format_RGB32, 1) << false;
    QTest::newRow("with transparency") << noise(QSize(33, 20), QImage::Format_ARGB32, 2) << true;
    QTest::newRow("premultiplied") << noise(QSize(16, 9), QImage::Format_ARGB32_Premultiplied, 3) << true;
    QTest::newRow("24-bit rows") << noise(QSize(13, 7), QImage::Format_RGB888, 4) << false;
    QTest::newRow("grey") << noise(QSize(10, 10), QImage::Format_Grayscale8, 5) << false;
    QTest::newRow("one pixel") << noise(QSize(1, 1), QImage::Format_RGB32, 6) << false;
}

void TestPictureFile::quickPngReadsBackTheSame()
{
    QFETCH(QImage, picture);
    QFETCH(bool, alpha);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(PictureFile::writeQuickPng(picture, &buffer));
    const QImage read = QImage::fromData(buffer.data(), "PNG");
    QVERIFY(!read.isNull());
    QCOMPARE(read.hasAlphaChannel(), alpha);
    QCOMPARE(read.size(), picture.size());
    const QImage::Format common = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QCOMPARE(read.convertToFormat(common), picture.convertToFormat(common));
}

void TestPictureFile::quickPngFailures()
{
    const QImage picture = noise(QSize(200, 100), QImage::Format_RGB32, 7);
    QBuffer closed;
    QVERIFY(!PictureFile::writeQuickPng(picture, &closed));
    QVERIFY(!PictureFile::writeQuickPng(picture, nullptr));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(!PictureFile::writeQuickPng(QImage(), &buffer));
    QCOMPARE(buffer.size(), qint64(0));
    // Full after the header, and in the middle of the rows.
    for (const qint64 room : {qint64(40), qint64(5000)}) {
        FillingDevice disk(room);
        QVERIFY2(!PictureFile::writeQuickPng(picture, &disk), qPrintable(QString::number(room)));
    }
}

KT_TEST(TestPictureFile)
#include "TestPictureFile.moc"
