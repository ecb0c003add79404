// A tool's results over a real link: a client on the board's tool-link port sends a line and an arc,
// or a flood of arcs, the running board program adds them to its page and answers each with "5;".
#include "tools/tests/RunningBoard.h"

#include "KtTestRegistry.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/TextElement.h"

#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QtTest>

class TestToolLinkEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void lineAndArcAreAddedAndAnswered();
    void aFloodOfArcsIsAppliedAndAnswered();
};

void TestToolLinkEndToEnd::lineAndArcAreAddedAndAnswered()
{
    RunningBoard board;
    QVERIFY(board.tools->server()->isListening());
    const int stepsBefore = undoStepsOf(board.board());

    ToolClient tool(board.port());
    QVERIFY(tool.connected());
    tool.send("3;120;80;400;80;");
    // The board greets a tool when it connects; the answers come after.
    QTRY_COMPARE_WITH_TIMEOUT(tool.received().count("5;"), 1, 10000);
    QCOMPARE(board.elements<LineFigureElement>().size(), 1);

    tool.send("5;0;90;100;100;300;300");
    QTRY_COMPARE_WITH_TIMEOUT(tool.received().count("5;"), 2, 10000);
    const QList<ArcFigureElement*> arcs = board.elements<ArcFigureElement>();
    QCOMPARE(arcs.size(), 1);
    QCOMPARE(arcs.first()->spanAngle(), 90.0);
    QCOMPARE(board.elements<TextElement>().size(), 1);
    QCOMPARE(board.elements<LineFigureElement>().size(), 1);
    // The line one step, the arc and its label two.
    QCOMPARE(undoStepsOf(board.board()), stepsBefore + 3);
    QCOMPARE(tool.received().size(), 3);
}

void TestToolLinkEndToEnd::aFloodOfArcsIsAppliedAndAnswered()
{
    // 8,000 arcs in one write, as a broken or hostile program could send them: each is applied
    // after the one before has returned, none is lost and each is answered.
    constexpr int kArcs = 8000;
    RunningBoard board;
    ToolClient tool(board.port());
    QVERIFY(tool.connected());
    QByteArray flood = Platform::ToolLink::packPacket(Platform::ToolLink::registrationPayload(0)).value();
    // Spread over the page in rows, so that the page repaints what changed, not all of it.
    for (int i = 0; i < kArcs; ++i) {
        const QByteArray x = QByteArray::number(40 + i % 40 * 25);
        const QByteArray y = QByteArray::number(40 + i / 40 % 25 * 25);
        flood += Platform::ToolLink::packPacket("5;0;90;" + x + ";" + y + ";20;20").value();
    }
    tool.write(flood);
    QTRY_COMPARE_WITH_TIMEOUT(tool.received().count("5;"), kArcs, 300000);
    QCOMPARE(board.elements<ArcFigureElement>().size(), kArcs);
    QCOMPARE(board.elements<TextElement>().size(), kArcs);
    QVERIFY(!tool.closedByServer());
}

KT_TEST(TestToolLinkEndToEnd)
#include "TestToolLinkEndToEnd.moc"
