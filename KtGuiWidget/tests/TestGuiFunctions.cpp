// The library's exported picture and keyboard functions.
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "platform/FakeTouchKeyboard.h"

#include <QPainter>
#include <QtTest>

class TestGuiFunctions : public QObject
{
    Q_OBJECT

private slots:
    void reversePixmapTwiceGivesTheInput();
    void pixmapAddLockFadesAndPlacesTheLock();
    void tabTipTogglesAndCloses();
};

void TestGuiFunctions::reversePixmapTwiceGivesTheInput()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // One marked corner in a picture that is not square shows the direction: mirrored left to
    // right in a width of 4, x = 0 becomes x = 3 and the row stays 0.
    image.setPixel(0, 0, qRgb(255, 0, 0));
    const QPixmap once = reversePixmap(QPixmap::fromImage(image));
    QCOMPARE(once.toImage().pixel(3, 0), qRgb(255, 0, 0));
    // QImage counts pictures of different formats as unequal, so the result is converted to the
    // input's format first.
    QCOMPARE(reversePixmap(once).toImage().convertToFormat(QImage::Format_ARGB32), image);
}

void TestGuiFunctions::pixmapAddLockFadesAndPlacesTheLock()
{
    QImage base(64, 64, QImage::Format_ARGB32);
    base.fill(qRgb(0, 0, 255));
    QImage lock(4, 4, QImage::Format_ARGB32);
    lock.fill(qRgb(255, 0, 0));

    const QImage result = pixmapAddLock(QPixmap::fromImage(base), QPixmap::fromImage(lock))
                              .toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(result.pixel(10, 10)), 76);           // 255 x 0.3, truncated
    QCOMPARE(result.pixel(46, 46), qRgb(255, 0, 0));      // the lock's top-left corner
    // One pixel up and to the left there is only the faded base, so the lock starts exactly at
    // (46, 46).
    QCOMPARE(qAlpha(result.pixel(45, 45)), 76);
}

void TestGuiFunctions::tabTipTogglesAndCloses()
{
    Platform::FakeTouchKeyboard keyboard;
    showTabTip();
    QVERIFY(keyboard.shown);
    QVERIFY(closeTabTip());
    // With nothing left to close, the second call reports false. The count of 1 below shows that
    // only showing the keyboard toggled it, not closing it.
    QVERIFY(!closeTabTip());
    QCOMPARE(keyboard.toggles, 1);
}

KT_TEST(TestGuiFunctions)
#include "TestGuiFunctions.moc"
