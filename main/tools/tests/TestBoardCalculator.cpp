// The board's calculator: its keys and memory through the calculator program's arithmetic, the
// close mark and the drag beside it, and the keys' unscaled height margin on a 4K screen.

#include "tools/screen/KtCalculator.h"

#include "canvas/Board.h"

#include "KtCalculatorButton.h"
#include "KtTestRegistry.h"
#include "utils/ScreenScale.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// QVERIFY2 returns from this helper alone, so a missing key marks the test as failed and skips the
// remaining keys, yet the calling test runs on.
void pressKeys(KtCalculator& calculator, const QStringList& keys)
{
    for (const QString& text : keys) {
        KtCalculatorButton* key = calculator.key(text);
        QVERIFY2(key, qPrintable(text));
        key->click();
    }
}

// Delivers the event synchronously, with `at` in the widget's own coordinates; a release reports
// no button as held, a press or move the left one.
void sendPress(QWidget& widget, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The board's design screen for the test's length.
struct DesignScreen
{
    // The member initialiser runs before the constructor's body, so this holds the old screen by
    // the time the body overwrites the global.
    QRect before = g_screenRect;
    explicit DesignScreen(const QRect& screen) { g_screenRect = screen; }
    ~DesignScreen() { g_screenRect = before; }
};

} // namespace

class TestBoardCalculator : public QObject
{
    Q_OBJECT

private slots:
    void keysAndMemory()
    {
        KtCalculator calculator;
        QCOMPARE(calculator.windowTitle(), QStringLiteral("Calculator"));
        QVERIFY(calculator.windowFlags() & Qt::BypassWindowManagerHint);
        // The running result is 7 × 8 = 56, then 56 + 2 = 58.
        pressKeys(calculator, {"7", "×", "8", "+", "2", "="});
        QCOMPARE(calculator.display()->text(), QStringLiteral("58"));
        // MS stores the 58 on display, M+ adds the newly typed 3, and MR brings back 61.
        pressKeys(calculator, {"MS", "CE", "3", "M+", "MR"});
        QCOMPARE(calculator.display()->text(), QStringLiteral("61"));
        // Dividing by zero shows the error text and must leave the memory at 61, which is checked
        // next.
        pressKeys(calculator, {"1", "÷", "0", "="});
        QCOMPARE(calculator.display()->text(), QStringLiteral("####"));
        QCOMPARE(calculator.logic().memory(), 61.0);
    }

    void closeMarkAndDragBesideIt()
    {
        KtCalculator calculator;
        QSignalSpy closed(&calculator, &KtCalculator::onClose);
        calculator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calculator));
        const QRect mark = calculator.closeArea();
        // One pixel left of the mark: a drag.
        const QPoint beside(mark.left() - 1, 5);
        const QPoint start = calculator.pos();
        sendPress(calculator, QEvent::MouseButtonPress, beside);
        sendPress(calculator, QEvent::MouseMove, beside + QPoint(-30, 12));
        sendPress(calculator, QEvent::MouseButtonRelease, beside + QPoint(-30, 12));
        QTRY_COMPARE_WITH_TIMEOUT(calculator.pos(), start + QPoint(-30, 12), 10000);
        QCOMPARE(closed.count(), 0);
        QVERIFY(calculator.isVisible());

        // Something has to be on the display first, or the check for an empty one after closing
        // would prove nothing.
        pressKeys(calculator, {"4"});
        // The mark's leftmost column already counts as the mark, and the press closes without a
        // release.
        sendPress(calculator, QEvent::MouseButtonPress, QPoint(mark.left(), 5));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!calculator.isVisible());
        QVERIFY(calculator.display()->text().isEmpty());
    }

    void keyMarginUnscaledOn4K()
    {
        // Must come before the calculator, which is then built under this screen and destroyed
        // before the old one returns.
        DesignScreen uhd(QRect(0, 0, 3840, 2160));
        // Shows that scaling is in force (20 becomes 40), so a margin of 20 below really is
        // unscaled.
        QCOMPARE(scaledHeight(20), 40);
        KtCalculator calculator;
        KtCalculatorButton* key = calculator.key(QStringLiteral("5"));
        QVERIFY(key);
        QCOMPARE(key->heightMargin(), 20);
        // The qualified call bypasses the key's own override and gives the plain button's height,
        // to which the margin is added.
        QCOMPARE(key->sizeHint().height(), key->QToolButton::sizeHint().height() + 20);
        QCOMPARE(calculator.width(), 680);
    }
};

KT_TEST(TestBoardCalculator)
#include "TestBoardCalculator.moc"
