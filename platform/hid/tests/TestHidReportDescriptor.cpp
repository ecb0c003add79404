// The report descriptor parser: the top-level collections of a node, their reports by id and
// length, and descriptors that are cut off or malformed.

#include "platform/hid/HidReportDescriptor.h"

#include "KtTestRegistry.h"

#include <QtTest>

using Platform::HidCollectionInfo;
using Platform::HidDescriptorInfo;
using Platform::parseHidReportDescriptor;

Q_DECLARE_METATYPE(QList<QList<int>>)

namespace {

// Each collection as {usage page, usage, then id, input, output, feature bytes per report}.
QList<QList<int>> summary(const HidDescriptorInfo& info)
{
    QList<QList<int>> out;
    for (const HidCollectionInfo& collection : info.collections) {
        QList<int> row{collection.usagePage, collection.usage};
        for (const Platform::HidReportInfo& report : collection.reports)
            row << report.reportId << report.inputBytes << report.outputBytes << report.featureBytes;
        out << row;
    }
    return out;
}

} // namespace

class TestHidReportDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void refused_data();
    void refused();
};

void TestHidReportDescriptor::parse_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<QList<QList<int>>>("collections");

    // Vendor page, one application collection without report ids: 32 bytes in, 32 out.
    QTest::newRow("unnumbered") << QByteArray::fromHex("0600ff0901a101" "150026ff007508" "952009018102" "952009029102" "c0")
                                << QList<QList<int>>{{0xFF00, 1, 0, 32, 32, 0}};
    // Two top-level collections with ids; the second holds a nested physical collection whose
    // fields count for it, and a feature report.
    QTest::newRow("ids and nesting")
        << QByteArray::fromHex("05010902a1018501" "0901a100" "750195038102" "750595018101" "c0" "c0"
                               "0600ff0901a1018502" "7508951f8102" "951f9102" "8503" "95049102b102" "c0")
        << QList<QList<int>>{{1, 2, 1, 1, 0, 0}, {0xFF00, 1, 2, 31, 31, 0, 3, 0, 4, 4}};
    // A long item is skipped whole; an extended usage names its own page.
    QTest::newRow("long item, extended usage")
        << QByteArray::fromHex("fe0201aabb" "0b0100ffffa101" "750895408102c0")
        << QList<QList<int>>{{0xFFFF, 1, 0, 64, 0, 0}};
    QTest::newRow("push and pop")
        << QByteArray::fromHex("0600ff0901a101" "75089502" "a4" "75109504" "8102" "b4" "8102" "c0")
        << QList<QList<int>>{{0xFF00, 1, 0, 10, 0, 0}};
}

void TestHidReportDescriptor::parse()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(QList<QList<int>>, collections);
    const HidDescriptorInfo info = parseHidReportDescriptor(descriptor);
    QVERIFY2(info.valid, qPrintable(info.error));
    QCOMPARE(summary(info), collections);
}

void TestHidReportDescriptor::refused_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<QString>("error");
    QTest::newRow("item cut off") << QByteArray::fromHex("0600ff0901a10175089620") << "item cut off";
    QTest::newRow("long item cut off") << QByteArray::fromHex("0600ff0901a101fe0801aabb") << "long item cut off";
    QTest::newRow("unclosed") << QByteArray::fromHex("0600ff0901a101750895208102") << "descriptor ends inside";
    QTest::newRow("stray end") << QByteArray::fromHex("c0") << "end of a collection never begun";
    QTest::newRow("field outside") << QByteArray::fromHex("750895018102") << "report field outside";
    QTest::newRow("report id 0") << QByteArray::fromHex("0600ff0901a1018500c0") << "report id 0";
    QTest::newRow("pop without push") << QByteArray::fromHex("b4") << "pop without push";
    // Sizes whose product or sum no report can have, and which would overflow the count of bits.
    QTest::newRow("field of 2^32 x 2^32 bits") << QByteArray::fromHex("0600ff0901a10177ffffffff97ffffffff8102c0")
                                               << "report longer than 16384 bytes";
    QTest::newRow("fields adding up past the largest report")
        << QByteArray::fromHex("0600ff0901a1017508960040" "8102" "8102" "8102" "8102" "8102" "c0")
        << "report longer than 16384 bytes";
}

void TestHidReportDescriptor::refused()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(QString, error);
    const HidDescriptorInfo info = parseHidReportDescriptor(descriptor);
    QVERIFY(!info.valid);
    QVERIFY2(info.error.startsWith(error), qPrintable(info.error));
    QVERIFY(info.collections.isEmpty());
}

KT_TEST(TestHidReportDescriptor)
#include "TestHidReportDescriptor.moc"
