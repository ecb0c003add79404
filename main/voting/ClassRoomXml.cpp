/*
 * Writes a class room as roster XML and reads one back. Reading runs through nested loops that
 * share one stream reader: classRoomFromXml passes the document element to readRoom, which passes
 * the list to readStudents and each entry on to readStudent. Each inner loop consumes its own end
 * tag, so the loop around it goes on behind it. At a fault all loops end and hand up what they
 * have, and the reason is worked out once, at the top.
 */
#include "voting/ClassRoomXml.h"

#include "voting/KtClassRoom.h"
#include "voting/VotingConstants.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Wraps the constant without copying it, for comparing with the reader's names and for passing to
// the writer.
QLatin1String name(const char* element)
{
    return QLatin1String(element);
}

// Tested before each token in all the reading loops. It is what ends them when a truncated
// document never brings the awaited end tag.
bool endsWithin(const QXmlStreamReader& xml)
{
    return xml.atEnd() || xml.hasError();
}

// The student whose start tag was just read, up to its end tag (or the end or a fault).
KtStudent* readStudent(QXmlStreamReader& xml)
{
    auto* student = new KtStudent;
    while (!endsWithin(xml)) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == name(kRosterStudentElement))
            break;
        // Text and end tags of inner elements are passed over. An unknown element is not skipped
        // as a whole: the loop walks into it, so a known tag nested inside is read as the
        // student's own.
        if (!xml.isStartElement())
            continue;
        // A view into the reader's storage, so it must not be used once the reader has moved on.
        // Each branch below reads the text after its comparison is done. readElementText stops at
        // the end tag and raises an error if it meets a child element.
        const QStringRef tag = xml.name();
        if (tag == name(kRosterIdElement))
            student->setId(xml.readElementText());
        else if (tag == name(kRosterFirstNameElement))
            student->setFirstName(xml.readElementText());
        else if (tag == name(kRosterLastNameElement))
            student->setLastName(xml.readElementText());
        else if (tag == name(kRosterGroupElement))
            student->setGroupNo(xml.readElementText().toInt());
        else if (tag == name(kRosterDeviceElement))
            student->setDeviceNo(xml.readElementText().toInt());
    }
    return student;
}

// The students up to the end tag of "Students" (or the end or a fault).
QList<KtStudent*> readStudents(QXmlStreamReader& xml)
{
    QList<KtStudent*> students;
    while (!endsWithin(xml)) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == name(kRosterStudentsElement))
            break;
        // readStudent moves the shared reader past the student's fields to its end tag, so this
        // loop does not see them.
        if (xml.isStartElement() && xml.name() == name(kRosterStudentElement))
            students.append(readStudent(xml));
    }
    return students;
}

// The inside of the document element (whatever its name) into the room.
void readRoom(QXmlStreamReader& xml, KtClassRoom& room)
{
    while (!endsWithin(xml)) {
        xml.readNext();
        // A document element with another name does not match here, and the loop then runs to the
        // end of the document.
        if (xml.isEndElement() && xml.name() == name(kRosterRootElement))
            return;
        if (!xml.isStartElement())
            continue;
        const QStringRef tag = xml.name();
        if (tag == name(kRosterClassNameElement)) {
            room.setClassName(xml.readElementText());
        } else if (tag == name(kRosterGroupsElement)) {
            room.setGroups(xml.readElementText().toInt());
        } else if (tag == name(kRosterStudentsElement)) {
            // A later list replaces an earlier one, whose students nobody else has.
            const QList<KtStudent*> students = readStudents(xml);
            // The new list is set straight after the deletion, because until then the room holds
            // dangling pointers.
            qDeleteAll(room.LstStudents());
            room.setLstStudents(students);
        }
    }
}

} // namespace

QString classRoomToXml(const KtClassRoom& room)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(false);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(name(kRosterRootElement));
    xml.writeTextElement(name(kRosterClassNameElement), room.ClassName());
    xml.writeTextElement(name(kRosterGroupsElement), QString::number(room.Groups()));
    xml.writeStartElement(name(kRosterStudentsElement));
    for (const KtStudent* student : room.LstStudents()) {
        xml.writeStartElement(name(kRosterStudentElement));
        // The writer escapes characters such as & and <, so a typed name cannot break the
        // document.
        xml.writeTextElement(name(kRosterIdElement), student->Id());
        xml.writeTextElement(name(kRosterFirstNameElement), student->FirstName());
        xml.writeTextElement(name(kRosterLastNameElement), student->LastName());
        xml.writeTextElement(name(kRosterGroupElement), QString::number(student->GroupNo()));
        xml.writeTextElement(name(kRosterDeviceElement), QString::number(student->DeviceNo()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();  // closes the document with its line break
    return text;
}

KtClassRoom* classRoomFromXml(const QString& text, QString* error)
{
    auto* room = new KtClassRoom;
    QXmlStreamReader xml(text);
    QString fault;
    while (!endsWithin(xml)) {
        xml.readNext();
        // Declarations come before the first element: refused before any entity is expanded.
        if (xml.tokenType() == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) {
            // No element has been read at this point, so the room returned still has its defaults.
            fault = QStringLiteral("it declares entities, which are not accepted");
            break;
        }
        if (xml.isStartElement())
            readRoom(xml, *room);
    }
    if (fault.isEmpty() && xml.hasError())
        fault = QStringLiteral("%1 (line %2, column %3)").arg(xml.errorString()).arg(xml.lineNumber()).arg(xml.columnNumber());
    // clear() resets the reader's error and position, so the message above has to be built first.
    xml.clear();
    if (error)
        *error = fault;
    return room;
}

QString rosterTextFromBytes(const QByteArray& bytes)
{
    // Without a NUL byte indexOf gives -1 and all the bytes are taken.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}
