// The calculator: key sequences through the window's own keys (precedence, errors, memory, the
// display's limits), the close mark and the board's commands.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtCalculator.h"
#include "KtCalculatorButton.h"

#include <QLineEdit>
#include <QtTest>

class TestCalculator : public QObject
{
    Q_OBJECT

private slots:
    void keySequences_data();
    void keySequences();
    void memorySurvivesAnError();
    void typingStopsAtTheDisplaysLength();
    void closeMarkEndsTheProgram();
    void boardCommands();
};

void TestCalculator::keySequences_data()
{
    // Keys separated by blanks; after each key the display shows the matching word of `shown`.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("× before +") << "2 + 3 × 4 =" << "2 2 3 3 4 14";
    QTest::newRow("× then +") << "2 × 3 + 4 =" << "2 2 3 6 4 10";
    QTest::newRow("division by zero") << "5 ÷ 0 = 7" << "5 5 0 #### 7";
    QTest::newRow("1/0") << "0 1/x" << "0 ####";
    QTest::newRow("C clears the error") << "5 ÷ 0 = C 4" << "5 5 0 #### 0 4";
    QTest::newRow("keys after an error work on 0") << "5 ÷ 0 = ± ← + 3 =" << "5 5 0 #### 0 0 0 3 3";
    QTest::newRow("root of a negative") << "4 ± √" << "4 -4 ####";
    QTest::newRow("six significant digits") << "1 0 0 0 0 0 0 x²" << "1 10 100 1000 10000 100000 1000000 1e+12";
    QTest::newRow("a million") << "1 0 0 0 0 0 0 × 1 =" << "1 10 100 1000 10000 100000 1000000 1000000 1 1e+06";
    QTest::newRow("root of two") << "2 √" << "2 1.41421";
    QTest::newRow("= twice") << "3 + 4 = =" << "3 3 4 7 7";
    QTest::newRow("0 on 0") << "0 0" << "0 0";
    QTest::newRow("point and backspace keep typing") << ". ← 5" << "0. 0 05";
    QTest::newRow("sign of 0 and of -3") << "± 3 ± ±" << "0 3 -3 3";
    QTest::newRow("C after an operator does nothing") << "6 + C ← 2 =" << "6 6 6 6 2 8";
    QTest::newRow("MR after MC") << "9 MS MC MR" << "9 9 9 0";
}

void TestCalculator::keySequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    DrawingToolWorld world;
    KtCalculator calculator;
    const QStringList pressed = keys.split(' ', Qt::SkipEmptyParts);
    const QStringList expected = shown.split(' ');
    QCOMPARE(pressed.size(), expected.size());
    for (int i = 0; i < pressed.size(); ++i) {
        KtCalculatorButton* key = calculator.key(pressed[i]);
        QVERIFY2(key, qPrintable(pressed[i]));
        key->click();
        QCOMPARE(calculator.display()->text(), expected[i]);
    }
}

void TestCalculator::memorySurvivesAnError()
{
    DrawingToolWorld world;
    KtCalculator calculator;
    for (const QString key : {"8", "M+", "5", "÷", "0", "=", "MR"})
        calculator.key(key)->click();
    QCOMPARE(calculator.display()->text(), QStringLiteral("8"));
    // "MS" after an error stores what the display reads: nothing, 0.
    for (const QString key : {"1", "÷", "0", "=", "MS", "MR"})
        calculator.key(key)->click();
    QCOMPARE(calculator.display()->text(), QStringLiteral("0"));
}

void TestCalculator::typingStopsAtTheDisplaysLength()
{
    DrawingToolWorld world;
    KtCalculator calculator;
    for (int i = 0; i < 20; ++i)
        calculator.key(QStringLiteral("7"))->click();
    QCOMPARE(calculator.display()->text(), QString(15, QLatin1Char('7')));
}

void TestCalculator::closeMarkEndsTheProgram()
{
    DrawingToolWorld world;
    KtCalculator calculator;
    calculator.centreOnCursorScreen();
    QCOMPARE(calculator.size(), QSize(340, 340));
    QCOMPARE(calculator.pos(), QPoint(790, 370));
    sendMouse(calculator, QEvent::MouseButtonPress, QPoint(200, 100));
    sendMouse(calculator, QEvent::MouseMove, QPoint(230, 80), Qt::NoButton, Qt::LeftButton);
    sendMouse(calculator, QEvent::MouseButtonRelease, QPoint(230, 80));
    QCOMPARE(calculator.pos(), QPoint(820, 350));
    QCOMPARE(world.quits.count(), 0);
    sendMouse(calculator, QEvent::MouseButtonPress, QPoint(340 - 16, 10));
    QCOMPARE(world.quits.count(), 1);
}

void TestCalculator::boardCommands()
{
    DrawingToolWorld world;
    world.setProgramName(QStringLiteral("ToolCalculator"));
    KtCalculator calculator;
    calculator.show();
    QVERIFY(world.linked());
    QVERIFY(world.fromBoard({"0;Sprel Pro V2", "2;"}));
    QVERIFY(!calculator.isVisible());
    QVERIFY(world.fromBoard({"1;", "4;255;0;0", "5;"}));
    QVERIFY(calculator.isVisible());
    QCOMPARE(world.sent(1), QByteArrayList{"0;9"});
    QVERIFY(world.sendsNothingBeyond(1));
}

KT_TEST(TestCalculator)
#include "TestCalculator.moc"
