// The background-picture style, the nine-slice background image and the memory trimmer.
#include "utils/AppMemoryCleaner.h"
#include "widget/KtStyleSheets.h"

#include "KtTestRegistry.h"
#include "KtTestLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void backgroundPicture();
    void backgroundImage();
    void unreadableBackgroundIsTransparent();
    void memoryCleaner();
};

void TestStyleSheets::backgroundPicture()
{
    // The whole string is compared, so a changed space or a reordered property in the style fails
    // here.
    QCOMPARE(backgroundPictureStyle(QStringLiteral(":/tools/images/tools/gray.png")),
             QStringLiteral("QToolButton{background-image:url(':/tools/images/tools/gray.png');background-repeat: "
                            "no-repeat;background-position:center;border:none;}"));
}

void TestStyleSheets::backgroundImage()
{
    // A 30 x 30 picture: its top-left 10 x 10 corner red, the rest blue.
    QTemporaryDir dir;
    QImage picture(30, 30, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, Qt::red);
    const QString path = dir.filePath("frame.png");
    // PNG is lossless, so the exact colours can be compared after loading. The file has to be on
    // disk before createBkgImage gets its path, and it goes with the temporary directory.
    QVERIFY(picture.save(path));

    // Stretching the whole picture to 200 x 100 would spread the red over about 66 x 33 pixels.
    // Red at (9, 9) and blue at (12, 12) therefore show that the corner kept its 10 x 10 size.
    const QImage image = createBkgImage(path, QSize(200, 100), 10, 10);
    QCOMPARE(image.size(), QSize(200, 100));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(9, 9), QColor(Qt::red));
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(150, 50), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(199, 99), QColor(Qt::blue));
}

void TestStyleSheets::unreadableBackgroundIsTransparent()
{
    // A file that cannot be loaded still has to give an image of the requested size, with alpha 0
    // in each pixel.
    const QImage image = createBkgImage(QStringLiteral("/nonexistent/frame.png"), QSize(40, 20), 5, 5);
    QCOMPARE(image.size(), QSize(40, 20));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestStyleSheets::memoryCleaner()
{
    // Our own process is trimmed without a word; another one cannot be, and says why.
    AppMemoryCleaner::ClearCurrentProcessMemory();
    const KtTests::CategoryOn debug("kt.uikit");
    // The expected message has to be registered before the call that logs it, and QtTest fails the
    // test if it never comes. The pattern leaves the error text open and pins the number at its
    // end.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error Status COde: \".*code [0-9]+\\)\"$"));
    AppMemoryCleaner::ClearProcessMemory(1);
}

KT_TEST(TestStyleSheets)
#include "TestStyleSheets.moc"
