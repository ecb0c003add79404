// The class roster records and the roster file: the exact text written, round trips, what the
// reading makes of odd, foreign and broken documents, and the records' meta-object access.
#include "KtTestRegistry.h"

#include "voting/ClassRoomXml.h"
#include "voting/KtClassRoom.h"

#include <QMetaProperty>
#include <QSequentialIterable>
#include <QtTest>

#include <memory>

namespace {

// Releases a room that was read from text. Destroying a KtClassRoom leaves its students alone,
// which the tests that free their own students rely on.
struct RoomDeleter
{
    void operator()(KtClassRoom* room) const { deleteClassRoom(room); }
};
using Room = std::unique_ptr<KtClassRoom, RoomDeleter>;

// Takes ownership of the room read, so a test needs no cleanup; error may be left null.
Room read(const QString& text, QString* error = nullptr)
{
    return Room(classRoomFromXml(text, error));
}

// The caller owns the student returned; putting it into a room does not hand it over.
KtStudent* student(const QString& id, const QString& first, const QString& last, int group, int device)
{
    auto* made = new KtStudent;
    made->setId(id);
    made->setFirstName(first);
    made->setLastName(last);
    made->setGroupNo(group);
    made->setDeviceNo(device);
    return made;
}

// "ID|first|last|group|device" for each student.
QStringList studentsOf(const KtClassRoom& room)
{
    // Empty fields keep their bars: "2|||0|0" is ID 2 without names, in group 0 with device 0.
    QStringList rows;
    for (const KtStudent* s : room.LstStudents())
        rows.append(QStringLiteral("%1|%2|%3|%4|%5").arg(s->Id(), s->FirstName(), s->LastName()).arg(s->GroupNo()).arg(s->DeviceNo()));
    return rows;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// made there.
class TestClassRoster : public QObject
{
    Q_OBJECT

private slots:
    void writesTheExactText();
    void roundTrips_data();
    void roundTrips();
    void reads_data();
    void reads();
    void fileBytesEndAtTheFirstNul();
    void recordsThroughTheMetaObject();
};

// Compares with literal text, because roundTrips() would not notice a change that the writer and
// the reader share.
void TestClassRoster::writesTheExactText()
{
    KtClassRoom room;
    room.setClassName(QStringLiteral("4b"));
    room.setGroups(2);
    const std::unique_ptr<KtStudent> ada(student(QStringLiteral("001"), QStringLiteral("Ada"), QString(), 2, 7));
    // Misc and the login time are set to show that they stay out of the text.
    ada->setMisc(QStringLiteral("not stored"));
    ada->setLoginTime(QDateTime::currentDateTime());
    // Locals are destroyed in reverse order, so ada is gone before the room. That works because
    // the room holds a bare pointer and does not touch it on destruction.
    room.setLstStudents({ada.get()});
    QCOMPARE(classRoomToXml(room),
             QStringLiteral("<?xml version=\"1.0\"?><ClassRoom><ClassName>4b</ClassName><Groups>2</Groups><Students>"
                            "<Student><ID>001</ID><FName>Ada</FName><LName></LName><GNo>2</GNo><DNo>7</DNo></Student>"
                            "</Students></ClassRoom>\n"));
    // An empty list becomes one self-closing element, whereas an empty text keeps its start and
    // end tags.
    KtClassRoom empty;
    QCOMPARE(classRoomToXml(empty),
             QStringLiteral("<?xml version=\"1.0\"?><ClassRoom><ClassName></ClassName><Groups>0</Groups><Students/></ClassRoom>\n"));
}

// Each student row needs all five fields, as roundTrips() indexes f[0] to f[4], and no field may
// contain a bar.
void TestClassRoster::roundTrips_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("students");  // "ID|first|last|group|device"
    QTest::newRow("markup characters") << "Room <A> & \"B\"" << QStringList{"<1>|Tom & Jerry|\"Q\" O'Neil|3|12"};
    QTest::newRow("letters outside ASCII") << QStringLiteral("Klasse 3\u00e4 \u73ed") << QStringList{QStringLiteral("\u00f8|Zo\u00eb|\u5f20\u4f1f|1|400")};
    QTest::newRow("no students") << "Empty" << QStringList();
    // IDs 3, 1, 2 show that neither writing nor reading sorts, and group 99 is kept although the
    // room has 4 groups.
    QTest::newRow("several in order") << "4b" << QStringList{"3|C|c|2|9", "1|A|a|1|1", "2|B|b|99|2"};
}

void TestClassRoster::roundTrips()
{
    QFETCH(QString, className);
    QFETCH(QStringList, students);
    KtClassRoom room;
    room.setClassName(className);
    room.setGroups(4);
    QList<KtStudent*> made;
    for (const QString& row : students) {
        const QStringList f = row.split(QLatin1Char('|'));
        made.append(student(f[0], f[1], f[2], f[3].toInt(), f[4].toInt()));
    }
    room.setLstStudents(made);
    const QString text = classRoomToXml(room);
    // Freed before the reading, so the result cannot lean on the original objects. From here on
    // the room lists dangling pointers and must not be written or read again.
    qDeleteAll(made);

    // The starting text shows that a reading without fault clears the string.
    QString error = QStringLiteral("unset");
    const Room back = read(text, &error);
    QCOMPARE(error, QString());
    QCOMPARE(back->ClassName(), className);
    QCOMPARE(back->Groups(), 4);
    QCOMPARE(studentsOf(*back), students);
    // Written again, the same text.
    QCOMPARE(classRoomToXml(*back), text);
}

// A faulty document still yields a room with what was read up to the fault; flagged tells whether
// an error text comes with it.
void TestClassRoster::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QStringList>("students");
    QTest::addColumn<bool>("flagged");  // read with a fault
    // A missing group or device keeps the default 1, while text that is not a number, such as x or
    // 7b, gives 0.
    QTest::newRow("group and device missing, then not numbers")
        << "<ClassRoom><Groups>x</Groups><Students><Student><ID>1</ID></Student>"
           "<Student><ID>2</ID><GNo>x</GNo><DNo>7b</DNo></Student></Students></ClassRoom>"
        << "" << 0 << QStringList{"1|||1|1", "2|||0|0"} << false;
    // Unknown elements add nothing: the 3 in Seat reaches no field, and the group, which is
    // missing, stays 1.
    QTest::newRow("unknown elements anywhere, any order")
        << "<?xml version=\"1.0\"?><ClassRoom><Note>n</Note><Students><Extra/><Student><Seat>3</Seat><DNo>5</DNo>"
           "<ID>9</ID></Student></Students><Groups>3</Groups><ClassName>7c</ClassName></ClassRoom>"
        << "7c" << 3 << QStringList{"9|||1|5"} << false;
    QTest::newRow("names compared with their case")
        << "<ClassRoom><classname>no</classname><ClassName>yes</ClassName></ClassRoom>" << "yes" << 0 << QStringList() << false;
    QTest::newRow("a second list replaces the first")
        << "<ClassRoom><Students><Student><ID>old</ID></Student></Students>"
           "<Students><Student><ID>new</ID></Student></Students></ClassRoom>"
        << "" << 0 << QStringList{"new|||1|1"} << false;
    // Neither the document element's name nor an unknown wrapper keeps the ClassName inside it
    // from being found.
    QTest::newRow("another document element") << "<Roster><Wrap><ClassName>Other</ClassName></Wrap></Roster>"
                                              << "Other" << 0 << QStringList() << false;
    QTest::newRow("CR LF at the end") << "<?xml version=\"1.0\"?><ClassRoom><ClassName>A</ClassName></ClassRoom>\r\n"
                                      << "A" << 0 << QStringList() << false;
    // The second student was already in the list when the text broke off, but its ID had no end
    // tag. It therefore appears with the defaults: no ID, group 1, device 1.
    QTest::newRow("unclosed elements: what was read stays")
        << "<ClassRoom><ClassName>Cut</ClassName><Students><Student><ID>1</ID><FName>Ann</FName></Student><Student><ID>2"
        << "Cut" << 0 << QStringList{"1|Ann||1|1", "|||1|1"} << true;
    // A text cut before its end tag is dropped, so the name is empty and not "Cu".
    QTest::newRow("truncated before the list") << "<ClassRoom><ClassName>Cu" << "" << 0 << QStringList() << true;
    // The child element stops the reading with a fault. The A before it is kept; Groups comes
    // after it and stays 0.
    QTest::newRow("an element inside a text") << "<ClassRoom><ClassName>A<b/></ClassName><Groups>2</Groups></ClassRoom>"
                                              << "A" << 0 << QStringList() << true;
    QTest::newRow("empty") << "" << "" << 0 << QStringList() << true;
    QTest::newRow("no XML") << "ID;Name\n1;Ann\n" << "" << 0 << QStringList() << true;
    // Expanded, b would be six times ten letters, 60 in all. Instead the name stays empty and the
    // reading is flagged.
    QTest::newRow("declared entities are not expanded")
        << "<!DOCTYPE ClassRoom [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
           "<ClassRoom><ClassName>&b;</ClassName></ClassRoom>"
        << "" << 0 << QStringList() << true;
}

void TestClassRoster::reads()
{
    QFETCH(QString, text);
    QFETCH(QString, className);
    QFETCH(int, groups);
    QFETCH(QStringList, students);
    QFETCH(bool, flagged);
    QString error;
    const Room room = read(text, &error);
    // Dereferenced without a check, because a room is expected even for empty or broken text.
    QCOMPARE(room->ClassName(), className);
    QCOMPARE(room->Groups(), groups);
    QCOMPARE(studentsOf(*room), students);
    // Holds when a flagged row has an error text and an unflagged row has none.
    QVERIFY2(error.isEmpty() != flagged, qPrintable(error));
    // Without the question the reading is the same.
    QCOMPARE(studentsOf(*read(text)), students);
}

void TestClassRoster::fileBytesEndAtTheFirstNul()
{
    // The NUL is appended as a single character because QByteArray stops at a NUL when built from
    // a C string. The bytes c3 a4 are one letter in UTF-8.
    const QByteArray bytes = QByteArray("<ClassRoom><ClassName>Kl\xc3\xa4sse</ClassName></ClassRoom>\n") + '\0'
                             + QByteArray("<Students><Student><ID>hidden</ID></Student></Students>");
    const QString text = rosterTextFromBytes(bytes);
    QCOMPARE(text, QStringLiteral("<ClassRoom><ClassName>Kl\u00e4sse</ClassName></ClassRoom>\n"));
    QString error;
    const Room room = read(text, &error);
    QCOMPARE(room->ClassName(), QStringLiteral("Kl\u00e4sse"));
    // Had the bytes after the NUL been kept, the text compared above would show the hidden
    // student.
    QVERIFY(room->LstStudents().isEmpty());
    QVERIFY(error.isEmpty());
}

void TestClassRoster::recordsThroughTheMetaObject()
{
    const std::unique_ptr<KtStudent> a(student(QStringLiteral("1"), QString(), QString(), 1, 1));
    const std::unique_ptr<KtStudent> b(student(QStringLiteral("2"), QString(), QString(), 1, 2));
    KtClassRoom room;
    // setProperty() returns true for a declared property that takes the value; an undeclared name
    // would become a dynamic property and return false.
    QVERIFY(room.setProperty("LstStudents", QVariant::fromValue(QList<KtStudent*>{a.get(), b.get()})));
    QVERIFY(room.setProperty("ClassName", QStringLiteral("4b")));
    const QVariant list = room.property("LstStudents");
    QCOMPARE(QMetaType::typeName(list.userType()), "QList<KtStudent*>");
    QVERIFY(list.canConvert<QVariantList>());
    QList<QObject*> seen;
    // QSequentialIterable walks the list without knowing its element type, as generic code would.
    for (const QVariant& element : list.value<QSequentialIterable>())
        seen.append(element.value<KtStudent*>());
    // The addresses match, so the property passes on the same students and not copies.
    QCOMPARE(seen, (QList<QObject*>{a.get(), b.get()}));
    QCOMPARE(room.ClassName(), QStringLiteral("4b"));

    // Getters first, then setters, each in property order; no change signals.
    const QMetaObject* meta = &KtStudent::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset() leaves out what QObject itself contributes, such as deleteLater.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods.append(QString::fromLatin1(meta->method(i).name()));
    QCOMPARE(methods, (QStringList{"Id", "FirstName", "LastName", "GroupNo", "DeviceNo", "LoginTime", "Misc", "setId",
                                   "setFirstName", "setLastName", "setGroupNo", "setDeviceNo", "setLoginTime", "setMisc"}));
    // The offset skips QObject's objectName; index 3 is then the fourth property of the student.
    QCOMPARE(meta->property(meta->propertyOffset() + 3).name(), "GroupNo");
    QVERIFY(!meta->property(meta->propertyOffset()).hasNotifySignal());
    // A student's defaults.
    KtStudent fresh;
    // These are the values reads_data() expects where group and device are missing.
    QCOMPARE(fresh.GroupNo(), 1);
    QCOMPARE(fresh.DeviceNo(), 1);
    QVERIFY(fresh.LoginTime().isNull());
}

KT_TEST(TestClassRoster)
#include "TestClassRoster.moc"
