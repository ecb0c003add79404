#pragma once
// A class of the roster: its name, its number of groups and its students in table order. A
// property record like KtStudent. It points to its students and never deletes them: whoever made
// the students decides when they go (deleteClassRoom deletes a room with its students).

#include "voting/KtStudent.h"

#include <QList>
#include <QObject>
#include <QString>

class KtClassRoom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ClassName READ ClassName WRITE setClassName)
    Q_PROPERTY(int Groups READ Groups WRITE setGroups)
    Q_PROPERTY(QList<KtStudent*> LstStudents READ LstStudents WRITE setLstStudents)

public:
    KtClassRoom();

    Q_INVOKABLE QString ClassName() const { return m_className; }
    // The highest group number among the students when the roster was exported; 0 otherwise.
    Q_INVOKABLE int Groups() const { return m_groups; }
    Q_INVOKABLE QList<KtStudent*> LstStudents() const { return m_students; }

    Q_INVOKABLE void setClassName(const QString& cname) { m_className = cname; }
    Q_INVOKABLE void setGroups(int gno) { m_groups = gno; }
    Q_INVOKABLE void setLstStudents(const QList<KtStudent*>& lst) { m_students = lst; }

private:
    QString m_className;
    int m_groups = 0;
    QList<KtStudent*> m_students;
};

// Deletes the room and every student in its list; null is allowed.
void deleteClassRoom(KtClassRoom* room);
