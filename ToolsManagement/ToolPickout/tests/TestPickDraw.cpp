// The draw of pick-a-student with a scripted random source: the pool without repetition and the
// question when it runs empty, more students than numbers, distinct numbers within a draw, the
// four-card block, the cards' rest and automatic stop, and roster cards of a roster numbered 2001 on.
#include "KtTestRegistry.h"

#include "KtPhopo.h"
#include "KtPhotoManage.h"
#include "StudentRoster.h"
#include "ToolScreen.h"
#include "ToolPickoutProgram.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// Answers the scripted values in turn (each taken modulo the bound), then 0, 1, 2 ...
struct ScriptedRandom
{
    QList<int> values;
    int next = 0;
    int operator()(int bound)
    {
        const int value = values.isEmpty() ? next++ : values.takeFirst();
        return value % bound;
    }
};

S_ChoseSetting request(int first, int last, int number, bool repeat = false)
{
    S_ChoseSetting setting;
    setting.rangeStart = first;
    setting.rangeEnd = last;
    setting.number = number;
    setting.isRepeat = repeat;
    setting.isAuto = false;
    return setting;
}

QStringList targets(const KtPhotoManage& view, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(view.cards().at(i)->targetText());
    return texts;
}

QList<QVariant> student(const QString& name, int number)
{
    return {name, number, QStringLiteral("G%1").arg(number % 3), QString()};
}

} // namespace

class TestPickDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installToolPickout(); }
    void poolRunsEmptyThenAsks();
    void moreStudentsThanNumbers();
    void distinctWithinADraw();
    void randomSourceIsSeededOnce();
    void cardChoice_data();
    void cardChoice();
    void restAndAnimation();
    void automaticStopAfterAManualStop();
    void rosterCardsShowTheNthStudent();
    void snapshotLeavesOutTheButtonRow();

private:
    ToolScreen::Override m_screen{QRect(0, 0, 1920, 1080)};
};

void TestPickDraw::poolRunsEmptyThenAsks()
{
    KtPhotoManage view;
    int asked = 0;
    bool answer = true;
    view.setStartOverQuestion([&] { ++asked; return answer; });
    QSignalSpy stops(&view, &KtPhotoManage::on_stopselect_signal);
    QStringList drawn;
    for (int draw = 0; draw < 5; ++draw) {
        view.startSelect(request(1, 10, 2));
        drawn += targets(view, 2);
    }
    QCOMPARE(asked, 0);
    std::sort(drawn.begin(), drawn.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QCOMPARE(drawn, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QVERIFY(view.pool().isEmpty());

    // Yes: the pool is refilled and the draw goes on.
    view.startSelect(request(1, 10, 2));
    QCOMPARE(asked, 1);
    QCOMPARE(stops.size(), 1);
    QCOMPARE(stops.takeFirst().at(0).toBool(), false);
    QCOMPARE(view.pool().size(), 8);
    QVERIFY(view.cards().at(0)->running());

    // No: nothing starts and the panel is told the draw is over.
    while (!view.pool().isEmpty())
        view.startSelect(request(1, 10, 2));
    view.stopAll();
    answer = false;
    const QStringList before = targets(view, 2);
    view.startSelect(request(1, 10, 2));
    QCOMPARE(stops.size(), 1);
    QCOMPARE(stops.last().at(0).toBool(), true);
    QVERIFY(!view.cards().at(0)->running());
    QCOMPARE(targets(view, 2), before);

    // Another range refills the pool without a question.
    answer = true;
    view.startSelect(request(20, 22, 1));
    QCOMPARE(view.pool().size(), 2);
}

void TestPickDraw::moreStudentsThanNumbers()
{
    KtPhotoManage view;
    int asked = 0;
    view.setStartOverQuestion([&] { ++asked; return false; });
    view.setCardCount(5);
    view.startSelect(request(1, 3, 5));
    QStringList drawn = targets(view, 5);
    QCOMPARE(drawn.mid(3), (QStringList{"-1", "-1"}));
    drawn = drawn.mid(0, 3);
    std::sort(drawn.begin(), drawn.end());
    QCOMPARE(drawn, (QStringList{"1", "2", "3"}));
    QVERIFY(view.pool().isEmpty());
    // A card without a student runs like the others and comes to rest blank.
    KtPhopo* blank = view.cards().at(4);
    QCOMPARE(blank->shownText(), QStringLiteral("-1"));
    blank->on_timeout_slot();
    QCOMPARE(blank->shownText(), QStringLiteral("0"));
    blank->on_timeout_slot();
    QCOMPARE(blank->shownText(), QStringLiteral("1"));
    view.stopAll();
    QCOMPARE(blank->shownText(), QString());
    view.startSelect(request(1, 3, 5));
    QCOMPARE(asked, 1);
}

void TestPickDraw::distinctWithinADraw()
{
    KtPhotoManage view;
    // 4 comes twice and 9 once more: each repeat is drawn again.
    view.setRandomSource(ScriptedRandom{{4, 4, 4, 7, 9, 4, 9, 1, 2}});
    QList<int> out;
    view.randomIndices(4, 10, out);
    QCOMPARE(out, (QList<int>{4, 7, 9, 1}));
    out.clear();
    view.randomIndices(3, 0, out);
    QCOMPARE(out, (QList<int>{-1, -1, -1}));

    // With repetition the numbers of one draw still differ; the pool is emptied.
    view.setRandomSource(ScriptedRandom{{5, 5, 6}});
    view.startSelect(request(1, 10, 3));
    QVERIFY(!view.pool().isEmpty());
    view.setCardCount(2);
    view.setRandomSource(ScriptedRandom{{3, 3}});
    view.startSelect(request(11, 20, 2, true));
    QCOMPARE(targets(view, 2), (QStringList{"14", "11"}));
    QVERIFY(view.pool().isEmpty());
}

void TestPickDraw::randomSourceIsSeededOnce()
{
    // Draws within one second no longer repeat one another.
    KtPhotoManage view;
    QSet<QString> draws;
    for (int i = 0; i < 10; ++i) {
        view.startSelect(request(1, 999, 6, true));
        draws.insert(targets(view, 6).join(QLatin1Char(',')));
    }
    QVERIFY(draws.size() > 1);
}

void TestPickDraw::cardChoice_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("started");
    QTest::newRow("one") << 1 << QList<int>{0} << QList<int>{0};
    QTest::newRow("three") << 3 << QList<int>{0, 1, 2} << QList<int>{0, 1, 2};
    QTest::newRow("four as a block") << 4 << QList<int>{0, 1, 3, 4} << QList<int>{0, 1, 4, 3};
    QTest::newRow("six") << 6 << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 1, 2, 3, 4, 5};
}

void TestPickDraw::cardChoice()
{
    QFETCH(int, count);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, started);
    KtPhotoManage view;
    view.setCardCount(count);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(!view.cards().at(i)->isHidden(), shown.contains(i));
    const QSize side = count == 1 ? QSize(270, 270) : QSize(180, 180);
    QCOMPARE(view.cards().at(0)->size(), side);
    QCOMPARE(view.cards().at(0)->numberFont().pointSizeF() > 100, count == 1);
    // Number p of the draw (1, 2, 3 ...) is scripted to be drawn as position p - 1 of the range.
    view.setRandomSource(ScriptedRandom{});
    view.startSelect(request(1, 100, count));
    for (int position = 0; position < count; ++position)
        QVERIFY(view.cards().at(started.at(position))->running());
    if (count == 4) {
        QCOMPARE(view.cards().at(4)->targetText(), QStringLiteral("3"));
        QCOMPARE(view.cards().at(3)->targetText(), QStringLiteral("4"));
    }
}

void TestPickDraw::restAndAnimation()
{
    KtPhopo card;
    // Stopped before any start, the card keeps its "?".
    card.on_stopSelect_slot();
    QCOMPARE(card.shownText(), QStringLiteral("?"));
    card.startSelect(9, request(7, 9, 1));
    card.on_timeout_slot();
    QCOMPARE(card.shownText(), QStringLiteral("7"));  // wraps from the last number to the first
    card.on_timeout_slot();
    QCOMPARE(card.shownText(), QStringLiteral("8"));
    card.on_stopSelect_slot();
    QCOMPARE(card.shownText(), QStringLiteral("9"));
    QVERIFY(!card.running());
}

void TestPickDraw::automaticStopAfterAManualStop()
{
    KtPhopo card;
    S_ChoseSetting setting = request(1, 40, 1);
    setting.isAuto = true;
    setting.autoTime = 60;
    card.startSelect(5, setting);
    QVERIFY(card.autoStopArmed());
    // Stopped by hand, then started anew with a longer time: the first draw's stop is gone.
    card.on_stopSelect_slot();
    QVERIFY(!card.autoStopArmed());
    setting.autoTime = 400;
    QElapsedTimer clock;
    clock.start();
    card.startSelect(6, setting);
    QTRY_VERIFY_WITH_TIMEOUT(!card.running(), 10000);
    // By the new time (a timer may fire up to 5 % early), not by the first draw's 60 ms.
    QVERIFY2(clock.elapsed() >= 380, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(card.shownText(), QStringLiteral("6"));
}

void TestPickDraw::rosterCardsShowTheNthStudent()
{
    QVERIFY(studentRoster().import({{"Name", "StudentNo", "GroupNo", "Picture"}, student("Zero", 0),
                                    student("Ada", 2001), student("Bo", 2002), student("Cy", 2005)}));
    KtPhotoManage view;
    view.setCardCount(2);
    S_ChoseSetting setting = request(1, studentRoster().size(), 2);
    setting.isExcel = true;
    view.setRandomSource(ScriptedRandom{{3, 1}});
    view.startSelect(setting);
    view.stopAll();
    // Positions 4 and 2 of four: Cy (2005) and Ada (2001).
    QCOMPARE(targets(view, 2), (QStringList{"4", "2"}));
    QCOMPARE(studentRoster().at(4)->name, QStringLiteral("Cy"));

    // A blank roster card shows nobody, not the student numbered 0: it looks like a blank number card.
    KtPhopo rosterCard;
    KtPhopo numberCard;
    S_ChoseSetting blank = setting;
    blank.number = 1;
    rosterCard.startSelect(-1, blank);
    rosterCard.on_stopSelect_slot();
    blank.isExcel = false;
    numberCard.startSelect(-1, blank);
    numberCard.on_stopSelect_slot();
    QCOMPARE(rosterCard.shownText(), QString());
    QCOMPARE(rosterCard.grab().toImage(), numberCard.grab().toImage());
    // A card on a student draws more than the empty ring.
    rosterCard.startSelect(1, setting);
    rosterCard.on_stopSelect_slot();
    QVERIFY(rosterCard.grab().toImage() != numberCard.grab().toImage());
    QVERIFY(studentRoster().import({{"Name", "StudentNo", "GroupNo", "Picture"}}));
}

void TestPickDraw::snapshotLeavesOutTheButtonRow()
{
    KtPhotoManage view;
    view.resize(view.sizeHint());
    QSignalSpy shots(&view, &KtPhotoManage::on_screenshot_signal);
    view.on_screenshotBtn_slot();
    QCOMPARE(shots.size(), 1);
    QCOMPARE(shots.first().at(0).value<QPixmap>().size(), QSize(view.width() - 1, view.height() - 42));
}

KT_TEST(TestPickDraw)
#include "TestPickDraw.moc"
