// Handwriting recognition (mode 44): the strokes stay until the pen rests, then they are read as
// one picture and go away; the text goes into the state's text at its caret, or into a new text
// as one undo step when that text is not on the shown page. The default recogniser reads a word.

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "KtTestViewInput.h"
#include "ShownBoard.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/IHandwritingRecognizer.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SceneElementFrame.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include "platform/handwriting/FakeTextRecognizer.h"

#include <QImage>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>

namespace {

const QColor kInk(200, 30, 40);

// The engine's side of the platform's fake reader: answers what the test set, keeps what it got.
class FixedAnswerRecognizer : public IHandwritingRecognizer
{
public:
    explicit FixedAnswerRecognizer(Platform::FakeTextRecognizer& reader) : m_reader(reader) {}
    QString recognize(const QImage& strokes, const QString& languageId) override
    {
        return m_reader.recognize(strokes, languageId).valueOr(QString());
    }

private:
    Platform::FakeTextRecognizer& m_reader;
};

struct HandwritingBoard
{
    HandwritingBoard()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
        , frame(new SceneElementFrame(false))
    {
        layOutPlainBoard(board, slide);
        slide->setSceneElementFrame(frame);
        board.boardState()->setInkColor(kInk);
        board.boardState()->setInkThickness(3);
        board.boardState()->setTextRecognitionMilliSecond(30);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }
    void answer(const QString& text)
    {
        calls.answer = text;
        board.setHandwritingRecognizer(std::make_unique<FixedAnswerRecognizer>(calls));
    }
    TextElement* text(const QString& content, Slide* on = nullptr)
    {
        auto* e = new TextElement;
        e->setPlainText(content);
        e->setPos(100, 100);
        (on ? on : slide)->add(e, false);
        return e;
    }
    void scribble(const QPointF& at) { dragOnView(&board, at, at + QPointF(60, 20)); }
    int writtenStrokes() const
    {
        int count = 0;
        for (QGraphicsItem* item : slide->items())
            count += item->type() == Q_CANVAS_ENUM::InternalItem_StrokePreview ? 1 : 0;
        return count;
    }
    QList<TextElement*> texts() const
    {
        QList<TextElement*> result;
        for (QGraphicsItem* item : slide->items())
            if (auto* t = dynamic_cast<TextElement*>(item))
                result.append(t);
        return result;
    }

    Board board;
    Slide* slide;
    SceneElementFrame* frame;
    Platform::FakeTextRecognizer calls;
};

} // namespace

class TestHandwriting : public QObject
{
    Q_OBJECT

private slots:
    void writesAtTheCaretOfTheEditedText();
    void withoutATextANewOne();
    void aTextOffThePageTakesNoWriting_data();
    void aTextOffThePageTakesNoWriting();
    void nothingReadWritesNothing();
    void defaultRecognizerReadsAWord();
    void languageWithoutDataWritesNothingAndSaysWhy();
    void recognizerReleasedWhenTheProgramQuits();
};

void TestHandwriting::writesAtTheCaretOfTheEditedText()
{
    HandwritingBoard world;
    world.answer(QStringLiteral("abc"));
    TextElement* text = world.text(QStringLiteral("hello"));
    QTest::mouseDClick(world.board.viewport(), Qt::LeftButton, {}, world.board.mapFromScene(text->sceneBoundingRect().center()));
    QVERIFY(world.frame->isTextItemEditing());
    QTextCursor caret = text->textCursor();
    caret.setPosition(2);
    text->setTextCursor(caret);
    text->setCanFocusOut(false);
    world.board.boardState()->setTextElement(text);
    QSignalSpy before(&world.board, &Board::beforeModeChanged);
    QSignalSpy after(&world.board, &Board::afterModeChanged);
    world.board.setModeOnTextEdit(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    QCOMPARE(world.board.getModeType(), Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    QCOMPARE(before.count(), 1);
    QCOMPARE(after.count(), 1);
    // The text stays in editing, selected, under its frame.
    QVERIFY(world.frame->isTextItemEditing());
    QVERIFY(text->isSelected());

    // Two strokes before the pen rests are read together, once.
    world.board.boardState()->setTextRecognitionMilliSecond(300);
    world.scribble(QPointF(300, 300));
    world.scribble(QPointF(380, 300));
    QCOMPARE(world.writtenStrokes(), 2);
    QVERIFY(world.calls.pictures.isEmpty());
    QTRY_COMPARE(world.calls.pictures.size(), 1);
    QCOMPARE(world.calls.languages, QStringList{QStringLiteral("1033")});
    QCOMPARE(world.writtenStrokes(), 0);
    QCOMPARE(text->toPlainText(), QStringLiteral("heabcllo"));
    QCOMPARE(text->textCursor().position(), 5);
    QTextCursor written(text->document());
    written.setPosition(3);
    QCOMPARE(written.charFormat().foreground().color(), kInk);
    // Writing into the edited text is typing: no undo step of the board.
    QVERIFY(!world.board.undoManager()->canUndo());
    QVERIFY(world.frame->isTextItemEditing());

    world.board.setModeOnTextEdit(Q_CANVAS_ENUM::Mode_Select);
    QCOMPARE(world.board.getModeType(), Q_CANVAS_ENUM::Mode_Select);
    QVERIFY(world.frame->isTextItemEditing());
}

void TestHandwriting::withoutATextANewOne()
{
    HandwritingBoard world;
    world.answer(QStringLiteral("sum"));
    world.board.boardState()->setTextRecognitionFontSize(20);
    world.board.setMode(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    world.scribble(QPointF(300, 200));
    QTRY_COMPARE(world.texts().size(), 1);
    TextElement* made = world.texts().first();
    QCOMPARE(made->toPlainText(), QStringLiteral("sum"));
    QCOMPARE(made->font().pointSizeF(), 20.0);
    QCOMPARE(made->defaultTextColor(), kInk);
    QVERIFY(qAbs(made->pos().x() - 300) < 4 && qAbs(made->pos().y() - 200) < 4);
    QCOMPARE(world.writtenStrokes(), 0);
    QVERIFY(world.board.undoManager()->canUndo());
    world.board.undoManager()->undo(1);
    QVERIFY(world.texts().isEmpty());
}

void TestHandwriting::aTextOffThePageTakesNoWriting_data()
{
    QTest::addColumn<bool>("undoCreation");   // else: the text stands on another page
    QTest::newRow("its creation undone") << true;
    QTest::newRow("on another page") << false;
}

// A text taken off the page stays alive for its undo step; writing into it would change a text
// nobody sees, and its redo would bring the change back unasked.
void TestHandwriting::aTextOffThePageTakesNoWriting()
{
    QFETCH(bool, undoCreation);
    HandwritingBoard world;
    world.answer(QStringLiteral("xyz"));
    Slide* other = new Slide;
    world.board.insert(other, false);
    TextElement* text = world.text(QStringLiteral("hello"), undoCreation ? nullptr : other);
    world.board.undoManager()->push(new AddAction(undoCreation ? world.slide : other, text));
    world.board.boardState()->setTextElement(text);
    world.board.setModeOnTextEdit(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    world.board.boardState()->setTextRecognitionMilliSecond(200);
    world.scribble(QPointF(400, 300));
    if (undoCreation) {
        world.board.undoManager()->undo(1);
        QVERIFY(!text->scene());
    }
    QTRY_COMPARE(world.calls.pictures.size(), 1);
    QCOMPARE(text->toPlainText(), QStringLiteral("hello"));
    // As when there is no text: a new one where the strokes were.
    QCOMPARE(world.texts().size(), 1);
    QCOMPARE(world.texts().first()->toPlainText(), QStringLiteral("xyz"));
}

void TestHandwriting::nothingReadWritesNothing()
{
    HandwritingBoard world;
    world.answer(QString());
    world.board.setMode(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    world.scribble(QPointF(300, 200));
    QTRY_COMPARE(world.calls.pictures.size(), 1);
    QCOMPARE(world.writtenStrokes(), 0);
    QVERIFY(world.texts().isEmpty());
    QVERIFY(!world.board.undoManager()->canUndo());
    // Leaving the mode reads what is written at once.
    world.board.boardState()->setTextRecognitionMilliSecond(60000);
    world.scribble(QPointF(300, 200));
    world.board.setMode(Q_CANVAS_ENUM::Mode_Select);
    QCOMPARE(world.calls.pictures.size(), 2);
    QCOMPARE(world.writtenStrokes(), 0);
}

namespace {

// The word's letters drawn pen stroke by pen stroke along their outlines, with a pen as broad as
// their stems, so that the letters come out solid as a marker writes them.
void writeWord(HandwritingBoard& world, const QString& word)
{
    world.board.boardState()->setInkThickness(14);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(120);
    QPainterPath path;
    path.addText(QPointF(60, 300), font, word);
    for (const QPolygonF& outline : path.toSubpathPolygons()) {
        std::vector<QPointF> points(outline.cbegin(), outline.cend());
        strokeOnView(&world.board, points);
    }
}

} // namespace

void TestHandwriting::defaultRecognizerReadsAWord()
{
    HandwritingBoard world;
    world.board.setMode(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    writeWord(world, QStringLiteral("HELLO"));
    QTRY_COMPARE_WITH_TIMEOUT(world.texts().size(), 1, 30000);
    QCOMPARE(world.texts().first()->toPlainText(), QStringLiteral("HELLO"));
}

void TestHandwriting::languageWithoutDataWritesNothingAndSaysWhy()
{
    HandwritingBoard world;
    // Chinese data is not among the packages the suite installs.
    world.board.setHandWRLanguage(QStringLiteral("2052"));
    world.board.setMode(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    KtTests::CategoryLines log("kt.canvas");
    writeWord(world, QStringLiteral("HI"));
    QTRY_COMPARE(world.writtenStrokes(), 0);
    QVERIFY(world.texts().isEmpty());
    QVERIFY2(log.lines().join('\n').contains(QStringLiteral("tesseract-ocr-chi-sim")), qPrintable(log.lines().join('\n')));
}

// The board program quits with its boards alive; the recogniser must not outlive the program's
// end, or tesseract reports its data as leaked at exit.
void TestHandwriting::recognizerReleasedWhenTheProgramQuits()
{
    struct Released : IHandwritingRecognizer
    {
        explicit Released(bool& flag) : m_flag(flag) {}
        ~Released() override { m_flag = true; }
        QString recognize(const QImage&, const QString&) override { return QStringLiteral("abc"); }
        bool& m_flag;
    };
    bool released = false;
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.setHandwritingRecognizer(std::make_unique<Released>(released));
    QVERIFY(!released);
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QVERIFY(released);
}

KT_TEST(TestHandwriting)
#include "TestHandwriting.moc"
