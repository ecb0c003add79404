// The library's writing-brush stroke builder on its own: where its brush points go and how wide
// they are, for strokes fed point by point and for strokes built whole.

#include "WXBezierCurve.h"

#include "KtTestRegistry.h"

#include <QtTest>

#include <cmath>

using Quillmark::BrushPoint;
using Quillmark::BrushPoints;
using Quillmark::WXBezierCurve;

namespace {

// The builder's defaults: widths from 24 at rest down to 8 at the speed cap of 16 pixels.
constexpr float kMaxWidth = 16;
constexpr float kMinWidth = 4;
constexpr float kSpeedCap = 16;

float ruleWidth(float speed)
{
    const float t = std::min(speed, kSpeedCap) / kSpeedCap;
    return kMaxWidth * (1 - t * t) + 2 * kMinWidth;
}

// What a builder emits, batch by batch.
struct Emitted
{
    explicit Emitted(WXBezierCurve& builder)
    {
        builder.setSegmentCallback([this](BrushPoints points) { segments.append(points); });
        builder.setEndCallback([this](BrushPoints points) { ends.append(points); });
    }
    BrushPoints all() const
    {
        BrushPoints points;
        for (const BrushPoints& batch : segments + ends)
            points += batch;
        return points;
    }

    QVector<BrushPoints> segments;
    QVector<BrushPoints> ends;
};

// A stroke pressed at the first point, moved through the others and lifted at the last.
void stroke(WXBezierCurve& builder, const QVector<QPointF>& path)
{
    builder.beginStroke(path.first());
    for (int i = 1; i < path.size() - 1; ++i)
        builder.addPoint(path[i]);
    builder.endStroke(path.last());
}

QVector<QPointF> line(int count, double spacing)
{
    QVector<QPointF> path;
    for (int i = 0; i < count; ++i)
        path.append(QPointF(20 + i * spacing, 50));
    return path;
}

float gap(const BrushPoint& a, const BrushPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

float widest(const BrushPoints& points)
{
    float width = 0;
    for (const BrushPoint& point : points)
        width = std::max(width, point.width);
    return width;
}

} // namespace

class TestWXBezierCurve : public QObject
{
    Q_OBJECT

private slots:
    void touchWithoutMoving_data();
    void touchWithoutMoving();
    void speedGivesWidth_data();
    void speedGivesWidth();
    void closePointsAddOnlyMidpoints_data();
    void closePointsAddOnlyMidpoints();
    void modeOneGrowsByHalfAPixel();
    void buildStroke_data();
    void buildStroke();
};

// Pressed and lifted at one place: a lone 24-pixel dot in the speed mode, the dab along 45
// degrees in the others.
void TestWXBezierCurve::touchWithoutMoving_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("points");
    QTest::addColumn<float>("firstWidth");
    QTest::addColumn<float>("lastWidth");
    QTest::newRow("speed width: one dot") << 2 << 1 << 24.0f << 24.0f;
    QTest::newRow("constant width: the dab") << 0 << 11 << 17.0f << 24.0f;
    QTest::newRow("growing speed width: the dab") << 1 << 11 << 17.0f << 24.0f;
    QTest::newRow("constant width 3: the dab") << 3 << 11 << 17.0f << 24.0f;
    QTest::newRow("unknown mode: nothing") << 7 << 0 << 0.0f << 0.0f;
}

void TestWXBezierCurve::touchWithoutMoving()
{
    QFETCH(int, mode);
    QFETCH(int, points);
    QFETCH(float, firstWidth);
    QFETCH(float, lastWidth);
    WXBezierCurve builder;
    builder.setWidthMode(&mode);
    Emitted emitted(builder);
    const QPointF at(100, 80);
    builder.beginStroke(at);
    builder.endStroke(at);

    QVERIFY(emitted.segments.isEmpty());
    QCOMPARE(emitted.ends.size(), points > 0 ? 1 : 0);
    const BrushPoints dots = emitted.all();
    QCOMPARE(dots.size(), points);
    if (points == 0)
        return;
    QCOMPARE(dots.first().width, firstWidth);
    QCOMPARE(dots.last().width, lastWidth);
    for (const BrushPoint& dot : dots) {
        // On the 45-degree line through the point, from half the maximum width before it to 22
        // pixels after that.
        QVERIFY(std::abs((dot.x - at.x()) - (dot.y - at.y())) < 1e-3);
        const float along = (dot.x - at.x()) * 0.70710678f + (dot.y - at.y()) * 0.70710678f;
        QVERIFY(along > -8 && along < 15);
    }
    if (points == 1)
        QCOMPARE(QPointF(dots.first().x, dots.first().y), at);
}

// Speed is the pen's step from one point to the next; the faster, the thinner, down to 8 pixels
// at the cap and beyond. Every point's width follows from its own speed.
void TestWXBezierCurve::speedGivesWidth_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<float>("settledWidth");
    QTest::newRow("at rest") << 0.0 << 24.0f;
    QTest::newRow("slow") << 2.0 << ruleWidth(2);
    QTest::newRow("half the cap") << 8.0 << ruleWidth(8);
    QTest::newRow("at the cap") << 16.0 << 8.0f;
    QTest::newRow("above the cap") << 40.0 << 8.0f;
    QTest::newRow("above the cap, on a slant") << 30.0 << 8.0f;
}

void TestWXBezierCurve::speedGivesWidth()
{
    QFETCH(double, spacing);
    QFETCH(float, settledWidth);
    WXBezierCurve builder;
    Emitted emitted(builder);
    QVector<QPointF> path = line(40, spacing);
    if (QByteArray(QTest::currentDataTag()).contains("slant")) {
        for (int i = 0; i < path.size(); ++i)
            path[i].ry() += i * spacing / 2;
    }
    stroke(builder, path);

    for (const BrushPoint& point : emitted.all()) {
        QVERIFY(point.speed >= 0 && point.speed <= kSpeedCap);
        QVERIFY2(std::abs(point.width - ruleWidth(point.speed)) < 1e-3,
                 qPrintable(QStringLiteral("speed %1, width %2").arg(point.speed).arg(point.width)));
    }
    // Once the press, at rest, lies behind, the brush keeps the width of the pen's speed.
    const BrushPoints settled = emitted.segments.last() + emitted.ends.last();
    for (const BrushPoint& point : settled)
        QVERIFY2(std::abs(point.width - settledWidth) < 0.05, qPrintable(QString::number(point.width)));
}

// Neighbouring brush points lie at most 2 pixels apart; pen points closer than that add no
// subdivision: each curve gives only its midpoint.
void TestWXBezierCurve::closePointsAddOnlyMidpoints_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<bool>("onlyMidpoints");
    QTest::newRow("a pixel apart") << 1.0 << true;
    QTest::newRow("at rest") << 0.0 << true;
    QTest::newRow("ten pixels apart") << 10.0 << false;
    QTest::newRow("fast") << 60.0 << false;
}

void TestWXBezierCurve::closePointsAddOnlyMidpoints()
{
    QFETCH(double, spacing);
    QFETCH(bool, onlyMidpoints);
    WXBezierCurve builder;
    Emitted emitted(builder);
    stroke(builder, line(20, spacing));

    QCOMPARE(emitted.segments.size(), 20 - 4);   // the first segment needs the press and three points
    // (The end piece reaches back to where the last segment ended, so it may span more.)
    for (const BrushPoints& batch : emitted.segments) {
        if (onlyMidpoints)
            QCOMPARE(batch.size(), 1);
        else
            QVERIFY(batch.size() > 1);
    }
    const BrushPoints all = emitted.all();
    for (int i = 1; i < all.size(); ++i)
        QVERIFY2(gap(all[i - 1], all[i]) <= 2.0f + 1e-3f, qPrintable(QString::number(i)));
}

void TestWXBezierCurve::modeOneGrowsByHalfAPixel()
{
    WXBezierCurve builder;
    const int mode = 1;
    builder.setWidthMode(&mode);
    Emitted emitted(builder);
    stroke(builder, line(60, 1));

    const BrushPoints all = emitted.all();
    QVERIFY(all.size() > 30);
    // From a quarter of the maximum width, half a pixel at a time.
    QCOMPARE(all.first().width, kMaxWidth / 4 + 0.5f + 2 * kMinWidth);
    for (int i = 1; i < all.size(); ++i)
        QVERIFY2(all[i].width - all[i - 1].width <= 0.5f + 1e-4f, qPrintable(QString::number(i)));
    // Up to what the pen's slow speed allows.
    QVERIFY(std::abs(all.last().width - ruleWidth(1)) < 0.05f);
    QVERIFY(widest(all) <= ruleWidth(0));
}

void TestWXBezierCurve::buildStroke_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<int>("count");   // brush points; -1: a curve of several
    QTest::newRow("empty window") << QVector<QPointF>{} << 0;
    QTest::newRow("one point: twice the maximum width") << QVector<QPointF>{{30, 40}} << 1;
    QTest::newRow("two points: only the first") << QVector<QPointF>{{30, 40}, {90, 40}} << 1;
    QTest::newRow("three points") << QVector<QPointF>{{30, 40}, {60, 70}, {90, 40}} << -1;
    QTest::newRow("four points") << QVector<QPointF>{{30, 40}, {60, 70}, {90, 40}, {120, 70}} << -1;
    QTest::newRow("a long stroke") << line(30, 7) << -1;
}

void TestWXBezierCurve::buildStroke()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(int, count);
    WXBezierCurve builder;
    Emitted emitted(builder);
    builder.setPoints(points);
    const BrushPoints built = builder.buildStroke();

    QVERIFY(emitted.segments.isEmpty() && emitted.ends.isEmpty());
    QVERIFY(builder.buildStroke().isEmpty());   // the window is used up
    if (count >= 0)
        QCOMPARE(built.size(), count);
    if (count == 1) {
        QCOMPARE(QPointF(built.first().x, built.first().y), points.first());
        QCOMPARE(built.first().width, 2 * kMaxWidth);
    }
    if (count != -1)
        return;
    // A curve from near the first point to the last, in steps of at most 2 pixels, with widths by
    // the speed rule.
    QVERIFY(built.size() > 10);
    const BrushPoint& last = built.last();
    QVERIFY(std::hypot(last.x - points.last().x(), last.y - points.last().y()) <= 2.0f);
    for (int i = 1; i < built.size(); ++i)
        QVERIFY(gap(built[i - 1], built[i]) <= 2.0f + 1e-3f);
    for (const BrushPoint& point : built)
        QVERIFY(std::abs(point.width - ruleWidth(point.speed)) < 1e-3);

    // Appending the points one by one gives the same stroke.
    for (const QPointF& point : points)
        builder.appendPoint(point);
    const BrushPoints appended = builder.buildStroke();
    QCOMPARE(appended.size(), built.size());
    QCOMPARE(appended.last().width, built.last().width);
}

KT_TEST(TestWXBezierCurve)
#include "TestWXBezierCurve.moc"
