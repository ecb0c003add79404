// The pen receiver pages: their two forms on their own, the texts of the information record, the
// match state machine against a scripted settings window (the connection and the request
// answers), the lamps, the press counters, the "Change" link and the scaling on a 4K screen.

#include "PenPageChecks.h"
#include "ServerWindowWorld.h"

#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/gui/ReceiverInfoFormat.h"
#include "hotkey/gui/SvgPixmap.h"
#include "hotkey/gui/TavroHardwareWidget.h"
#include "hotkey/gui/Tavrotray2Widget.h"

#include "KtTestRegistry.h"

#include "ui_TavroHardwareWidget.h"
#include "ui_Tavrotray2Widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The settings window as the pages see it: answers the connection query and the requests as
// told, and keeps each request as a line ("set 5", "match 1", "cancel 2", "refresh").
class ScriptedWindow : public QObject
{
public:
    // The page isn't owned and must outlive this object. In the tests the page is declared first,
    // so the window goes first, and its connections go with it because `this` is their context
    // object.
    explicit ScriptedWindow(PenReceiverPage* page)
    {
        // The page and the window live in one thread, so the lambda runs inside the emit and `*c`
        // is filled in before the page reads it. A queued connection would answer too late. The
        // member is read at every query, so a test can flip it midway.
        connect(page, &PenReceiverPage::isConnectedNeeded, this, [this](bool* c) { *c = connected; });
        // The line is kept before the answer is given, so a refused request leaves its trace as
        // well: the "refused" row of channelLamp still expects "set 7".
        connect(page, &PenReceiverPage::channelSetNeeded, this, [this](int channel, bool* sent) {
            calls << QStringLiteral("set %1").arg(channel);
            *sent = accepts;
        });
        connect(page, &PenReceiverPage::matchPenNeeded, this, [this](int pen, bool* sent) {
            calls << QStringLiteral("match %1").arg(pen);
            *sent = accepts;
        });
        connect(page, &PenReceiverPage::cancelMatchPenNeeded, this, [this](int pen, bool* sent) {
            calls << QStringLiteral("cancel %1").arg(pen);
            *sent = accepts;
        });
        // A refresh has no answer to give back, so `accepts` has no bearing on it.
        connect(page, &PenReceiverPage::refreshNeeded, this, [this] { calls << QStringLiteral("refresh"); });
        // As the settings window does when it shows the page.
        page->updateConnectionState();
    }
    // Flipping this tells the page nothing by itself. The page learns of it when it next asks, or
    // when the test calls updateConnectionState().
    bool connected = true;
    // One answer for set, match and cancel alike. Set it before the first click, since it is read
    // at the moment of the request.
    bool accepts = true;
    QStringList calls;
};

// Any kind other than "tray" gives the receiver page, so a misspelt kind in a data row would
// quietly test the wrong page.
std::unique_ptr<PenReceiverPage> makeReceiverPage(const QString& kind)
{
    if (kind == QLatin1String("tray"))
        return std::make_unique<Tavrotray2Widget>();
    return std::make_unique<TavroHardwareWidget>();
}

// A record of the receiver: channel index, version, the pen A battery bytes and the states.
QByteArray pageRecord(int channelIndex, int version = 7)
{
    // 27 bytes, zero unless set below; byte 4 stays zero.
    QByteArray record(27, '\0');
    record[0] = char(0xBA);
    record[1] = 1;
    record[2] = char(version);
    // The index counts from zero, so 6 stands for channel 7. The cast keeps one byte: 255 is
    // stored as ff and has to be read back unsigned to show as 256.
    record[3] = char(channelIndex);
    // Fills bytes 5 to 25 in order: pen A's id (5-9), pen B's id (10-14), the batteries of A
    // (15-16) and B (17-18), the states of A (19) and B (20), the dongle id (21-25). The states
    // differ, 0 and 1, and so do the batteries, so swapped pens would show up.
    const QByteArray ids = QByteArray::fromHex("0a1b2c3d4e" "1112131415" "03e8" "0400" "0001" "a1a2a3a4a5");
    // Replaces exactly as many bytes as it inserts, 21, so the record keeps its length of 27.
    record.replace(5, ids.size(), ids);
    record[26] = 1;
    return record;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row. The tests build a ServerWindowWorld before any page, so the page is destroyed while that
// world still exists.
class TestPenReceiverPages : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void recordTexts_data();
    void recordTexts();
    void matchStateMachine_data();
    void matchStateMachine();
    void channelLamp_data();
    void channelLamp();
    void otherLampStatesChangeNothing();
    void counters();
    void noReceiverSaysWhatToPlugIn_data();
    void noReceiverSaysWhatToPlugIn();
    void summaryAndChangeLink_data();
    void summaryAndChangeLink();
    void scaledOn4K_data();
    void scaledOn4K();
};

void TestPenReceiverPages::forms_data()
{
    QTest::addColumn<QString>("kind");
    // The title of the tab that is current right after setupUi(), before any page class has had a
    // say.
    QTest::addColumn<QString>("firstTab");
    QTest::newRow("receiver") << "receiver" << "Channel Settings";
    QTest::newRow("pen tray") << "tray" << "Hardware Test";
}

// Uses the generated forms without the page classes, so what is checked here comes from the form
// alone and not from a page's constructor.
void TestPenReceiverPages::forms()
{
    QFETCH(QString, kind);
    QFETCH(QString, firstTab);
    const ServerWindowWorld world;
    QWidget named;
    named.setObjectName(QStringLiteral("mine"));
    QWidget unnamed;
    Ui::TavroHardwareWidget receiver;
    Ui::Tavrotray2Widget tray;
    // The same Ui object is set up twice, so afterwards its members point at the children of the
    // second widget. That is why the later checks and retranslate() work on `unnamed` and not on
    // `named`.
    const auto setup = [&](QWidget* form) {
        if (kind == QLatin1String("tray"))
            tray.setupUi(form);
        else
            receiver.setupUi(form);
    };
    const auto retranslate = [&](QWidget* form) {
        if (kind == QLatin1String("tray"))
            tray.retranslateUi(form);
        else
            receiver.retranslateUi(form);
    };
    setup(&named);
    // setupUi() may name a widget only if it has no name yet; a name given beforehand survives.
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
    setup(&unnamed);
    QCOMPARE(unnamed.objectName(), kind == QLatin1String("tray") ? QStringLiteral("Tavrotray2Widget")
                                                                : QStringLiteral("TavroHardwareWidget"));
    auto* tabs = child<QTabWidget>(&unnamed, "tabWidget");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), firstTab);
    QCOMPARE(tabs->count(), 3);

    // The range is in channel numbers as shown, 1 to 16, which are the indexes 0 to 15 of a
    // record.
    auto* spin = child<QSpinBox>(&unnamed, "spinBox");
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 16);
    QCOMPARE(spin->minimumHeight(), 33);
    QCOMPARE(spin->maximumHeight(), 33);
    // The object names must match the form letter for letter, "tabSummanry" included.
    for (const char* tab : {"tabHardwareTest", "tabSummanry"}) {
        const QList<QLineEdit*> fields = child<QWidget>(&unnamed, tab)->findChildren<QLineEdit*>();
        // Without this an empty list would let the loop below pass with nothing checked.
        QVERIFY(!fields.isEmpty());
        for (const QLineEdit* field : fields)
            QVERIFY2(field->isReadOnly(), qPrintable(field->objectName()));
    }
    // Unscaled: the design values stand.
    QCOMPARE(child<QLineEdit>(&unnamed, "txtUp_2")->geometry(), QRect(502, 165, 71, 21));

    // The two labels are given text to tell them apart: retranslateUi() must empty label_22 but
    // leave the link alone, because the link's text isn't part of the form's translation.
    auto* label22 = child<QLabel>(&unnamed, "label_22");
    auto* link = child<QLabel>(&unnamed, "lblGoToSetChannel");
    label22->setText(QStringLiteral("left over"));
    link->setText(QStringLiteral("<a href='#'>Change</a>"));
    // Read before the retranslation, so the two checks at the end show that the badge picture
    // comes from setupUi() and isn't lost when the texts are renewed.
    const bool badgeShown = !child<QLabel>(&unnamed, "lblNum01")->pixmap(Qt::ReturnByValue).isNull();
    retranslate(&unnamed);
    QCOMPARE(label22->text(), QString());
    QCOMPARE(link->text(), QStringLiteral("<a href='#'>Change</a>"));
    QVERIFY(badgeShown);
    QVERIFY(!child<QLabel>(&unnamed, "lblNum01")->pixmap(Qt::ReturnByValue).isNull());
}

void TestPenReceiverPages::recordTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The channel is the index plus one, padded with a space to two places: 0 gives " 1", 9 gives
    // "10". Index 255 gives "256", so the sum must not wrap round in a byte.
    QTest::newRow("channel 0") << "channel" << 3 << QByteArray::fromHex("00") << " 1";
    QTest::newRow("channel 9") << "channel" << 3 << QByteArray::fromHex("09") << "10";
    QTest::newRow("channel 255") << "channel" << 3 << QByteArray::fromHex("ff") << "256";
    // The version is decimal and padded with a zero, unlike the channel: 07 gives "07", hex 7b
    // gives "123".
    QTest::newRow("version 7") << "version" << 2 << QByteArray::fromHex("07") << "07";
    QTest::newRow("version 123") << "version" << 2 << QByteArray::fromHex("7b") << "123";
    QTest::newRow("dongle id") << "dongle" << 21 << QByteArray::fromHex("0a1b2c3d4e") << "0a 1b 2c 3d 4e";
    QTest::newRow("pen B id") << "penB" << 10 << QByteArray::fromHex("0a1b2c3d4e") << "0a 1b 2c 3d 4e";
    // Taken with the high byte first, 04 00 is 1024 and 03 e8 is 1000. The voltage isn't a plain
    // proportion: 2.24 x 1000 / 1024 would be 2.19, not 2.12. A zero reading still gives a text,
    // "0.00V".
    QTest::newRow("battery 04 00") << "batteryA" << 15 << QByteArray::fromHex("0400") << "2.24V";
    QTest::newRow("battery 03 e8") << "batteryA" << 15 << QByteArray::fromHex("03e8") << "2.12V";
    QTest::newRow("battery 00 00") << "batteryB" << 17 << QByteArray::fromHex("0000") << "0.00V";
    QTest::newRow("state 0") << "stateA" << 19 << QByteArray::fromHex("00") << "In use";
    QTest::newRow("state 1") << "stateB" << 20 << QByteArray::fromHex("01") << "Charging";
    // A state other than the two named ones tested here gives an empty text, not an error or a
    // number.
    QTest::newRow("state 2") << "stateA" << 19 << QByteArray::fromHex("02") << "";
}

void TestPenReceiverPages::recordTexts()
{
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    // The rest of the record is zero, so the row's bytes are the only ones that carry a value.
    QByteArray record(27, '\0');
    record.replace(offset, bytes.size(), bytes);
    const ReceiverInfoTexts t = ReceiverInfoFormat::texts(record, "TavroHardwareWidget");
    const QMap<QString, QString> texts{{"channel", t.channelText}, {"version", t.version}, {"dongle", t.dongleId},
                                       {"penB", t.penBId},         {"batteryA", t.penABattery},
                                       {"batteryB", t.penBBattery}, {"stateA", t.penAState}, {"stateB", t.penBState}};
    // QMap::value() gives an empty string for a name it doesn't hold, so a row that expects an
    // empty text depends on its field name being spelt right.
    QTEST(texts.value(field), "text");
}

void TestPenReceiverPages::matchStateMachine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepts");
    // Step names are those matchStateMachine() knows; an unknown one fails the test. The expected
    // calls, button text and lamps are compared once, after the last step.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("matchLamp");
    QTest::addColumn<QString>("channelLamp");
    for (const char* kind : {"receiver", "tray"}) {
        // Streams the kind as the first column and hands back the row, so the chained values fill
        // the remaining columns in order: accepts, steps, calls, button, match lamp, channel lamp.
        const auto row = [kind](const char* name) -> QTestData& { return QTest::addRow("%s: %s", kind, name) << QString::fromLatin1(kind); };
        // A refused write still puts the page into the matching state: the lamp shows failure, yet
        // the button reads "Cancel". The next row relies on this, as its second press sends
        // "cancel 1" and not another "match 1".
        row("refused match write") << false << QStringList{"match"} << QStringList{"match 1"} << "Cancel" << "failure" << "off";
        row("the press after a refused write cancels")
            << false << QStringList{"match", "match"} << QStringList{"match 1", "cancel 1"} << "Match" << "failure" << "off";
        row("match confirmed") << true << QStringList{"match", "matchOK"} << QStringList{"match 1"} << "Match" << "success" << "off";
        // The second press starts a new match and turns the match lamp off again. The confirmed
        // cancel ends it without a request of its own, and the channel lamp keeps its success from
        // "set" throughout.
        row("cancel confirmed") << true << QStringList{"set", "match", "matchOK", "match", "cancelOK"}
                                << QStringList{"set 1", "match 1", "match 1"} << "Match" << "off" << "success";
        // A failed cancel leaves the match running, so the button stays on "Cancel".
        row("cancel refused") << true << QStringList{"match", "cancelFailed"} << QStringList{"match 1"} << "Cancel" << "off" << "off";
        // Writes are refused here so that the lamp is on failure before the pen changes; ending at
        // "off" then proves that the change cleared it.
        row("pen type change sends no cancel")
            << false << QStringList{"match", "penB"} << QStringList{"match 1"} << "Match" << "off" << "off";
        // Index 1 of the combo box is sent as pen 2: pens count from one in the requests.
        row("pen B") << true << QStringList{"penB", "match"} << QStringList{"match 2"} << "Cancel" << "off" << "off";
        // Channel 5 isn't the channel 1 that was set, so the page cancels the match itself and
        // turns both lamps off.
        row("record of another channel during a match")
            << true << QStringList{"set", "match", "record channel 5"} << QStringList{"set 1", "match 1", "cancel 1"} << "Match"
            << "off" << "off";
        // With refused writes both lamps stand at failure before the record arrives. Finding them
        // unchanged shows that a record of the same channel touches neither the lamps nor the
        // match.
        row("record of the same channel during a match")
            << false << QStringList{"set", "match", "record channel 1"} << QStringList{"set 1", "match 1"} << "Cancel"
            << "failure" << "failure";
        // With no match running there is nothing to cancel, so no request is added; both lamps,
        // lit until then, go off.
        row("rematch while idle") << true << QStringList{"set", "match", "matchOK", "rematch"}
                                  << QStringList{"set 1", "match 1"} << "Match" << "off" << "off";
        // The cancel goes out although the connection query would now answer no. A press on Match
        // in the same situation, in the next row, sends nothing.
        row("rematch while matching") << true << QStringList{"match", "disconnect", "rematch"}
                                      << QStringList{"match 1", "cancel 1"} << "Match" << "off" << "off";
        row("match while disconnected ends the match")
            << false << QStringList{"match", "disconnect", "match"} << QStringList{"match 1"} << "Match" << "off" << "off";
        // The language change resets the button's text but not the state behind it. The next row
        // shows this: the button reads "Match", yet the press sends "cancel 1".
        row("language change during a match")
            << true << QStringList{"match", "retranslate"} << QStringList{"match 1"} << "Match" << "off" << "off";
        row("the press after a language change cancels")
            << true << QStringList{"match", "retranslate", "match"} << QStringList{"match 1", "cancel 1"} << "Match" << "off"
            << "off";
        // revert() drops the match without a cancel request, so the press after it starts afresh
        // with a second "match 1".
        row("revert") << true << QStringList{"match", "revert", "match"} << QStringList{"match 1", "match 1"} << "Cancel"
                      << "off" << "off";
    }
}

void TestPenReceiverPages::matchStateMachine()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepts);
    QFETCH(QStringList, steps);
    const ServerWindowWorld world;
    const auto page = makeReceiverPage(kind);
    // The constructor reports the window as connected, which enables the buttons. click() on a
    // disabled button does nothing, so the "disconnect" step only flips the answer and doesn't
    // call updateConnectionState(): later presses must still reach the page.
    ScriptedWindow window(page.get());
    window.accepts = accepts;
    auto* match = child<QPushButton>(page.get(), "btnMatch");
    for (const QString& step : steps) {
        if (step == QLatin1String("match"))
            match->click();
        else if (step == QLatin1String("set"))
            child<QPushButton>(page.get(), "btnSetChannel")->click();
        else if (step == QLatin1String("matchOK"))
            page->onMatchPenOK();
        else if (step == QLatin1String("cancelOK"))
            page->onCancelMatchPenResult(true);
        else if (step == QLatin1String("cancelFailed"))
            page->onCancelMatchPenResult(false);
        else if (step == QLatin1String("penB"))
            child<QComboBox>(page.get(), "cbbPenType")->setCurrentIndex(1);
        else if (step.startsWith(QLatin1String("record channel "))) {
            // Takes the third word and makes it an index: "record channel 5" gives 5, hence index
            // 4.
            const QByteArray record = pageRecord(step.section(QLatin1Char(' '), 2).toInt() - 1);
            page->setReceiverInfo(&record);
        } else if (step == QLatin1String("rematch"))
            child<QPushButton>(page.get(), "btnRematch")->click();
        else if (step == QLatin1String("disconnect"))
            window.connected = false;
        else if (step == QLatin1String("retranslate"))
            page->retranslateUI();
        else if (step == QLatin1String("revert"))
            page->revert();
        else
            QFAIL(qPrintable(step));
    }
    QTEST(window.calls, "calls");
    QTEST(match->text(), "button");
    QTEST(lampState(child<QLabel>(page.get(), "lblPenMatchLight")), "matchLamp");
    QTEST(lampState(child<QLabel>(page.get(), "lblChannelLight")), "channelLamp");
}

void TestPenReceiverPages::channelLamp_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<int>("verdict");   // -1: none; else onSetChannelResult(verdict)
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("lamp");
    // No request goes out, but the lamp shows failure at once. Here the page hasn't been told of
    // the loss, so the button is still enabled and the press gets as far as the query.
    QTest::newRow("not connected") << false << true << -1 << QStringList{} << "failure";
    QTest::newRow("refused") << true << false << -1 << QStringList{"set 7"} << "failure";
    // An accepted write counts as success before any result has come; a later result of 0 turns
    // the lamp to failure, as the next row shows.
    QTest::newRow("accepted") << true << true << -1 << QStringList{"set 7"} << "success";
    QTest::newRow("accepted, then failed") << true << true << 0 << QStringList{"set 7"} << "failure";
    QTest::newRow("accepted, then done") << true << true << 1 << QStringList{"set 7"} << "success";
}

void TestPenReceiverPages::channelLamp()
{
    QFETCH(bool, connected);
    QFETCH(bool, accepts);
    QFETCH(int, verdict);
    const ServerWindowWorld world;
    TavroHardwareWidget page;
    ScriptedWindow window(&page);
    window.connected = connected;
    window.accepts = accepts;
    child<QSpinBox>(&page, "spinBox")->setValue(7);
    child<QPushButton>(&page, "btnSetChannel")->click();
    // -1 skips the call, which leaves the lamp as the request itself set it.
    if (verdict >= 0)
        page.onSetChannelResult(verdict == 1);
    QTEST(window.calls, "calls");
    QTEST(lampState(child<QLabel>(&page, "lblChannelLight")), "lamp");
    // Save turns it off.
    page.save();
    QCOMPARE(lampState(child<QLabel>(&page, "lblChannelLight")), QStringLiteral("off"));
}

void TestPenReceiverPages::otherLampStatesChangeNothing()
{
    const ServerWindowWorld world;
    TavroHardwareWidget page;
    ScriptedWindow window(&page);
    auto* channelLamp = child<QLabel>(&page, "lblChannelLight");
    auto* matchLamp = child<QLabel>(&page, "lblPenMatchLight");
    // The states are 0 for off, 1 for success and 2 for failure. The two lamps get different ones,
    // so a state that went to the wrong lamp would be noticed.
    page.showChannelResult(1);
    page.showMatchResult(2);
    // An odd size serves as a marker: a known state sets the lamp back to 32 x 32, so finding 5 x
    // 5 after the loop shows that 3 and -1 did nothing at all.
    channelLamp->resize(5, 5);
    for (int state : {3, -1}) {
        page.showChannelResult(state);
        page.showMatchResult(state);
    }
    QCOMPARE(lampState(channelLamp), QStringLiteral("success"));
    QCOMPARE(lampState(matchLamp), QStringLiteral("failure"));
    QCOMPARE(channelLamp->size(), QSize(5, 5));
    page.showChannelResult(0);
    QCOMPARE(lampState(channelLamp), QStringLiteral("off"));
    QCOMPARE(channelLamp->size(), QSize(32, 32));
}

void TestPenReceiverPages::counters()
{
    const ServerWindowWorld world;
    Tavrotray2Widget page;
    auto* up = child<QLineEdit>(&page, "txtUp");
    auto* penB = child<QLineEdit>(&page, "txtPen_2");
    // A text that isn't a number counts as zero, so the first press gives "1".
    up->setText(QStringLiteral("many"));
    page.onPenButtonPressed(0, 1);
    QCOMPARE(up->text(), QStringLiteral("1"));
    page.onPenButtonPressed(0, 1);
    page.onPenButtonPressed(1, 3);
    QCOMPARE(up->text(), QStringLiteral("2"));
    QCOMPARE(penB->text(), QStringLiteral("1"));
    // None of these three may count: there is no pen 2, no button 4 and no pen -1. In particular,
    // button 4 of pen 0 must not run over into the first field of the other pen.
    page.onPenButtonPressed(2, 0);
    page.onPenButtonPressed(0, 4);
    page.onPenButtonPressed(-1, 1);
    QStringList shown;
    // Reads all eight fields, so a press counted in a wrong place would be seen as well.
    for (const char* name : {"txtEraser", "txtUp", "txtDown", "txtPen", "txtEraser_2", "txtUp_2", "txtDown_2", "txtPen_2"})
        shown << child<QLineEdit>(&page, name)->text();
    QCOMPARE(shown, (QStringList{"", "2", "", "", "", "", "", "1"}));
    child<QPushButton>(&page, "btnClear")->click();
    QCOMPARE(up->text(), QString());
    QCOMPARE(penB->text(), QString());
    // The test tab is where the presses count.
    QVERIFY(!page.isHardwareTestTabCurrent());
    // The bare tray form starts on the tab titled "Hardware Test", yet the page doesn't report
    // that tab as current until this press.
    child<QPushButton>(&page, "btnHardwareTest")->click();
    QVERIFY(page.isHardwareTestTabCurrent());
}

void TestPenReceiverPages::noReceiverSaysWhatToPlugIn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("device");
    QTest::newRow("receiver") << "receiver" << "Plug the pens' USB receiver";
    QTest::newRow("pen tray") << "tray" << "Plug the pen tray's USB receiver";
}

// Without its receiver a page says which one to plug in, above every tab, and greys what needs it
// with the reason; the receiver's arrival and departure, as the settings window tells them, show
// and hide both.
void TestPenReceiverPages::noReceiverSaysWhatToPlugIn()
{
    QFETCH(QString, kind);
    QFETCH(QString, device);
    const ServerWindowWorld world;
    const auto page = makeReceiverPage(kind);
    ScriptedWindow window(page.get());
    // The window's constructor has already reported a connection, so the loss has to be set and
    // then told to the page.
    window.connected = false;
    page->updateConnectionState();
    page->show();
    // isVisible() is true only once the page itself is shown, so the notice can't be checked
    // before this.
    QVERIFY(QTest::qWaitForWindowExposed(page.get(), 10000));
    DeviceNotice* notice = page->deviceNotice();
    const QStringList greyed{"btnSetChannel", "btnMatch", "btnRematch", "btnRefresh"};
    // Notice and buttons must agree: present means no notice, enabled buttons and empty tooltips;
    // absent means the reverse. A failed check leaves the lambda only, and the test goes on.
    const auto check = [&](bool present) {
        QCOMPARE(notice->isVisible(), !present);
        for (const QString& name : greyed) {
            auto* button = child<QPushButton>(page.get(), qPrintable(name));
            QVERIFY2(button->isEnabled() == present, qPrintable(name));
            QVERIFY2(button->toolTip().isEmpty() == present, qPrintable(name));
        }
    };
    check(false);
    QVERIFY2(notice->text().contains(device), qPrintable(notice->text()));
    // Above the tabs: seen on each of them.
    auto* tabs = child<QTabWidget>(page.get(), "tabWidget");
    QVERIFY(notice->geometry().bottom() < tabs->geometry().top());
    // The button is disabled, so the press never reaches the page: the lamp stays off rather than
    // showing failure, as it does in channelLamp when the page doesn't yet know.
    child<QPushButton>(page.get(), "btnSetChannel")->click();
    QCOMPARE(lampState(child<QLabel>(page.get(), "lblChannelLight")), QStringLiteral("off"));
    QVERIFY(window.calls.isEmpty());

    // Goes there and back, so that neither the notice nor the greying sticks after the first
    // change.
    window.connected = true;
    page->updateConnectionState();
    check(true);
    window.connected = false;
    page->updateConnectionState();
    check(false);
}

void TestPenReceiverPages::summaryAndChangeLink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("receiver") << "receiver";
    QTest::newRow("pen tray") << "tray";
}

void TestPenReceiverPages::summaryAndChangeLink()
{
    QFETCH(QString, kind);
    const ServerWindowWorld world;
    const auto page = makeReceiverPage(kind);
    // Built before the window connects: nobody answers, so "Disconnected".
    QCOMPARE(child<QLineEdit>(page.get(), "txtVersion")->text(), QStringLiteral("Disconnected"));
    ScriptedWindow window(page.get());
    auto* spin = child<QSpinBox>(page.get(), "spinBox");
    auto* tabs = child<QTabWidget>(page.get(), "tabWidget");
    auto* link = child<QLabel>(page.get(), "lblGoToSetChannel");
    QCOMPARE(link->text(), QStringLiteral("<a href='#'>Change</a>"));

    // Index 6 should come out as channel 7, both in the summary and in the spin box.
    const QByteArray record = pageRecord(6);
    page->setReceiverInfo(&record);
    QStringList shown;
    for (const char* name : {"txtChannel", "txtVersion", "txtDongleID", "txtPenAID", "txtPenABattery", "txtPenAState",
                             "txtPenBID", "txtPenBBattery", "txtPenBState"})
        shown << child<QLineEdit>(page.get(), name)->text();
    QCOMPARE(shown, (QStringList{" 7", "07", "a1 a2 a3 a4 a5", "0a 1b 2c 3d 4e", "2.12V", "In use", "11 12 13 14 15",
                                 "2.24V", "Charging"}));
    QCOMPARE(spin->value(), 7);

    // Gone: the summary empties, the link still goes to the last channel.
    page->setReceiverInfo(nullptr);
    QVERIFY(!page->hasReceiverInfo());
    QCOMPARE(child<QLineEdit>(page.get(), "txtChannel")->text(), QString());
    QCOMPARE(child<QLineEdit>(page.get(), "txtVersion")->text(), QStringLiteral("Disconnected"));
    // Moves the spin box away from 7, so that the link has to bring the value back and not merely
    // switch the tab.
    spin->setValue(2);
    tabs->setCurrentWidget(child<QWidget>(page.get(), "tabSummanry"));
    // Emitting the signal stands in for a click on the link, so the page needn't be shown.
    emit link->linkActivated(QStringLiteral("#"));
    QCOMPARE(tabs->currentWidget(), child<QWidget>(page.get(), "tabChannelSettings"));
    QCOMPARE(spin->value(), 7);

    // Refresh: connected asks, else shows the receiver gone.
    child<QPushButton>(page.get(), "btnRefresh")->click();
    QCOMPARE(window.calls, QStringList{"refresh"});
    // Told the receiver has gone, the page greys Refresh; a press that raced the news asks nothing.
    window.connected = false;
    // The record makes the page look at the connection again, and the query now answers no. It
    // also fills the summary, which gives the refresh below something to empty.
    page->setReceiverInfo(&record);
    QVERIFY(!child<QPushButton>(page.get(), "btnRefresh")->isEnabled());
    // Called directly, since click() on the greyed button would do nothing.
    page->on_btnRefresh_clicked();
    QCOMPARE(window.calls, QStringList{"refresh"});
    QCOMPARE(child<QLineEdit>(page.get(), "txtVersion")->text(), QStringLiteral("Disconnected"));
    QCOMPARE(child<QLineEdit>(page.get(), "txtPenAID")->text(), QString());

    // A channel above 16 is shown whole while the spin box stops at 16.
    const QByteArray high = pageRecord(255);
    page->setReceiverInfo(&high);
    QCOMPARE(child<QLineEdit>(page.get(), "txtChannel")->text(), QStringLiteral("256"));
    QCOMPARE(spin->value(), 16);

    // Right to left after a language change, the hardware test tab included.
    qApp->setProperty(Server::kDirectionProperty, 1);
    // The direction is taken from the application property during the retranslation, so the
    // property has to be set first.
    page->retranslateUI();
    QCOMPARE(page->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(child<QWidget>(page.get(), "tabHardwareTest")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(link->text(), QStringLiteral("<a href='#'>Change</a>"));
}

void TestPenReceiverPages::scaledOn4K_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("receiver") << "receiver";
    QTest::newRow("pen tray") << "tray";
}

void TestPenReceiverPages::scaledOn4K()
{
    QFETCH(QString, kind);
    // The doubled lamp sizes and field places below show a scale of 2 on this screen.
    const ServerWindowWorld world(QSize(3840, 2160));
    const auto page = makeReceiverPage(kind);
    ScriptedWindow window(page.get());
    // Lights the channel lamp, and the two lines after it the match lamp, so that both have a
    // picture to measure.
    child<QPushButton>(page.get(), "btnSetChannel")->click();
    child<QPushButton>(page.get(), "btnMatch")->click();
    page->onMatchPenOK();
    for (const char* lamp : {"lblChannelLight", "lblPenMatchLight"}) {
        // Twice the 32 x 32 of the unscaled lamp. Label and picture are checked apart, as one
        // could be scaled without the other.
        QCOMPARE(child<QLabel>(page.get(), lamp)->size(), QSize(64, 64));
        QCOMPARE(child<QLabel>(page.get(), lamp)->pixmap(Qt::ReturnByValue).size(), QSize(64, 64));
    }
    for (const char* badge : {"lblNum01", "lblNum02", "lblNum03"})
        QCOMPARE(child<QLabel>(page.get(), badge)->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
    const QString style = child<QTabWidget>(page.get(), "tabWidget")->styleSheet();
    // Searched for as exact text, so a change of spacing or of the order of words in the style
    // sheet fails here even if the look is the same.
    for (const char* part : {"width: 350px;", "height: 40px;", "padding: 20px;", "margin-left: 12px;", "border: 12px transparent;"})
        QVERIFY2(style.contains(QLatin1String(part)), part);
    // The hardware test's fields stand at twice their design places.
    QCOMPARE(child<QLineEdit>(page.get(), "txtUp_2")->geometry(), QRect(1004, 330, 142, 42));
    // This label is looked up on the tray page alone.
    if (kind == QLatin1String("tray"))
        QCOMPARE(child<QLabel>(page.get(), "lblPentray")->pixmap(Qt::ReturnByValue).size(), QSize(1000, 320));
}

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included at the
// end, after the class definition.
KT_TEST(TestPenReceiverPages)
#include "TestPenReceiverPages.moc"
