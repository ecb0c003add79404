// The online library's client: the catalogue and file-list replies read into what the Subject tab
// shows, the server's addresses and the rows it may name files by, and, against a server of the
// test's own, the requests, their timeouts and failures, late replies and the thumbnails.

#include "ktjsonanalysis/tests/LibraryServer.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "core/CoreConstants.h"
#include "ktjsonanalysis/KtJsonAnalysis.h"
#include "testsupport/MainWindowFixtures.h"

#include "platform/Folders.h"

#include <QDir>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace Library = KtLibraryProtocol;

namespace {

// "Math:G7,G8 ; Sci: || Math>: 0102 Slides 0 ; aabbcc: aabbccdd Part1 0, aabbccee Part2 1"
QString describe(const Library::Catalogue& catalogue)
{
    // Both maps are sorted by key, so the text does not depend on the order of the entries in the
    // reply.
    QStringList subjects;
    for (const auto& [subject, grades] : catalogue.subjects)
        subjects << subject + ':' + grades.join(',');
    QStringList children;
    for (const auto& [key, entries] : catalogue.children) {
        QStringList listed;
        // A key with no entries still shows, as "aabbccee: " with nothing behind it.
        for (const S_jsonInfo& entry : entries)
            listed << QStringLiteral("%1 %2 %3").arg(entry.id, entry.name).arg(entry.hasChildren);
        children << key + ": " + listed.join(QStringLiteral(", "));
    }
    return subjects.join(QStringLiteral(" ; ")) + " || " + children.join(QStringLiteral(" ; "));
}

// Empty fields stay visible between the bars: a row with only an id "e" and a format "png" becomes
// "e||png||".
QStringList joined(const QList<QStringList>& rows)
{
    QStringList texts;
    for (const QStringList& row : rows)
        texts << row.join('|');
    return texts;
}

// The key is spelled out here instead of taken from kServerKey, so a changed constant makes the
// origin tests fail. A failed QVERIFY leaves this function but not the test that called it.
void writeServerSetting(const QString& value)
{
    const QString path = Platform::programFolder() + QLatin1String(Core::kLangConfigFile);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nNetworkResourceServer=" + value.toUtf8() + "\n");
}

// One entry for each case of the tree: a subject, a grade, a leaf beside the grades, a chapter,
// and below it a leaf and an entry with children. Each id is its parent's id plus two characters,
// which is how the entries below a chapter find their key: "aabbccdd" less "dd" is "aabbcc".
const QByteArray kCatalogue = R"([
    {"id":"aa","text":"Math","fullText":"Math","leaf":false},
    {"id":"aabb","text":"G7","fullText":"Math>G7","leaf":false},
    {"id":"aacc","text":"Slides","fullText":"Math>Slides","leaf":true},
    {"id":"aabbcc","text":"Unit1","fullText":"Math>G7>Unit1","leaf":false},
    {"id":"aabbccdd","text":"Part1","fullText":"Math>G7>Unit1>Part1","leaf":true},
    {"id":"aabbccee","text":"Part2","fullText":"Math>G7>Unit1>Part2","leaf":false}
])";

const QByteArray kFiles = R"([{"res_id":"r1","name":"Volcano","res_format":"jpg","size":"2.5MB","url":"/t/r1.jpg"}])";

// The client's world: folders of its own and the test's server named in Lang/Config.ini.
struct ClientWorld
{
    // The member order matters: the folder is made first, then the override that points into it,
    // and install() then writes the setting below that override. Destruction runs the other way,
    // so the server is gone before the folders are. Tests create the client after this object, so
    // that it finds the setting and ends first.
    ClientWorld() : folders(dir.path()) { server.install(); }
    QString at(const QByteArray& target) const { return server.origin() + QString::fromLatin1(target); }

    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    LibraryServer server;
};

// No part is set, so the client gets the headers at once and then waits for a body that comes with
// release().
LibraryServer::Answer held(const QByteArray& body)
{
    LibraryServer::Answer answer;
    answer.body = body;
    answer.mode = LibraryServer::Answer::Hold;
    return answer;
}

// Enough OK answers for every box a test may see.
QList<int> okays()
{
    QList<int> answers;
    for (int n = 0; n < 8; ++n)
        answers << QMessageBox::Ok;
    return answers;
}

// A line counts once however often the text occurs in it.
int linesWith(const KtTests::CategoryLines& log, const QString& text)
{
    int count = 0;
    for (const QString& line : log.lines())
        count += line.contains(text);
    return count;
}

} // namespace

class TestJsonAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void rows_data();
    void rows();
    void origin_data();
    void origin();
    void address_data();
    void address();

    void requestsAndReplies();
    void quietOnceTimeline();
    void slowServerFreesItsConnections();
    void fileListErrorsAreShown();
    void lateRepliesByTheirOwnKind();
    void noServerSendsNothing();
    void noCacheFolderFetchesNothing();
    void thumbnails();
    void fourThumbnailsAtOnce();
};

void TestJsonAnalysis::catalogue_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    // "Slides" is a leaf on the second level, so it is listed under "Math>" and is no grade of
    // Math. "Part2" is not a leaf and gets a key of its own, with an empty list.
    QTest::newRow("subjects, grades, chapters and deeper entries")
        << kCatalogue
        << "Math:G7 || Math>: aacc Slides 0 ; Math>G7: aabbcc Unit1 1 ; aabbcc: aabbccdd Part1 0, aabbccee Part2 1 ; "
           "aabbccee: ";
    // Only the JSON value true and the exact text "true" give 0; "True", the number 1 and a
    // missing field give 1. The entries are on the third level and no entry names S or G itself,
    // so no subject appears.
    QTest::newRow("leaf: true and \"true\" only")
        << QByteArray(R"([{"id":"c1","fullText":"S>G>A","leaf":true},{"id":"c2","fullText":"S>G>B","leaf":"true"},
                          {"id":"c3","fullText":"S>G>C","leaf":false},{"id":"c4","fullText":"S>G>D","leaf":"True"},
                          {"id":"c5","fullText":"S>G>E","leaf":1},{"id":"c6","fullText":"S>G>F"}])")
        << " || S>G: c1 A 0, c2 B 0, c3 C 1, c4 D 1, c5 E 1, c6 F 1";
    // The second "Math" starts an empty grade list, so G7 is lost and G8 remains. A missing leaf
    // counts as having children, which makes G7 and G8 grades.
    QTest::newRow("a subject that comes again loses its grades")
        << QByteArray(R"([{"text":"Math","fullText":"Math"},{"text":"G7","fullText":"Math>G7"},
                          {"text":"Math","fullText":"Math"},{"text":"G8","fullText":"Math>G8"}])")
        << "Math:G8 || ";
    // Names come from the path, so the two leaves have none and two spaces stand before the 0.
    // "q1zz" goes under "q1"; "z" is shorter than two characters and goes under the empty key,
    // which sorts first.
    QTest::newRow("empty fullText: a subject by its text, a leaf under its id less two")
        << QByteArray(R"([{"id":"x1","text":"Art","fullText":""},{"id":"q1zz","text":"Loose","fullText":"","leaf":true},
                          {"id":"z","text":"Short","leaf":true}])")
        << "Art: || : z  0 ; q1: q1zz  0";
    QTest::newRow("an object instead of an array")
        << QByteArray(R"({"id":"aa","text":"Math","fullText":"Math"})") << " || ";
    // The NUL is added as an array of its own, because a literal passed as a C string would end at
    // it.
    QTest::newRow("read up to a NUL byte")
        << QByteArray(R"([{"id":"aa","text":"Math","fullText":"Math"}])") + QByteArray(1, '\0') + "{garbage"
        << "Math: || ";
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << " || ";
    // 100000 levels against a limit of 64: the depth has to be found without recursing into the
    // body.
    QTest::newRow("nested beyond the limit")
        << QByteArray(100000, '[') + QByteArray(100000, ']') << " || ";
    // The escaped quote does not end the text, so the braces after it are still inside. The
    // subject is listed by its text, not by the longer fullText.
    QTest::newRow("brackets inside texts are no nesting")
        << QByteArray(R"([{"id":"aa","text":"[[[[","fullText":"[[[[\"{{{{"}])") << "[[[[: || ";
}

void TestJsonAnalysis::catalogue()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QCOMPARE(describe(Library::readCatalogue(body)), expected);
}

void TestJsonAnalysis::rows_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");
    // The number 1234 becomes "1234" and 2.5 becomes "2.5". The unknown field x is dropped, and
    // missing fields become empty texts, so a row has five fields and RowField can index it.
    QTest::newRow("fields in order, numbers as decimal text")
        << QByteArray(R"([{"res_id":1234,"name":"Volcano","res_format":"mp4","size":2.5,"url":"/f/1.png","x":1},
                          {"res_id":"ok_1-A","res_format":"JPG"}])")
        << QStringList{"1234|Volcano|mp4|2.5|/f/1.png", "ok_1-A||JPG||"};
    // One bad field is enough to drop a row. The dot is refused too, so "c.d" cannot bring in a
    // second extension, and "é" fails because only ASCII letters count. The last row shows that
    // the ones after a refused row are still read.
    QTest::newRow("ids and formats that could name another file are left out")
        << QByteArray(R"([{"res_id":"../../x","res_format":"png"},{"res_id":"a","res_format":"a/b"},
                          {"res_id":"b","res_format":""},{"res_id":"","res_format":"png"},
                          {"res_id":"c.d","res_format":"png"},
                          {"res_id":"é","res_format":"png"},{"res_id":"e","res_format":"png"}])")
        << QStringList{"e||png||"};
    QTest::newRow("an object instead of an array")
        << QByteArray(R"({"res_id":"a","res_format":"png"})") << QStringList{};
    // With the "]]" behind the NUL included, the body would be no JSON and the row would be lost.
    QTest::newRow("read up to a NUL byte")
        << QByteArray(R"([{"res_id":"a","res_format":"png"}])") + QByteArray(1, '\0') + "]]" << QStringList{"a||png||"};
}

void TestJsonAnalysis::rows()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    QCOMPARE(joined(Library::readResourceRows(body)), expected);
}

void TestJsonAnalysis::origin_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("origin");
    QTest::newRow("address with a port") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080";
    QTest::newRow("https, trailing slash") << "https://library.example/" << "https://library.example";
    // Request paths begin at the root of the server, so a base path in the setting is not kept.
    QTest::newRow("path and query dropped") << "http://library.example/base/x?y=1" << "http://library.example";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("another scheme") << "ftp://library.example" << "";
    QTest::newRow("a file") << "file:///etc/passwd" << "";
    // Without a scheme the text parses as a relative path, which has no host.
    QTest::newRow("no scheme") << "library.example" << "";
    QTest::newRow("no host") << "http://" << "";
}

void TestJsonAnalysis::origin()
{
    QFETCH(QString, setting);
    QFETCH(QString, origin);
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    writeServerSetting(setting);
    QString why;
    QCOMPARE(Library::serverOrigin(&why), origin);
    // The reason is filled exactly when the origin is empty, an empty setting included.
    QCOMPARE(why.isEmpty(), !origin.isEmpty());
}

void TestJsonAnalysis::address_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    QTest::newRow("a path of the server") << "/t/a.png?size=2" << "http://127.0.0.1:4000/t/a.png?size=2";
    // Resolving cannot climb above the root: the surplus ".." is dropped and "/a.png" remains.
    QTest::newRow("dots stay on the server") << "/t/../../a.png" << "http://127.0.0.1:4000/a.png";
    // The backslash is encoded as %5C and so does not act as a second slash that would begin a
    // host name.
    QTest::newRow("backslash stays in the path") << "/\\evil/x" << "http://127.0.0.1:4000/%5Cevil/x";
    QTest::newRow("user at another host") << "@evil/x" << "";
    // By the rules for relative addresses, "//" keeps the scheme and replaces the host.
    QTest::newRow("another host by //") << "//evil/x" << "";
    QTest::newRow("a full address") << "http://evil/x" << "";
    QTest::newRow("relative") << "t/a.png" << "";
    QTest::newRow("empty") << "" << "";
}

void TestJsonAnalysis::address()
{
    QFETCH(QString, path);
    QFETCH(QString, address);
    const QUrl url = Library::serverAddress(QStringLiteral("http://127.0.0.1:4000"), path);
    // An invalid address is compared as an empty text, which is how the rows above write a
    // refusal.
    QCOMPARE(url.isValid() ? url.toString(QUrl::FullyEncoded) : QString(), address);
}

void TestJsonAnalysis::requestsAndReplies()
{
    ClientWorld w;
    w.server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
    w.server.answerJson(LibraryServer::fileListTarget(14, "aabbccdd"), kFiles);
    KtJsonAnalysis client;
    QCOMPARE(client.origin(), w.server.origin());
    // The folders have to exist before a request is made, as a thumbnail's file is created in
    // them.
    QVERIFY(QFileInfo(client.thumbnailFolder()).isDir());
    QVERIFY(QFileInfo(client.downloadFolder()).isDir());
    QCOMPARE(client.thumbnailFolder(), Platform::dataLocation() + "/NetworkRources/Thumbnail/");
    QSignalSpy catalogues(&client, &KtJsonAnalysis::on_JsonInfo_signal);
    QSignalSpy files(&client, &KtJsonAnalysis::on_sourcesInfo_signal);
    // Read through the meta-type names that receivers connect with.
    QVERIFY(QMetaType::type("map<QString,QList<S_jsonInfo> >") != QMetaType::UnknownType);
    // The lookup is by the exact text of the signature: a type spelled with "std::" in the
    // signal's declaration would give another signature and -1 here, and connections made by name
    // would fail.
    QVERIFY(client.metaObject()->indexOfSignal(
                "on_JsonInfo_signal(bool,map<QString,QStringList>,map<QString,QList<S_jsonInfo> >)") >= 0);

    // The second argument tells the kind of the reply: true for a catalogue, false for a file
    // list.
    client.sendRequest(w.at(LibraryServer::catalogueTarget(14)), true);
    // The waiting macro runs the event loop, which both the client and the server in this same
    // thread need to make progress.
    QTRY_COMPARE(catalogues.count(), 1);
    QVERIFY(catalogues[0][0].toBool());
    const auto children = catalogues[0][2].value<Library::ChildMap>();
    QCOMPARE(children.at("aabbcc").size(), 2);
    QCOMPARE(catalogues[0][1].value<Library::SubjectMap>().at("Math"), QStringList{"G7"});
    client.sendRequest(w.at(LibraryServer::fileListTarget(14, "aabbccdd")), false);
    QTRY_COMPARE(files.count(), 1);
    QCOMPARE(joined(files[0][1].value<QList<QStringList>>()), QStringList{"r1|Volcano|jpg|2.5MB|/t/r1.jpg"});
    // The file list did not also come out as a catalogue.
    QCOMPARE(catalogues.count(), 1);
    // The parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(w.server.targets(),
             (QList<QByteArray>{LibraryServer::catalogueTarget(14), LibraryServer::fileListTarget(14, "aabbccdd")}));
    // Header names may come in either case, so the head is lowered before the search.
    for (const LibraryServer::Request& request : w.server.requests())
        QVERIFY2(request.head.toLower().contains("content-type: application/json"), request.head);
}

void TestJsonAnalysis::quietOnceTimeline()
{
    ClientWorld w;
    // The headers arrive but the body does not, so a request ends by the client's own timeout.
    // That has to be shorter than the macros' wait, five seconds by default.
    w.server.answer(LibraryServer::catalogueTarget(14), held(kCatalogue));
    MessageBoxAnswers boxes(okays());
    KtTests::CategoryLines log("kt.resources");
    KtJsonAnalysis client;
    QSignalSpy catalogues(&client, &KtJsonAnalysis::on_JsonInfo_signal);
    // The first timeout after the start is written down only.
    client.sendRequest(w.at(LibraryServer::catalogueTarget(14)), true);
    QTRY_COMPARE(linesWith(log, "did not answer"), 1);
    QVERIFY(boxes.texts.isEmpty());
    // The second is shown.
    client.sendRequest(w.at(LibraryServer::catalogueTarget(14)), true);
    QTRY_COMPARE(boxes.texts, QStringList{QString::fromUtf8("Tips|网络资源请求错误...")});
    // The second failure is logged as well as shown.
    QCOMPARE(linesWith(log, "did not answer"), 2);
    QCOMPARE(boxes.modalFlags, QList<bool>{true});
    // Both requests were aborted at their time: the server holds no connection of theirs.
    QTRY_COMPARE(w.server.held(), 0);
    // One request for each call: a timeout is not followed by a retry.
    QCOMPARE(w.server.countOf(LibraryServer::catalogueTarget(14)), 2);
    // The sockets are gone, so this only empties the list and no catalogue can follow.
    w.server.release();
    QCOMPARE(catalogues.count(), 0);
    QCOMPARE(boxes.texts.size(), 1);
}

void TestJsonAnalysis::slowServerFreesItsConnections()
{
    ClientWorld w;
    // An answer that trickles, one byte every half second, and would take hours to end.
    LibraryServer::Answer trickle = held(QByteArray(100000, ' '));
    // Data keeps coming, so a timeout that starts anew with each byte would not fire. 100000 bytes
    // at half a second each are about 14 hours.
    trickle.trickleMs = 500;
    w.server.answer(LibraryServer::catalogueTarget(14), trickle);
    w.server.answerJson(LibraryServer::catalogueTarget(29), kCatalogue);
    MessageBoxAnswers boxes(okays());
    KtTests::CategoryLines log("kt.resources");
    KtJsonAnalysis client;
    QSignalSpy catalogues(&client, &KtJsonAnalysis::on_JsonInfo_signal);
    // More requests than there are connections to one server, each of them answered so.
    for (int i = 0; i < 8; ++i)
        client.sendRequest(w.at(LibraryServer::catalogueTarget(14)), true);
    // Qt's network manager opens at most six connections to one host and port at a time; the other
    // two of the eight requests wait in its queue.
    QTRY_COMPARE(w.server.held(), 6);
    // Each is aborted at its time, whether a newer one replaced it or not.
    QTRY_COMPARE(w.server.held(), 0);
    // Each new catalogue request replaces the one before, so seven of the eight are replaced and
    // the last alone is reported as unanswered.
    QTRY_COMPARE(linesWith(log, "newer one replaced was aborted"), 7);
    QCOMPARE(linesWith(log, "did not answer"), 1);
    // The server answers well again: the next request is sent and its reply read.
    client.sendRequest(w.at(LibraryServer::catalogueTarget(29)), true);
    QTRY_COMPARE(catalogues.count(), 1);
    QVERIFY(catalogues[0][1].value<Library::SubjectMap>().count("Math"));
    // The one timeout of a request that counted was the first failure since the start.
    QVERIFY(boxes.texts.isEmpty());
}

void TestJsonAnalysis::fileListErrorsAreShown()
{
    ClientWorld w;
    // An error status with an empty body, sent at once.
    LibraryServer::Answer failing;
    failing.status = 500;
    w.server.answer(LibraryServer::fileListTarget(14, "aa"), failing);
    LibraryServer::Answer huge;
    // One byte over the limit of 16 MiB: 16777217 bytes. The cast is needed because the limit is a
    // qint64.
    huge.body = QByteArray(int(Library::kMaxReplyBytes) + 1, ' ');
    w.server.answer(LibraryServer::fileListTarget(14, "bb"), huge);
    MessageBoxAnswers boxes(okays());
    KtTests::CategoryLines log("kt.resources");
    KtJsonAnalysis client;
    QSignalSpy files(&client, &KtJsonAnalysis::on_sourcesInfo_signal);
    // Right after the start: shown all the same.
    client.sendRequest(w.at(LibraryServer::fileListTarget(14, "aa")), false);
    QTRY_COMPARE(boxes.texts.size(), 1);
    // A reply beyond the limit is refused like an error.
    client.sendRequest(w.at(LibraryServer::fileListTarget(14, "bb")), false);
    QTRY_COMPARE(boxes.texts.size(), 2);
    QVERIFY(linesWith(log, "larger than") == 1);
    // A failed file list gives no signal, not even one with an empty list.
    QCOMPARE(files.count(), 0);
    // The quiet first failure is still to come: a catalogue error now is written down only.
    client.sendRequest(w.at(LibraryServer::catalogueTarget(14)), true);
    QTRY_COMPARE(linesWith(log, "network request error"), 3);
    QCOMPARE(boxes.texts.size(), 2);
}

void TestJsonAnalysis::lateRepliesByTheirOwnKind()
{
    ClientWorld w;
    w.server.answer(LibraryServer::catalogueTarget(14), held(kCatalogue));
    w.server.answerJson(LibraryServer::fileListTarget(14, "aabbccdd"), kFiles);
    w.server.answerJson(LibraryServer::catalogueTarget(29), R"([{"id":"ss","text":"Science","fullText":"Science"}])");
    MessageBoxAnswers boxes(okays());
    KtTests::CategoryLines log("kt.resources");
    KtJsonAnalysis client;
    QSignalSpy catalogues(&client, &KtJsonAnalysis::on_JsonInfo_signal);
    QSignalSpy files(&client, &KtJsonAnalysis::on_sourcesInfo_signal);

    // A catalogue that comes after a file-list request is still read as a catalogue.
    client.sendRequest(w.at(LibraryServer::catalogueTarget(14)), true);
    // Waiting until the server holds the request fixes the order: the catalogue is under way
    // before the file list is asked for.
    QTRY_COMPARE(w.server.held(), 1);
    client.sendRequest(w.at(LibraryServer::fileListTarget(14, "aabbccdd")), false);
    QTRY_COMPARE(files.count(), 1);
    w.server.release();
    QTRY_COMPARE(catalogues.count(), 1);
    QVERIFY(catalogues[0][1].value<Library::SubjectMap>().count("Math"));
    QCOMPARE(files.count(), 1);

    // One that a newer catalogue request replaced is dropped.
    client.sendRequest(w.at(LibraryServer::catalogueTarget(14)), true);
    // The release above took the first entry out, so the one counted here is the new request.
    QTRY_COMPARE(w.server.held(), 1);
    client.sendRequest(w.at(LibraryServer::catalogueTarget(29)), true);
    QTRY_COMPARE(catalogues.count(), 2);
    // The older reply is completed after the newer one was read, so arrival order alone would let
    // it overwrite the newer catalogue.
    w.server.release();
    QTRY_COMPARE(linesWith(log, "newer one replaced was dropped"), 1);
    // The dropped reply gave no signal, and the last catalogue is still that of edition 29.
    QCOMPARE(catalogues.count(), 2);
    QVERIFY(catalogues[1][1].value<Library::SubjectMap>().count("Science"));
    QVERIFY(boxes.texts.isEmpty());
}

void TestJsonAnalysis::noServerSendsNothing()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    // The text has no scheme, so no origin comes of it.
    writeServerSetting("@127.0.0.1");
    KtTests::CategoryLines log("kt.resources");
    KtJsonAnalysis client;
    QCOMPARE(client.origin(), QString());
    QCOMPARE(linesWith(log, "is not used"), 1);
    QSignalSpy catalogues(&client, &KtJsonAnalysis::on_JsonInfo_signal);
    // With an empty origin, origin plus path is the bare path, which is what a caller would pass.
    client.sendRequest(QStringLiteral("/klasnet/News/get_tree_json.jsp?versionId=14"), true);
    client.sendRequest(QStringLiteral("/klasnet/News/get_tree_json.jsp?versionId=29"), true);
    QVERIFY(!client.downloadThumbnail(QStringLiteral("/t/a.png"), QStringLiteral("a.png"), 1));
    // The reason is logged once at the start and not again for each refused call.
    QCOMPARE(linesWith(log, "is not used"), 1);
    QCOMPARE(linesWith(log, "Asked the resource server"), 0);
}

void TestJsonAnalysis::noCacheFolderFetchesNothing()
{
    ClientWorld w;
    // A file where the cache folder belongs: no thumbnail is written anywhere else instead.
    QVERIFY(QDir().mkpath(Platform::dataLocation()));
    // A plain file of the folder's name makes creating the folders below it fail.
    QFile blocker(Platform::dataLocation() + "/NetworkRources");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KtTests::CategoryLines log("kt.resources");
    KtJsonAnalysis client;
    QCOMPARE(linesWith(log, "network sources path create error!"), 1);
    QCOMPARE(client.thumbnailFolder(), QString());
    // The server is usable here, so the missing folder alone is the reason for the refusal.
    QVERIFY(!client.downloadThumbnail("/t/a.png", "a.png", 1));
    // An empty folder joined with "a.png" would be a path relative to the working directory, so
    // that is where a stray file would turn up.
    QVERIFY(!QFileInfo::exists("a.png"));
}

void TestJsonAnalysis::thumbnails()
{
    ClientWorld w;
    LibraryServer::Answer picture;
    // The 5014 bytes are no image: the client stores what it receives without decoding it.
    picture.body = QByteArray("picture bytes ") + QByteArray(5000, 'p');
    w.server.answer("/t/a.png", picture);
    LibraryServer::Answer cut = picture;
    cut.mode = LibraryServer::Answer::Drop;
    // The headers promise 5014 bytes and 100 arrive, so the download has to be recognised as
    // incomplete.
    cut.partBytes = 100;
    w.server.answer("/t/cut.png", cut);
    LibraryServer::Answer huge;
    // One byte over 8 MiB: 8388609 bytes.
    huge.body = QByteArray(int(Library::kMaxThumbnailBytes) + 1, 'h');
    w.server.answer("/t/huge.png", huge);
    KtJsonAnalysis client;
    QSignalSpy ends(&client, &KtJsonAnalysis::on_thumbnail_signal);
    // These three are refused by their address or file name before anything is sent: the call
    // returns false and no end signal follows, which is why four ends are awaited below.
    QVERIFY(!client.downloadThumbnail("@evil/x", "e1.png", 1));
    QVERIFY(!client.downloadThumbnail("//evil/x", "e2.png", 1));
    QVERIFY(!client.downloadThumbnail("/t/a.png", "../a.png", 1));
    // The last argument comes back with the end signal, so a receiver can match the end to its
    // request; 7 and 8 show that it is carried for each one.
    QVERIFY(client.downloadThumbnail("/t/a.png", "a.png", 7));
    QVERIFY(client.downloadThumbnail("/t/missing.png", "missing.png", 7));
    QVERIFY(client.downloadThumbnail("/t/cut.png", "cut.png", 7));
    QVERIFY(client.downloadThumbnail("/t/huge.png", "huge.png", 8));
    QTRY_COMPARE(ends.count(), 4);
    // The downloads run side by side and may end in any order, so the results are keyed by file
    // name.
    QMap<QString, QString> outcome;
    for (const QList<QVariant>& end : ends)
        outcome.insert(end[1].toString(), QStringLiteral("%1 %2").arg(end[0].toInt()).arg(end[2].toBool()));
    // "7 1" is the number passed in and a success; "8 0" is a failure of the request made with 8.
    QCOMPARE(outcome, (QMap<QString, QString>{{"a.png", "7 1"}, {"missing.png", "7 0"}, {"cut.png", "7 0"},
                                              {"huge.png", "8 0"}}));
    // Only the whole picture is in the cache, and no unfinished file beside it.
    QCOMPARE(QDir(client.thumbnailFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.png"});
    QFile saved(client.thumbnailFolder() + "a.png");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), picture.body);
    for (const QByteArray& target : w.server.targets())
        QVERIFY2(!target.contains("evil"), target);
    // One request for each accepted call; "../a.png" was turned down before its valid path was
    // asked for.
    QCOMPARE(w.server.countOf("/t/"), 4);
}

void TestJsonAnalysis::fourThumbnailsAtOnce()
{
    ClientWorld w;
    for (int n = 1; n <= 6; ++n)
        w.server.answer("/t/" + QByteArray::number(n) + ".png", held("p"));
    KtJsonAnalysis client;
    QSignalSpy ends(&client, &KtJsonAnalysis::on_thumbnail_signal);
    for (int n = 1; n <= 6; ++n)
        QVERIFY(client.downloadThumbnail(QStringLiteral("/t/%1.png").arg(n), QStringLiteral("%1.png").arg(n), 1));
    QTRY_COMPARE(w.server.held(), 4);
    // One ends, the next begins.
    w.server.release("/t/1.png");
    QTRY_COMPARE(ends.count(), 1);
    // Three of the first four remain and a fifth has joined them.
    QTRY_COMPARE(w.server.held(), 4);
    // The sixth is still in the client's own queue and has not reached the server.
    QCOMPARE(w.server.countOf("/t/"), 5);
    // The one still waiting is forgotten; those under way end as usual.
    client.dropQueuedThumbnails();
    w.server.release();
    // One end came before and four come now; the forgotten download gives no end signal.
    QTRY_COMPARE(ends.count(), 5);
    QCOMPARE(w.server.countOf("/t/"), 5);
    QCOMPARE(QDir(client.thumbnailFolder()).entryList(QDir::Files).size(), 5);
}

// The class has Q_OBJECT but stands in a .cpp file, so the moc file is included below; without it
// the meta-object code would be missing when linking.
KT_TEST(TestJsonAnalysis)
#include "TestJsonAnalysis.moc"
