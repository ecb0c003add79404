// What the caller of the library sees of each contact: the point sequence, fed through the stylus
// object by the fake stylus source.

#include "QuillmarkFixture.h"

#include "KtTestRegistry.h"

#include <QtTest>

using Platform::Stylus::FakeStylusSource;

// Each row is a small script of stylus events, played into an attached library. The row passes
// when the recorded calls and the recorded waits both match its lists exactly, so a surplus
// notification fails it as surely as a missing one.
class TestPointReporting : public QObject
{
    Q_OBJECT

private slots:
    void pointSequence_data();
    void pointSequence();
};

namespace {

// "10,20" becomes (10, 20). A missing or unreadable part counts as 0 and raises no error, so a
// typing mistake in a script shows up only as a wrong coordinate.
QPointF point(const QString& text)
{
    const QStringList xy = text.split(',');
    return QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
}

QSize size(const QString& text)
{
    const QStringList wh = text.split('x');
    return QSize(wh.value(0).toInt(), wh.value(1).toInt());
}

// One packet: "x,y" (X and Y only) or "x,y wxh" (with the contact's size), in pixels.
QVector<qint32> packet(const QStringList& words, int at)
{
    // The size is an optional last word. "down 1 10,20 6x8" has four words and 4 > 3, so it is
    // read; without it the library reports 0x0.
    return words.size() > at + 1 ? FakeStylusSource::packet(point(words[at]), size(words[at + 1]))
                                 : FakeStylusSource::packet(point(words[at]));
}

// Steps: "down|move|up <id> x,y [wxh]", "batch <id> x,y x,y ...", "callback off|on".
void play(QuillmarkFixture& f, const QStringList& script)
{
    for (const QString& step : script) {
        const QStringList words = step.split(' ');
        const QString& verb = words[0];
        // Handled before the id is read, since this step has none. Any word other than "on" clears
        // the callback.
        if (verb == "callback") {
            f.setPointCallbackFunc(words[1] == "on" ? &QuillmarkFixture::recordPoint : nullptr);
            continue;
        }
        const quint32 id = words[1].toUInt();
        if (verb == "down") {
            f.source.down(id, packet(words, 2));
        } else if (verb == "move") {
            f.source.move(id, packet(words, 2));
        } else if (verb == "up") {
            f.source.up(id, packet(words, 2));
        } else if (verb == "batch") {
            QVector<qint32> values;
            for (int i = 2; i < words.size(); ++i)
                values += FakeStylusSource::packet(point(words[i]));
            // The values of all packets go in one flat array, and the count tells how to divide
            // it: "batch 1 1,0 2,0 3,0" has five words, less verb and id, so three packets.
            f.source.packets(id, quint32(words.size() - 2), values);
        } else {
            // Leaves play() only; the caller still goes on to its comparisons.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

} // namespace

void TestPointReporting::pointSequence_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");
    // One entry for each wait the library asked of the fake sleeper, in order.
    QTest::addColumn<QList<int>>("waits");

    // Without a contact size the press is reported at once, and a repeated position is reported
    // again.
    QTest::newRow("plain packets, a move per packet, no comparison")
        << QStringList{"down 1 10,20", "move 1 11,20", "move 1 11,20", "up 1 12,21"}
        << QStringList{"1 press 10,20 0x0", "1 move 11,20 0x0", "1 move 11,20 0x0", "1 release 12,21 0x0", "refresh"}
        << QList<int>{};
    QTest::newRow("tap without contact size")
        << QStringList{"down 4 5,5", "up 4 5,5"}
        << QStringList{"4 press 5,5 0x0", "4 release 5,5 0x0", "refresh"} << QList<int>{};
    QTest::newRow("batch walked packet by packet")
        << QStringList{"down 1 0,0", "batch 1 1,0 2,0 3,0", "up 1 3,0"}
        << QStringList{"1 press 0,0 0x0", "1 move 1,0 0x0", "1 move 2,0 0x0", "1 move 3,0 0x0", "1 release 3,0 0x0", "refresh"}
        << QList<int>{};
    // The press at 10,20 is held back because it has a size. The move on the same pixel yields no
    // call of its own. The move to 13,20 lets the press go, which keeps its own position but
    // carries the later size 7x9 instead of 6x8, and then follows as a move.
    QTest::newRow("held press with contact size, let go by the first move to another pixel")
        << QStringList{"down 1 10,20 6x8", "move 1 10,20 7x9", "move 1 13,20 7x9", "move 1 14,20 7x9", "up 1 14,20 7x9"}
        << QStringList{"1 press 10,20 7x9", "1 move 13,20 7x9", "1 move 14,20 7x9", "1 release 14,20 7x9", "refresh"}
        << QList<int>{100};
    // The lift also lets a held press go: the press takes the size 5x5 from the lifting packet but
    // stays at 10,20.
    QTest::newRow("held press released without moving")
        << QStringList{"down 1 10,20 6x8", "up 1 11,21 5x5"}
        << QStringList{"1 press 10,20 5x5", "1 release 11,21 5x5", "refresh"} << QList<int>{100};
    // The first lift brings no refresh while the second finger is still down.
    QTest::newRow("two fingers keep their ids; one refresh after the last lifts")
        << QStringList{"down 1 10,10", "down 2 50,50", "move 1 11,10", "move 2 51,50", "up 1 12,10", "up 2 52,50"}
        << QStringList{"1 press 10,10 0x0", "2 press 50,50 0x0", "1 move 11,10 0x0", "2 move 51,50 0x0",
                       "1 release 12,10 0x0", "2 release 52,50 0x0", "refresh"}
        << QList<int>{};
    // Refreshes have a callback of their own and still arrive.
    QTest::newRow("no point callback: no points and no wait")
        << QStringList{"callback off", "down 1 10,20 6x8", "move 1 13,20 7x9", "up 1 13,20 7x9"}
        << QStringList{"refresh"} << QList<int>{};
    // The wait belongs to reporting the held press, not to the moment the pen touches: the
    // callback is set only after the down, yet the wait of 100 still takes place.
    QTest::newRow("a press held while no callback was set is still reported")
        << QStringList{"callback off", "down 1 10,20 6x8", "callback on", "move 1 13,20 7x9", "up 1 13,20 7x9"}
        << QStringList{"1 press 10,20 7x9", "1 move 13,20 7x9", "1 release 13,20 7x9", "refresh"}
        << QList<int>{100};
}

void TestPointReporting::pointSequence()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, waits);

    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    play(f, script);
    QCOMPARE(QuillmarkFixture::calls(), expected);
    // The sleeper is a member of the fixture, so its list starts empty for each row.
    QCOMPARE(f.sleeper.waits, waits);
}

KT_TEST(TestPointReporting)
#include "TestPointReporting.moc"
