// The page question panel over its question record: showing and emptying, true/false, vote mode,
// the right answer's box, the number of choices and Synchronize; and the records themselves.
#include "KtTestRegistry.h"

#include "voting/KtOptions.h"
#include "voting/KtPageQuestionWidget.h"
#include "voting/KtQuestion.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtGroupBox.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtTextEdit.h"

#include <QBoxLayout>
#include <QSequentialIterable>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A question with `count` choices "choice A", "choice B" ... worth 1, 2 ... points.
std::unique_ptr<KtQuestion> question(int count)
{
    // The unique_ptr owns the question and the question owns its options as QObject children, so a
    // test frees nothing itself. No option is ticked here; tests that need a right answer set it.
    auto made = std::make_unique<KtQuestion>();
    made->setText(QStringLiteral("Which?"));
    QList<KtOption*> options;
    for (int i = 1; i <= count; ++i) {
        auto* option = new KtOption(made.get());
        option->setId(i);
        // Choice 1 gives 'A' + 1 - 1, the letter A, so the texts match the letters the panel gives
        // its rows.
        option->setText(QStringLiteral("choice %1").arg(QChar('A' + i - 1)));
        option->setPoint(i);
        options.append(option);
    }
    made->setLstOptions(options);
    made->setTimer(30);
    made->setPoint(5);
    return made;
}

// Reads the letters in row order, so one comparison checks both the number of rows and their
// lettering.
QStringList letters(const KtPageQuestionWidget& panel)
{
    QStringList found;
    for (KtOptions* row : panel.rows())
        found.append(row->letter());
    return found;
}

// Takes the first argument of each recorded signal, oldest first. Comparing the whole list also
// catches a signal sent once too often.
QList<bool> answerFlags(const QSignalSpy& spy)
{
    QList<bool> flags;
    for (const QList<QVariant>& call : spy)
        flags.append(call.at(0).toBool());
    return flags;
}

} // namespace

class TestPageQuestion : public QObject
{
    Q_OBJECT

private slots:
    void showsAndEmpties();
    void trueFalseTrimsToTwoChoices();
    void voteAndBack();
    void oneRightAnswer();
    void moreAndFewerChoices();
    void synchronizeCopiesThePanel();
    void recordsThroughTheMetaObject();
};

void TestPageQuestion::showsAndEmpties()
{
    KtPageQuestionWidget panel;
    QVERIFY(panel.isVisibleInMode(eDockMode(3)));
    QVERIFY(!panel.iconEnable().isNull());
    QVERIFY(!panel.iconDisable().isNull());
    QVERIFY(panel.settingsGroup()->isHidden());
    const auto q = question(4);
    // Ticked in the record before the panel sees it, so the box checked below can only have got
    // its state from SetQuestion().
    q->LstOptions().at(1)->setCheck(true);
    panel.SetQuestion(q.get());
    QCOMPARE(letters(panel), (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(panel.questionEdit()->toPlainText(), QStringLiteral("Which?"));
    QCOMPARE(panel.rows().at(2)->textEdit()->toPlainText(), QStringLiteral("choice C"));
    QVERIFY(panel.rows().at(1)->checkBox()->isChecked());
    QCOMPARE(panel.choicesList()->currentText(), QStringLiteral("4"));
    QCOMPARE(panel.pointsList()->currentText(), QStringLiteral("5"));
    QCOMPARE(panel.timerList()->currentText(), QStringLiteral("30"));
    QVERIFY(!panel.settingsGroup()->isHidden());
    QVERIFY(panel.synchronizeButton()->isEnabled());
    // The panel is never shown, so isVisible() would be false for everything. isHidden() tells
    // whether the widget itself is hidden, and outside vote mode the rows' own points lists are.
    QVERIFY(panel.rows().at(0)->pointsList()->isHidden());

    panel.SetQuestion(nullptr);
    QVERIFY(panel.rows().isEmpty());
    // With no question the accessor returns null, so callers must check it before use.
    QVERIFY(!panel.questionEdit());
    QVERIFY(panel.settingsGroup()->isHidden());
    QVERIFY(!panel.synchronizeButton()->isEnabled());
    QVERIFY(!panel.obtainButton()->isEnabled());
    // The rows' layout first, then the spacer above the buttons.
    auto* main = qobject_cast<QVBoxLayout*>(panel.layout()->itemAt(1)->layout());
    QVERIFY(main);
    // Exactly three items: a row or spacer left behind by the emptying would raise the count.
    QCOMPARE(main->count(), 3);
    QVERIFY(main->itemAt(1)->spacerItem());
    QVERIFY(main->itemAt(2)->layout());
    QCOMPARE(q->LstOptions().size(), 4);  // the panel never deletes a record
}

void TestPageQuestion::trueFalseTrimsToTwoChoices()
{
    KtPageQuestionWidget panel;
    const auto q = question(5);
    panel.SetQuestion(q.get());
    // setCurrentIndex() emits its signal at once, so the record has its new type and only two
    // options before the next line. The texts "True" and "False" are so far in the panel alone.
    panel.typeList()->setCurrentIndex(1);
    QCOMPARE(panel.rows().size(), 2);
    QCOMPARE(q->LstOptions().size(), 2);
    QCOMPARE(q->Type(), TrueFalse);
    QVERIFY(!panel.choicesList()->isEnabled());
    QCOMPARE(panel.rows().at(0)->textEdit()->toPlainText(), QStringLiteral("True"));
    QCOMPARE(panel.rows().at(1)->textEdit()->toPlainText(), QStringLiteral("False"));
    QCOMPARE(q->LstOptions().at(0)->Text(), QStringLiteral("choice A"));  // until Synchronize
    panel.typeList()->setCurrentIndex(0);
    QVERIFY(panel.choicesList()->isEnabled());
    QCOMPARE(q->Type(), SingleChoice);
}

// Starts from a true/false question with a ticked box, so that entering vote mode has both a type
// and a tick to reset.
void TestPageQuestion::voteAndBack()
{
    KtPageQuestionWidget panel;
    const auto q = question(3);
    panel.SetQuestion(q.get());
    panel.typeList()->setCurrentIndex(1);
    panel.rows().at(0)->checkBox()->setChecked(true);
    // Created after the tick above, so the signal from that tick is not counted.
    QSignalSpy flags(&panel, &KtPageQuestionWidget::sendAnswerFlag);
    panel.modeList()->setCurrentIndex(1);
    // One true and no false, although the ticked box is cleared on the way: clearing it for the
    // mode change sends no flag of its own.
    QCOMPARE(answerFlags(flags), QList<bool>{true});
    QCOMPARE(q->Mode(), Vote);
    QCOMPARE(q->Type(), SingleChoice);
    QCOMPARE(panel.typeList()->currentIndex(), 0);
    QVERIFY(!panel.typeList()->isEnabled());
    QCOMPARE(panel.pointsList()->currentText(), QStringLiteral("0"));
    QVERIFY(!panel.pointsList()->isEnabled());
    // The points go to 0 in the record with the mode change itself, without Synchronize.
    QCOMPARE(q->Point(), 0.0);
    for (KtOptions* row : panel.rows()) {
        QVERIFY(row->checkBox()->isHidden());
        QVERIFY(!row->checkBox()->isChecked());
        QVERIFY(!row->pointsList()->isHidden());
    }
    panel.modeList()->setCurrentIndex(0);
    QCOMPARE(answerFlags(flags), (QList<bool>{true, false}));
    QCOMPARE(q->Mode(), Normal);
    QVERIFY(panel.typeList()->isEnabled());
    QVERIFY(panel.pointsList()->isEnabled());
    for (KtOptions* row : panel.rows()) {
        QVERIFY(!row->checkBox()->isHidden());
        // The tick lost on entering vote mode does not come back with normal mode.
        QVERIFY(!row->checkBox()->isChecked());
        QVERIFY(row->pointsList()->isHidden());
    }
}

void TestPageQuestion::oneRightAnswer()
{
    KtPageQuestionWidget panel;
    const auto q = question(4);
    panel.SetQuestion(q.get());
    QSignalSpy flags(&panel, &KtPageQuestionWidget::sendAnswerFlag);
    panel.rows().at(0)->checkBox()->setChecked(true);
    // Ticking the third box clears the first, in the panel and in the record, as a question has
    // one right answer here.
    panel.rows().at(2)->checkBox()->setChecked(true);
    QList<bool> checks;
    for (int i = 0; i < 4; ++i) {
        checks.append(q->LstOptions().at(i)->Check());
        QCOMPARE(panel.rows().at(i)->checkBox()->isChecked(), i == 2);
    }
    QCOMPARE(checks, (QList<bool>{false, false, true, false}));
    // Two ticks give two true flags; the box cleared on the user's behalf sends no false.
    QCOMPARE(answerFlags(flags), (QList<bool>{true, true}));
    panel.rows().at(2)->checkBox()->setChecked(false);
    QCOMPARE(answerFlags(flags), (QList<bool>{true, true, false}));
    // Unticking by hand sends false but leaves Check set in the record, so the record alone does
    // not show that no box is ticked.
    QVERIFY(q->LstOptions().at(2)->Check());
}

void TestPageQuestion::moreAndFewerChoices()
{
    KtPageQuestionWidget panel;
    const auto q = question(3);
    panel.SetQuestion(q.get());
    // The list starts at 2 choices, so n choices sit at index n - 2, and index 3 means 5.
    panel.choicesList()->setCurrentIndex(3);  // "5"
    QCOMPARE(letters(panel), (QStringList{"A", "B", "C", "D", "E"}));
    // A copy of the pointers, kept to show below that shrinking leaves the same first two records
    // in place and does not rebuild them.
    const QList<KtOption*> options = q->LstOptions();
    QCOMPARE(options.size(), 5);
    // An added option is numbered from its position: the fourth gets Id 4 and 4 points, the fifth
    // 5 points. Its text is empty and its box unticked.
    QCOMPARE(options.at(3)->Id(), 4);
    QCOMPARE(options.at(3)->Point(), 4.0);
    QCOMPARE(options.at(4)->Point(), 5.0);
    QCOMPARE(options.at(4)->Text(), QString());
    QVERIFY(!options.at(4)->Check());
    QCOMPARE(options.at(4)->parent(), q.get());
    QCOMPARE(panel.rows().at(4)->pointsList()->currentText(), QStringLiteral("5"));
    QVERIFY(panel.rows().at(4)->textEdit()->toPlainText().isEmpty());

    panel.choicesList()->setCurrentIndex(0);  // "2"
    QCOMPARE(letters(panel), (QStringList{"A", "B"}));
    QCOMPARE(q->LstOptions(), options.mid(0, 2));
    // The dropped records are still the question's: they go with it.
    QCOMPARE(q->findChildren<KtOption*>().size(), 5);
}

void TestPageQuestion::synchronizeCopiesThePanel()
{
    KtPageQuestionWidget panel;
    const auto q = question(3);
    panel.SetQuestion(q.get());
    QSignalSpy sent(&panel, &KtPageQuestionWidget::sendQuestion);
    panel.questionEdit()->setPlainText(QStringLiteral("How many?"));
    panel.rows().at(1)->textEdit()->setPlainText(QStringLiteral("two"));
    panel.rows().at(1)->checkBox()->setChecked(true);
    // Free text like this needs an editable combo box; in a fixed one setCurrentText() ignores a
    // text that is not in the list. Negative points are taken as they are.
    panel.rows().at(2)->pointsList()->setCurrentText(QStringLiteral("-250"));
    // Text that is no number becomes 0 and replaces the record's 30 seconds; it does not keep the
    // old value.
    panel.timerList()->setCurrentText(QStringLiteral("abc"));
    panel.pointsList()->setCurrentText(QStringLiteral("7.5"));
    panel.synchronizeButton()->click();
    QCOMPARE(sent.count(), 1);
    // The signal carries the question's own pointer and not a copy, so a receiver sees later
    // changes and must not outlive the record with it.
    QCOMPARE(sent.at(0).at(0).value<KtQuestion*>(), q.get());
    QCOMPARE(q->Text(), QStringLiteral("How many?"));
    QCOMPARE(q->LstOptions().at(1)->Text(), QStringLiteral("two"));
    QCOMPARE(q->LstOptions().at(2)->Point(), -250.0);
    // The answer is the letter of the ticked row, here the second.
    QCOMPARE(q->Answer(), QStringLiteral("B"));
    QCOMPARE(q->Timer(), 0);
    QCOMPARE(q->Point(), 7.5);
    // No box ticked: the answer stays.
    panel.rows().at(1)->checkBox()->setChecked(false);
    panel.synchronizeButton()->click();
    QCOMPARE(q->Answer(), QStringLiteral("B"));
}

void TestPageQuestion::recordsThroughTheMetaObject()
{
    KtQuestion fresh;
    QCOMPARE(fresh.Type(), SingleChoice);
    QCOMPARE(fresh.Mode(), Normal);
    QVERIFY(fresh.LstOptions().isEmpty());
    QCOMPARE(fresh.Timer(), 0);
    QCOMPARE(fresh.Point(), 0.0);

    const auto q = question(3);
    const QList<KtOption*> options = q->LstOptions();
    // Hands the question its own list. A setter that deleted the old options before taking the new
    // ones would leave dangling pointers, and options is read again further down.
    q->setLstOptions(q->LstOptions());
    QCOMPARE(q->LstOptions(), options);
    const QVariant list = q->property("LstOptions");
    // QCOMPARE compares the characters of two C strings, not their addresses. The name has to
    // match exactly, spaces included.
    QCOMPARE(QMetaType::typeName(list.userType()), "QList<KtOption*>");
    QList<KtOption*> seen;
    // Walks the list through the meta-type system, as code that knows only the QVariant would.
    for (const QVariant& element : list.value<QSequentialIterable>())
        seen.append(element.value<KtOption*>());
    QCOMPARE(seen, options);
    QCOMPARE(options.at(1)->property("Text").toString(), QStringLiteral("choice B"));
    // setProperty() returns true only for a property the class declares. A wrong name would add a
    // dynamic property and return false.
    QVERIFY(options.at(0)->setProperty("Check", true));
    QVERIFY(options.at(0)->Check());
}

KT_TEST(TestPageQuestion)
#include "TestPageQuestion.moc"
