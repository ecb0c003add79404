// The board program's end of the device-server link: every report kind of a test sender turned
// into its signal (at once or after the message), records shorter than their kind, kinds that are
// not the link's, and the commands with and without a device server.

#include "KtTestRegistry.h"
#include "pen/KtVavadavServerManager.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/ICopyDataChannel.h"
#include "testsupport/CoreFixtures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Platform;
namespace Link = Platform::BoardLink;

namespace {

// Fills the slots from the left. The index is not checked, so the list must not be longer than the
// record; the callers here give six states.
STPENSTATUSC penStatus(std::initializer_list<int> states)
{
    STPENSTATUSC status;
    int i = 0;
    for (int state : states)
        status.status[i++] = state;
    return status;
}

// Every signal of the link, each as one spy.
struct LinkSpies
{
    // A spy counts only what is emitted after it was made, so the spies must be built before the
    // message is handled. The link is one shared object, and making them anew in each test keeps
    // the counts apart.
    explicit LinkSpies(KtVavadavServerManager* link)
        : penStatus(link, &KtVavadavServerManager::penStatusChanged)
        , usb(link, &KtVavadavServerManager::usbConnectionChanged)
        , hotkey(link, &KtVavadavServerManager::hotkeyReceivedEvent)
        , config(link, &KtVavadavServerManager::configChanged)
        , iwbConnected(link, &KtVavadavServerManager::IWBConnectionChanged)
        , iwbPoint(link, &KtVavadavServerManager::IWBPointReceived)
        , fourPtConnected(link, &KtVavadavServerManager::IWB4PtConnectionChanged)
        , fourPtPoint(link, &KtVavadavServerManager::IWB4PtPointReceived)
        , document(link, &KtVavadavServerManager::openKTFDocument)
        , tavro(link, &KtVavadavServerManager::TavroMessageNoReceivedEvent)
    {
    }
    // The sum over the spies shows that nothing else fired: one expected signal and a total of one
    // leave no room for a second. A new signal of the link has to be added here too, or it would
    // go unnoticed.
    int total() const
    {
        return penStatus.size() + usb.size() + hotkey.size() + config.size() + iwbConnected.size() + iwbPoint.size()
               + fourPtConnected.size() + fourPtPoint.size() + document.size() + tavro.size();
    }
    QSignalSpy penStatus, usb, hotkey, config, iwbConnected, iwbPoint, fourPtConnected, fourPtPoint, document, tavro;
};

} // namespace

class TestServerLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reports_data();
    void reports();
    void penStatusKeepsItsOrderAndIsStored();
    void otherKindsAreNotTheLinks();
    void shortRecordsAreDropped_data();
    void shortRecordsAreDropped();
    void commands();
};

// QtTest runs this before each test function and each data row, when the spies of that row do not
// exist yet, so reports still queued are delivered unseen.
void TestServerLink::init()
{
    // Records of earlier tests are not this test's.
    QCoreApplication::processEvents();
}

void TestServerLink::reports_data()
{
    QTest::addColumn<quint64>("kind");
    QTest::addColumn<quint64>("tag");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariant>("value");
    // True for the kinds signalled while the message is being handled (0, 8, 11, 12 and 13 here),
    // false for those posted to the event loop (3, 4, 7 and 17).
    QTest::addColumn<bool>("atOnce");

    const IWBPoint point{1, 7, 640, 480, 12, 14, 0};
    // The path travels as UTF-8: the two bytes c3 a4 must come out as the single character ä.
    QTest::newRow("0 document") << Link::kKindHandOver << Link::kHandOverTag << QByteArray("/tmp/Lesson \xc3\xa4.KTF")
                                << "document" << QVariant(QStringLiteral("/tmp/Lesson ä.KTF")) << true;
    // An empty record is valid for this kind and is signalled with an empty path, where most other
    // kinds would drop it as too short.
    QTest::newRow("0 no path") << Link::kKindHandOver << Link::kHandOverTag << QByteArray() << "document"
                               << QVariant(QString()) << true;
    // dwData is not read: a hand-over with the link's tag is still one.
    QTest::newRow("0 other tag") << Link::kKindHandOver << Link::kLinkTag << QByteArray("a.KTF") << "document"
                                 << QVariant(QStringLiteral("a.KTF")) << true;
    // A value of 5 must become true: the byte counts as connected when it is not zero, not only
    // when it is one.
    QTest::newRow("3 connected") << Link::kKindUsbConnection << Link::kLinkTag << QByteArray(1, '\x05') << "usb"
                                 << QVariant(true) << false;
    QTest::newRow("3 gone") << Link::kKindUsbConnection << Link::kLinkTag << QByteArray(1, '\0') << "usb"
                            << QVariant(false) << false;
    QTest::newRow("4 hotkey") << Link::kKindHotkeyFunc << Link::kLinkTag << Link::encodeInt32(4102) << "hotkey"
                              << QVariant(4102) << false;
    // This signal has no argument. The invalid QVariant tells reports() to check only that the
    // signal came.
    QTest::newRow("7 config") << Link::kKindConfigChanged << Link::kLinkTag << QByteArray() << "config" << QVariant()
                              << false;
    QTest::newRow("8 point") << Link::kKindIWBPoint << Link::kLinkTag << Link::encodeIWBPoint(point) << "iwbPoint"
                             << QVariant::fromValue(point) << true;
    // Only the first four bytes count; the rest of a longer record is ignored.
    QTest::newRow("11 off") << Link::kKindIWBConnected << Link::kLinkTag << Link::encodeInt32(0) + QByteArray(24, '\x01')
                            << "iwbConnected" << QVariant(false) << true;
    // The negative number shows again that not being zero is what counts, this time for a
    // four-byte value.
    QTest::newRow("11 on") << Link::kKindIWBConnected << Link::kLinkTag << Link::encodeInt32(-3) << "iwbConnected"
                           << QVariant(true) << true;
    QTest::newRow("12 on") << Link::kKindIWB4PtConnected << Link::kIWB4PtConnectedTag << Link::encodeInt32(1)
                           << "fourPtConnected" << QVariant(true) << true;
    QTest::newRow("13 point") << Link::kKindIWB4PtPoint << Link::kLinkTag << Link::encodeIWBPoint(point)
                              << "fourPtPoint" << QVariant::fromValue(point) << true;
    QTest::newRow("17 pen button") << Link::kKindTavroFunc << Link::kLinkTag << Link::encodeInt32(5618) << "tavro"
                                   << QVariant(5618) << false;
}

void TestServerLink::reports()
{
    QFETCH(quint64, kind);
    QFETCH(quint64, tag);
    QFETCH(QByteArray, record);
    QFETCH(QString, signal);
    QFETCH(QVariant, value);
    QFETCH(bool, atOnce);
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    LinkSpies spies(link);
    // The texts must match the "signal" column letter by letter, because a name not found here
    // gives a null spy that is used further down. The pen status is left out, as it has a test of
    // its own.
    const QHash<QString, QSignalSpy*> byName = {
        {"document", &spies.document}, {"usb", &spies.usb}, {"hotkey", &spies.hotkey},
        {"config", &spies.config}, {"iwbPoint", &spies.iwbPoint}, {"iwbConnected", &spies.iwbConnected},
        {"fourPtConnected", &spies.fourPtConnected}, {"fourPtPoint", &spies.fourPtPoint}, {"tavro", &spies.tavro},
    };
    QSignalSpy* spy = byName.value(signal);
    // A point travels by reference, which a spy cannot keep: it is copied here.
    QList<IWBPoint> points;
    const auto keep = [&points](IWBPoint& point) { points.append(point); };
    connect(link, &KtVavadavServerManager::IWBPointReceived, this, keep);
    connect(link, &KtVavadavServerManager::IWB4PtPointReceived, this, keep);
    // The link outlives this function, while the lambdas hold a reference to the local list of
    // points. QVERIFY and QCOMPARE return early on failure, so the guard is what ends the
    // connections on each way out.
    const auto disconnectAll = qScopeGuard([&] { disconnect(link, nullptr, this, nullptr); });

    QVERIFY(link->handleMessage({kind, tag, record}));

    // Reports of posted kinds are signalled after the message's handling, not inside it.
    QCOMPARE(spy->size(), atOnce ? 1 : 0);
    QCoreApplication::processEvents();
    // After the event loop has run, both ways of signalling must have arrived at exactly one
    // signal. For a kind signalled at once this also rules out a second, posted one.
    QCOMPARE(spy->size(), 1);
    QCOMPARE(spies.total(), 1);
    if (value.isValid()) {
        // For a point the copy taken in the lambda is compared, and for other values the argument
        // that the spy kept.
        if (value.userType() == qMetaTypeId<IWBPoint>())
            QCOMPARE(points, QList<IWBPoint>{value.value<IWBPoint>()});
        else
            QCOMPARE(spy->at(0).at(0), value);
    }
}

// Three reports are handled before the event loop runs, so that their signals wait in the queue
// together. This checks that the queue keeps the order and that each signal carries the record of
// its own message.
void TestServerLink::penStatusKeepsItsOrderAndIsStored()
{
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    LinkSpies spies(link);
    const STPENSTATUSC first = penStatus({2, 1, 1, 1, 1, 1});
    const STPENSTATUSC second = penStatus({1, 2, 1, 1, 1, 1});

    QVERIFY(link->handleMessage(Link::reportMessage(Link::kKindPenStatusRequested, Link::encodePenStatus(first))));
    QVERIFY(link->handleMessage(Link::reportMessage(Link::kKindPenStatus, Link::encodePenStatus(first))));
    QVERIFY(link->handleMessage(Link::reportMessage(Link::kKindPenStatus, Link::encodePenStatus(second))));
    // No signal has been delivered yet, but the last record is already stored: a caller of
    // lastPenStatus() sees the newest state ahead of the signal.
    QCOMPARE(spies.penStatus.size(), 0);
    QCOMPARE(link->lastPenStatus(), second);
    QCoreApplication::processEvents();

    QCOMPARE(spies.penStatus.size(), 3);
    // The flag is true for the answer to a request and false for a report of a change. If the
    // signals read the stored record on delivery instead of carrying their own, the second record
    // would appear three times.
    const QList<std::pair<bool, STPENSTATUSC>> expected = {{true, first}, {false, first}, {false, second}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(spies.penStatus[i][0].toBool(), expected[i].first);
        QCOMPARE(spies.penStatus[i][1].value<STPENSTATUSC>(), expected[i].second);
    }
}

void TestServerLink::otherKindsAreNotTheLinks()
{
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    LinkSpies spies(link);
    // The cast gives the braced list a single element type, without which the loop would not
    // compile. The records have 64 bytes, longer than the point and status records used here, so a
    // refusal is due to the kind and not to the length.
    for (quint64 kind : {5, 6, 9, 10, 14, 15, int(Link::kKindKeypadKey)})
        QVERIFY2(!link->handleMessage({kind, Link::kLinkTag, QByteArray(64, '\x01')}), QByteArray::number(kind));
    // The camera's notices are the link's but signal nothing.
    QVERIFY(link->handleMessage({Link::kKindCameraCapture, Link::kLinkTag, {}}));
    // Returning true means only that the message belongs to the link; the total below shows that
    // no signal follows from it.
    QVERIFY(link->handleMessage({Link::kKindCameraRecord, Link::kLinkTag, {}}));
    QCoreApplication::processEvents();
    QCOMPARE(spies.total(), 0);
}

// The names read "kind of size". Sizes 23, 3 and 27 are one byte short of six, one and seven
// four-byte values, which catches a limit that is off by one. Kinds 0 and 7 have no row, since an
// empty record is valid for them.
void TestServerLink::shortRecordsAreDropped_data()
{
    QTest::addColumn<quint64>("kind");
    QTest::addColumn<int>("size");
    QTest::newRow("1 of 23") << Link::kKindPenStatusRequested << 23;
    QTest::newRow("2 of 0") << Link::kKindPenStatus << 0;
    QTest::newRow("3 of 0") << Link::kKindUsbConnection << 0;
    QTest::newRow("4 of 3") << Link::kKindHotkeyFunc << 3;
    QTest::newRow("8 of 27") << Link::kKindIWBPoint << 27;
    QTest::newRow("11 of 2") << Link::kKindIWBConnected << 2;
    QTest::newRow("12 of 0") << Link::kKindIWB4PtConnected << 0;
    QTest::newRow("13 of 4") << Link::kKindIWB4PtPoint << 4;
    QTest::newRow("17 of 1") << Link::kKindTavroFunc << 1;
}

void TestServerLink::shortRecordsAreDropped()
{
    QFETCH(quint64, kind);
    QFETCH(int, size);
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    // The link is shared between tests and may hold a record from an earlier one, so the
    // comparison is with the value found here and not with a fresh record.
    const STPENSTATUSC before = link->lastPenStatus();
    LinkSpies spies(link);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("A report of the device server was dropped: Kind \\d+ carries"));
    // A short record still counts as handled, because its kind is the link's. The filler byte is
    // not zero, so a record that was read in part would probably show in a signal or in the stored
    // status.
    QVERIFY(link->handleMessage({kind, Link::kLinkTag, QByteArray(size, '\x02')}));
    QCoreApplication::processEvents();

    QCOMPARE(spies.total(), 0);
    QCOMPARE(link->lastPenStatus(), before);
}

void TestServerLink::commands()
{
    // Declared before the receiver that delivers to it, so that it is destroyed after it.
    StandInServer server;
    auto opened = copyDataChannel().createReceiver(QLatin1String(Link::kServerReceiverTitle), &server);
    QVERIFY2(opened, qPrintable(opened.error()));
    std::unique_ptr<ICopyDataReceiver> window = std::move(opened).value();
    KtVavadavServerManager* link = KtVavadavServerManager::instance();

    link->initPentray();
    link->sprelworkConfigChanged();
    link->sendCmd_IWBEnableMouseFunc();
    link->sendCmd_IWBDisableMouseFunc();
    link->sendCmd_IsIWBConnected();
    link->sendCmd_IsIWB4PtConnected();
    link->sendCmd_IWB4PtEnableMouseFunc();
    link->sendCmd_IWB4PtDisableMouseFunc();

    QVERIFY(link->isServerReceiverRunning());
    // The numbers follow the order of the eight calls above: initPentray() sends 1,
    // sprelworkConfigChanged() sends 6, and so on to 15. The check keeps running the event loop
    // until they have arrived or its time is up.
    QTRY_COMPARE(server.commands(), (QList<qint32>{1, 6, 9, 10, 11, 12, 14, 15}));
    // The sender names its own receiver window, which the device server answers.
    const Result<WindowHandle> own = copyDataChannel().findWindow(QLatin1String(Link::kIwbReceiverTitle));
    QVERIFY(own);
    for (const CopyDataMessage& message : qAsConst(server.received)) {
        QCOMPARE(message.wParam, quint64(own.value()));
        QCOMPARE(message.dwData, Link::kLinkTag);
        QCOMPARE(message.data.size(), 4);
    }
    // Giving up the receiver takes its title away, and from then on the link must find no device
    // server.
    window.reset();
    QVERIFY(!link->isServerReceiverRunning());

    // Without the server nothing is sent and nothing breaks: the next server still hears the link.
    link->initPentray();
    link->sendCmd_IsIWBConnected();
    StandInServer next;
    auto nextWindow = copyDataChannel().createReceiver(QLatin1String(Link::kServerReceiverTitle), &next);
    QVERIFY(nextWindow);
    link->sendCmd_IsIWB4PtConnected();
    // Exactly one command is expected: the two sent while no server was there must be gone and not
    // kept for the next one.
    QTRY_COMPARE(next.commands(), QList<qint32>{Link::kCmdIsIWB4PtConnected});
}

KT_TEST(TestServerLink)
#include "TestServerLink.moc"
