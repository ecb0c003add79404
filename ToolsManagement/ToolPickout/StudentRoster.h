#pragma once
// The class roster of the pick-a-student programs: the students of a workbook whose first row reads
// "Name", "StudentNo", "GroupNo", "Picture", in ascending order of their numbers. A draw over the
// roster draws positions 1 to the roster's size and shows the student at that position, so rosters
// numbered from 2001, or with gaps, draw every student. Filled as a whole by an import; a refused
// workbook leaves it as it was. Nothing is kept between runs.

#include "platform/Result.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

struct S_StudentInfo
{
    QString name;
    QString studentNo;
    QString groupNo;
    QString picture;  // path of the student's photo
};

class StudentRoster
{
    Q_DECLARE_TR_FUNCTIONS(KtChosePeopleSetting)

public:
    // The header the workbook's first row must read, in this order, case-sensitively.
    static const QStringList& header();

    // What becomes of a row whose student number is empty: left out (the tool program), or entered
    // under the number 0 (the demo).
    enum RowsWithoutNumber { SkipRowsWithoutNumber, KeepRowsWithoutNumber };

    // Rebuilds the roster from a workbook's rows. Refused, with the format message and the roster
    // unchanged, when the first row is not the header; of two rows with one number the first stays.
    Status import(const QList<QList<QVariant>>& rows, RowsWithoutNumber withoutNumber = SkipRowsWithoutNumber);

    int size() const { return m_students.size(); }
    bool isEmpty() const { return m_students.isEmpty(); }
    // The student at `position`, 1 to size(), in ascending number order; null when there is none
    // (a blank card shows nothing). In constant time: a spinning card asks 20 times a second.
    const S_StudentInfo* at(int position) const;
    // The student's number (the integer key) at `position`; 0 when there is none.
    int numberAt(int position) const;
    const QMap<int, S_StudentInfo>& students() const { return m_students; }

private:
    QMap<int, S_StudentInfo> m_students;
    // The same students by position (index 0 for position 1), with their numbers.
    QVector<S_StudentInfo> m_byPosition;
    QVector<int> m_numbers;
};

// The program's one roster, empty at start.
StudentRoster& studentRoster();
