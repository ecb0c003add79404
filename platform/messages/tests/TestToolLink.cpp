/*
 * Holds the tool link to exact bytes, from building a payload through framing it to splitting
 * received reads and parsing the fields, so that a change to the format at one step shows up.
 * Table-driven checks take their rows from the function named like them with _data added. The port
 * checks use a temporary ini file and an environment variable that is put back afterwards. The
 * peer check runs over real loopback sockets, and over canned socket tables that can show owners
 * other than the current user.
 */
#include "SocketTable.h"
#include "platform/messages/PeerUsers.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"
#include "platform/messages/ToolLinkPort.h"
#include "platform/messages/ToolsType.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace Platform;
namespace Link = Platform::ToolLink;

namespace {

constexpr char kToolLinkCategory[] = "kt.platform.toollink";

// value() is taken unchecked, so the payload must fit a frame: 9992 bytes at most.
QByteArray frameOf(const QByteArray& payload)
{
    return Link::packPacket(payload).value();
}

// Runs the reads through one splitter as a connection does.
QByteArrayList split(const QByteArrayList& reads, QByteArray& remainder)
{
    QByteArrayList payloads;
    for (const QByteArray& read : reads)
        payloads += Link::unpackPackets(remainder, read);
    return payloads;
}

// Sets or removes an environment variable until the guard goes.
auto environment(const char* name, const QByteArray& value)
{
    // An empty variable and an unset one both read as empty, so this flag decides whether the
    // guard puts the old value back or unsets the variable.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray old = qgetenv(name);
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
    // The guard copies the name's pointer, not its text, so the name must outlive it. The caller
    // has to keep the guard in a variable; an unnamed temporary would restore the old state at
    // once.
    return qScopeGuard([=] { wasSet ? void(qputenv(name, old)) : void(qunsetenv(name)); });
}

} // namespace

// The frames, payloads, port and peer check of the tool link, which both its ends use.
class TestToolLink : public QObject
{
    Q_OBJECT

private slots:
    void packsFrames_data();
    void packsFrames();
    void refusesPayloadsLongerThanAFrame();
    void splitsReads_data();
    void splitsReads();
    void readsPayloadFields_data();
    void readsPayloadFields();
    void buildsPayloads_data();
    void buildsPayloads();
    void namesToolPrograms();
    void readsThePortKey_data();
    void readsThePortKey();
    void toolsPreferThePublishedPort();
    void findsTheUserOfALoopbackPeer();
    void readsTheSocketTable_data();
    void readsTheSocketTable();
};

// A frame is the marker TSMT, a length field of four bytes filled up with NULs, the payload and
// END. L counts all but the marker: for "5;" it is 4 + 2 + 3 = 9, and the frame has 13 bytes.
void TestToolLink::packsFrames_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    // The literal is split before the 5 because \05 would be read as one octal escape. The
    // explicit 13 keeps the NULs, the first of which would otherwise end the array.
    QTest::newRow("drawn: 13 bytes, L 9") << QByteArray("5;") << QByteArray("TSMT9\0\0\0" "5;END", 13);
    const QByteArray line = Link::linePayload(120, 80, 400, 80);
    QTest::newRow("line: L 23") << line << QByteArray("TSMT23\0\0", 8) + line + "END";
    QTest::newRow("empty payload: L 7, 11 bytes") << QByteArray("") << QByteArray("TSMT7\0\0\0" "END", 11);
    // 9999 is the largest number four digits can show, so 9999 - 7 = 9992 bytes is the longest
    // payload, and no NUL follows the digits.
    const QByteArray longest(9992, 'x');
    QTest::newRow("9992 bytes: L 9999") << longest << QByteArray("TSMT9999") + longest + "END";
}

void TestToolLink::packsFrames()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    const Result<QByteArray> packed = Link::packPacket(payload);
    QVERIFY(packed);
    QCOMPARE(packed.value(), frame);
    QByteArray remainder;
    QCOMPARE(Link::unpackPackets(remainder, packed.value()), QByteArrayList{payload});
}

// One byte over the limit would need L 10000, a fifth digit for which the length field has no
// room.
void TestToolLink::refusesPayloadsLongerThanAFrame()
{
    const KtTests::CategoryLines log(kToolLinkCategory);
    const Result<QByteArray> packed = Link::packPacket(QByteArray(9993, 'x'));
    QVERIFY(!packed);
    QVERIFY(packed.error().contains("9993"));
    QCOMPARE(log.lines().size(), 1);
}

void TestToolLink::splitsReads_data()
{
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QByteArrayList>("payloads");
    QTest::addColumn<QByteArray>("remainder");
    const QByteArray drawn = frameOf("5;");
    const QByteArray show = frameOf("1;");
    const QByteArray line = frameOf(Link::linePayload(120, 80, 400, 80));
    const QByteArray longest = frameOf(QByteArray(9992, 'y'));

    QTest::newRow("two frames in one read") << QByteArrayList{drawn + show} << QByteArrayList{"5;", "1;"}
                                            << QByteArray();
    // A stream may be cut anywhere, so an incomplete but matching start of a marker has to wait
    // for more bytes and must not count as damage.
    QTest::newRow("three bytes of the next marker are kept")
        << QByteArrayList{drawn + "TSM"} << QByteArrayList{"5;"} << QByteArray("TSM");
    QTest::newRow("... and completed by the next read")
        << QByteArrayList{drawn + "TSM", show.mid(3)} << QByteArrayList{"5;", "1;"} << QByteArray();
    QTest::newRow("a frame split over two reads")
        << QByteArrayList{line.left(10), line.mid(10)} << QByteArrayList{Link::linePayload(120, 80, 400, 80)}
        << QByteArray();
    // Marker, length and the whole payload "1;" have arrived, yet nothing is handed out until END
    // is there too.
    QTest::newRow("a frame and 10 bytes of the next keep those 10")
        << QByteArrayList{drawn + show.left(10)} << QByteArrayList{"5;"} << show.left(10);
    QTest::newRow("a split length field") << QByteArrayList{drawn.left(6), drawn.mid(6)} << QByteArrayList{"5;"}
                                          << QByteArray();
    // The frame has 4 + 4 + 9992 + 3 = 10003 bytes, so the reads end before END, after its E and
    // after its D.
    QTest::newRow("the longest frame, byte by byte from its end marker")
        << QByteArrayList{longest.left(10000), longest.mid(10000, 1), longest.mid(10001)}
        << QByteArrayList{QByteArray(9992, 'y')} << QByteArray();
    // There is no search for a later marker: the good frame behind the x is lost with it, and
    // nothing is kept.
    QTest::newRow("a stray leading byte ends the pass")
        << QByteArrayList{"x" + drawn} << QByteArrayList{} << QByteArray();
    QTest::newRow("a dropped read leaves nothing for the next")
        << QByteArrayList{"x" + drawn, show} << QByteArrayList{"1;"} << QByteArray();
    QTest::newRow("L 3 ends the pass") << QByteArrayList{QByteArray("TSMT3\0\0\0", 8) + drawn} << QByteArrayList{}
                                       << QByteArray();
    // \0 ends before the x, so the field's four bytes are 9, NUL, x and 7. The number is read up
    // to the NUL, which gives 9.
    QTest::newRow("bytes after the length's first NUL mean nothing")
        << QByteArrayList{QByteArray("TSMT9\0x7" "5;END", 13)} << QByteArrayList{"5;"} << QByteArray();
    QTest::newRow("a length that is no number ends the pass")
        << QByteArrayList{QByteArray("TSMT9a\0\0" "5;END", 13)} << QByteArrayList{} << QByteArray();
    QTest::newRow("a wrong end marker ends the pass")
        << QByteArrayList{QByteArray("TSMT9\0\0\0" "5;ENX", 13) + show} << QByteArrayList{} << QByteArray();
    // Payloads found before the damage still count; the read is given up from TSMX on.
    QTest::newRow("a frame after good ones with a wrong marker")
        << QByteArrayList{drawn + "TSMX" + show} << QByteArrayList{"5;"} << QByteArray();
}

void TestToolLink::splitsReads()
{
    QFETCH(QByteArrayList, reads);
    QFETCH(QByteArrayList, payloads);
    QFETCH(QByteArray, remainder);
    QByteArray kept;
    QCOMPARE(split(reads, kept), payloads);
    QCOMPARE(kept, remainder);
}

// The command is field 0 and counts in fieldCount, so integers holds the fields from 1 on and
// lastReal the one at fieldCount - 1.
void TestToolLink::readsPayloadFields_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<QList<int>>("integers");  // fields 1 ...
    QTest::addColumn<double>("lastReal");

    QTest::newRow("line with its trailing empty field")
        << QByteArray("3;120;80;400;80;") << 3 << 6 << QList<int>{120, 80, 400, 80, 0} << 0.0;
    QTest::newRow("negative coordinates") << QByteArray("3;-120;80;-1;0;") << 3 << 6
                                          << QList<int>{-120, 80, -1, 0, 0} << 0.0;
    QTest::newRow("a fraction in an integer field reads as 0")
        << QByteArray("3;120.5;80;400;80;") << 3 << 6 << QList<int>{0, 80, 400, 80, 0} << 0.0;
    QTest::newRow("exponent, sign, blank and empty read as 0")
        << QByteArray("3;1e3;+5; 7;;") << 3 << 6 << QList<int>{0, 0, 0, 0, 0} << 0.0;
    QTest::newRow("angle of 37.5 degrees") << QByteArray("4;500;300;200;0;37.5") << 4 << 6
                                           << QList<int>{500, 300, 200, 0, 0} << 37.5;
    QTest::newRow("registration of type 0") << QByteArray("0;0") << 0 << 2 << QList<int>{0} << 0.0;
    // 17 bytes go in, but reading stops at the NUL after a.png, so the 7 behind it is no field and
    // the count is 2.
    QTest::newRow("bytes after a NUL are ignored") << QByteArray("1;a.png\0garbage;7", 17) << 1 << 2
                                                   << QList<int>{0} << 0.0;
    QTest::newRow("no number at all") << QByteArray("abc") << 0 << 1 << QList<int>{} << 0.0;
    QTest::newRow("an infinite angle reads as 0") << QByteArray("4;1;2;3;0;inf") << 4 << 6
                                                  << QList<int>{1, 2, 3, 0, 0} << 0.0;
}

void TestToolLink::readsPayloadFields()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, command);
    QFETCH(int, fieldCount);
    QFETCH(QList<int>, integers);
    QFETCH(double, lastReal);
    const Link::ToolLinkPayload read(payload);
    QCOMPARE(read.command(), command);
    QCOMPARE(read.fieldCount(), fieldCount);
    for (int i = 0; i < integers.size(); ++i)
        QCOMPARE(read.integer(i + 1), integers[i]);
    QCOMPARE(read.real(fieldCount - 1), lastReal);
    QCOMPARE(read.integer(fieldCount + 3), 0);  // missing fields read as 0
}

// Command numbers repeat: 0 opens both greeting and registration, 3 both pen width and line, 4
// both pen colour and angle, so a number alone does not identify a payload.
void TestToolLink::buildsPayloads_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("greeting") << Link::greetingPayload() << QByteArray("0;Sprel Pro V2");
    QTest::newRow("show") << Link::commandPayload(ToolLinkCommand::ToTool::Show) << QByteArray("1;");
    QTest::newRow("quit") << Link::commandPayload(ToolLinkCommand::ToTool::Quit) << QByteArray("6;");
    QTest::newRow("pen width") << Link::penWidthPayload(6) << QByteArray("3;6");
    QTest::newRow("pen colour without alpha")
        << Link::penColourPayload(QColor(255, 0, 0, 10)) << QByteArray("4;255;0;0");
    QTest::newRow("registration") << Link::registrationPayload(int(ToolsType::Ruler)) << QByteArray("0;1");
    QTest::newRow("line: 16 bytes") << Link::linePayload(120, 80, 400, 80) << QByteArray("3;120;80;400;80;");
    QTest::newRow("angle: reals in six digits")
        << Link::anglePayload(500, 300, 200, 0, 1.0 / 3) << QByteArray("4;500;300;200;0;0.333333");
    QTest::newRow("arc") << Link::arcPayload(0, 90, -10, 20, 200, 200) << QByteArray("5;0;90;-10;20;200;200");
}

void TestToolLink::buildsPayloads()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
}

void TestToolLink::namesToolPrograms()
{
    QCOMPARE(toolProgramName(int(ToolsType::Ruler)), QStringLiteral("ToolRuler"));
    QCOMPARE(toolProgramName(23), QStringLiteral("ToolScoreBoard"));
    for (const int none : {0, 10, 18, 22, 24, 25, 26, -1})
        QVERIFY2(toolProgramName(none).isEmpty(), qPrintable(QString::number(none)));
    // Types 0 to 25 are 26 numbers, six of them without a program, which leaves 20. The way back
    // from name to type would fail if two types shared a name.
    int named = 0;
    for (int type = 0; type <= 25; ++type) {
        const QString name = toolProgramName(type);
        if (name.isEmpty())
            continue;
        ++named;
        QCOMPARE(toolTypeOfProgram(name), type);
    }
    QCOMPARE(named, 20);
    QCOMPARE(toolTypeOfProgram(QStringLiteral("MediaPlayer")), 0);
}

// 308 is the port used when the key gives none. A missing key stays silent, while a value that is
// there but is no usable port, such as 70000 above 65535, is logged.
void TestToolLink::readsThePortKey_data()
{
    QTest::addColumn<QVariant>("value");  // invalid: no key
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("logged");
    QTest::newRow("missing") << QVariant() << 308 << false;
    QTest::newRow("abc") << QVariant("abc") << 308 << true;
    QTest::newRow("70000") << QVariant("70000") << 308 << true;
    QTest::newRow("0") << QVariant("0") << 308 << true;
    QTest::newRow("-5") << QVariant("-5") << 308 << true;
    QTest::newRow("a port") << QVariant("4000") << 4000 << false;
    QTest::newRow("the highest port") << QVariant("65535") << 65535 << false;
}

void TestToolLink::readsThePortKey()
{
    QFETCH(QVariant, value);
    QFETCH(int, port);
    QFETCH(bool, logged);
    QTemporaryDir dir;
    QSettings advance(dir.filePath("Advance.ini"), QSettings::IniFormat);
    if (value.isValid())
        advance.setValue(QLatin1String(Link::kPortKey), value);
    advance.sync();
    const QSettings read(advance.fileName(), QSettings::IniFormat);
    const KtTests::CategoryLines log(kToolLinkCategory);
    QCOMPARE(int(Link::configuredPort(read)), port);
    QCOMPARE(log.lines().size(), logged ? 1 : 0);
    if (logged)
        QVERIFY2(log.lines().first().contains("308"), qPrintable(log.lines().first()));
}

// The sources are asked in order: the published variable, the ini key, then 308. The ports differ,
// so each result tells where it came from.
void TestToolLink::toolsPreferThePublishedPort()
{
    QTemporaryDir dir;
    QSettings advance(dir.filePath("Advance.ini"), QSettings::IniFormat);
    advance.setValue(QLatin1String(Link::kPortKey), "4100");
    // Clears a value inherited from the shell and brings it back even after a failed check, as
    // QCOMPARE then returns from the function.
    const auto restore = environment(Link::kPortVariable, QByteArray());

    Link::publishPort(4200);
    QCOMPARE(qgetenv(Link::kPortVariable), QByteArray("4200"));
    QCOMPARE(int(Link::portForTool(advance)), 4200);
    {
        const KtTests::CategoryLines log(kToolLinkCategory);
        qputenv(Link::kPortVariable, "99999");
        QCOMPARE(int(Link::portForTool(advance)), 4100);
        QCOMPARE(log.lines().size(), 1);
    }
    Link::publishPort(0);
    QVERIFY(!qEnvironmentVariableIsSet(Link::kPortVariable));
    QCOMPARE(int(Link::portForTool(advance)), 4100);
    advance.remove(QLatin1String(Link::kPortKey));
    QCOMPARE(int(Link::portForTool(advance)), 308);
}

void TestToolLink::findsTheUserOfALoopbackPeer()
{
    for (const QHostAddress& host : {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        QTcpServer server;
        if (!server.listen(host, 0)) {
            QVERIFY2(host.protocol() == QAbstractSocket::IPv6Protocol, qPrintable(server.errorString()));
            continue;  // a machine without IPv6 loopback
        }
        QTcpSocket client;
        client.connectToHost(host, server.serverPort());
        // The system completes the connection from the listen queue, so the client can wait for it
        // before the server has accepted, all in one thread.
        QVERIFY(client.waitForConnected(KtTests::kWaitMs));
        QVERIFY(server.waitForNewConnection(KtTests::kWaitMs));
        // The pending socket is a child of server. Declared after server, the pointer deletes it
        // first, which takes it off the server's children and prevents a second deletion.
        std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
        const Result<uint> user = peerUsers().userOfPeer(accepted->socketDescriptor());
        QVERIFY2(user, qPrintable(user.error()));
        QCOMPARE(user.value(), currentUserId());
    }
    QVERIFY(!peerUsers().userOfPeer(-1));
}

void TestToolLink::readsTheSocketTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("peer");
    QTest::addColumn<int>("owner");  // -1: not found
    // The server's listening socket and its accepted end belong to 1000; the peer's end
    // (127.0.0.1:40960 to 127.0.0.1:308) to 1234.
    const QByteArray tcp =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:0134 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 11 1 0\n"
        "   1: 0100007F:0134 0100007F:A000 01 00000000:00000000 00:00000000 00000000  1000        0 12 1 0\n"
        "   2: 0100007F:A000 0100007F:0134 01 00000000:00000000 00:00000000 00000000  1234        0 13 1 0\n";
    const QByteArray tcp6 =
        "  sl  local_address                         remote_address                        st tx_queue rx_queue "
        "tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0000000000000000FFFF00000100007F:A000 0000000000000000FFFF00000100007F:0134 01 00000000:00000000 "
        "00:00000000 00000000  4321        0 14 1 0\n"
        "   1: 00000000000000000000000001000000:B000 00000000000000000000000001000000:0134 01 00000000:00000000 "
        "00:00000000 00000000  5678        0 15 1 0\n";
    // Row 1 is the same connection seen from the server, with the ends swapped. Matching them the
    // wrong way round would give 1000 in place of 1234.
    QTest::newRow("IPv4 peer, not the server's own end") << tcp << QString("127.0.0.1:40960") << 1234;
    QTest::newRow("IPv4 peer in its mapped form") << tcp6 << QString("127.0.0.1:40960") << 4321;
    QTest::newRow("IPv6 peer") << tcp6 << QString("[::1]:45056") << 5678;
    QTest::newRow("another port") << tcp << QString("127.0.0.1:40961") << -1;
    QTest::newRow("damaged lines") << QByteArray("garbage\n 0: XYZ:0134 0100007F:A000 01 0 0 0 1000\n")
                                   << QString("127.0.0.1:40960") << -1;
}

void TestToolLink::readsTheSocketTable()
{
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        QSKIP("the canned tables are those of a little-endian machine");
    QFETCH(QByteArray, table);
    QFETCH(QString, peer);
    QFETCH(int, owner);
    // QUrl separates address and port and strips the brackets from [::1]:45056.
    const QUrl url(QStringLiteral("tcp://") + peer);
    SocketTable::End peerEnd{QHostAddress(url.host()), quint16(url.port())};
    const SocketTable::End serverEnd{QHostAddress(url.host()), 308};
    const std::optional<uint> found = SocketTable::ownerOf(table, peerEnd, serverEnd);
    QCOMPARE(found ? int(*found) : -1, owner);
}

// The class with Q_OBJECT is defined in this source, so moc's output is included below; without it
// the meta-object would be undefined when linking.
KT_TEST(TestToolLink)
#include "TestToolLink.moc"
