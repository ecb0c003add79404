/*
 * Turns workbook rows into students sorted by number and reachable by position. import() checks
 * the header, collects the rows in a map keyed by number, then copies the map into two parallel
 * vectors that at() and numberAt() index directly. The three containers must be rebuilt together,
 * or positions and numbers drift apart.
 */
#include "StudentRoster.h"

const QStringList& StudentRoster::header()
{
    static const QStringList names = {QStringLiteral("Name"), QStringLiteral("StudentNo"),
                                      QStringLiteral("GroupNo"), QStringLiteral("Picture")};
    return names;
}

Status StudentRoster::import(const QList<QList<QVariant>>& rows, RowsWithoutNumber withoutNumber)
{
    if (rows.isEmpty())
        return Status::fail(tr("The workbook holds no table."));
    const QList<QVariant>& first = rows.first();
    // The column count must match exactly; an extra column refuses the workbook too.
    bool headerOk = first.size() == header().size();
    for (int i = 0; headerOk && i < first.size(); ++i)
        headerOk = first.at(i).toString() == header().at(i);
    if (!headerOk)
        return Status::fail(tr("表格格式不满足要求，导入失败！"));
    QMap<int, S_StudentInfo> students;
    for (int r = 1; r < rows.size(); ++r) {
        const QList<QVariant>& row = rows.at(r);
        auto cell = [&row](int column) { return column < row.size() ? row.at(column).toString() : QString(); };
        if (cell(1).isEmpty() && withoutNumber == SkipRowsWithoutNumber)
            continue;
        // A number rounds to the nearest whole one (3.6 is 4); text that is no number is 0.
        const QVariant numberCell = row.value(1);
        int key = 0;
        if (numberCell.type() == QVariant::Double)
            key = qRound(numberCell.toDouble());
        else
            key = numberCell.toInt();
        // Compared after rounding: 2001 and then 2001.4 share the key 2001, so the second row is
        // left out.
        if (students.contains(key))
            continue;
        students.insert(key, S_StudentInfo{cell(0), cell(1), cell(2), cell(3)});
    }
    // Nothing was changed before this point, which is what keeps the old roster when a workbook is
    // refused.
    m_students = students;
    m_byPosition.clear();
    m_numbers.clear();
    m_byPosition.reserve(m_students.size());
    m_numbers.reserve(m_students.size());
    // QMap iterates in ascending key order, so keys 2005, 2001, 2002 give positions 3, 1, 2.
    for (auto it = m_students.cbegin(); it != m_students.cend(); ++it) {
        m_byPosition.append(it.value());
        m_numbers.append(it.key());
    }
    return Status::ok();
}

const S_StudentInfo* StudentRoster::at(int position) const
{
    if (position < 1 || position > m_byPosition.size())
        return nullptr;
    // Points into the vector, so it is valid only until the next import.
    return &m_byPosition.at(position - 1);
}

int StudentRoster::numberAt(int position) const
{
    if (position < 1 || position > m_numbers.size())
        return 0;
    return m_numbers.at(position - 1);
}

StudentRoster& studentRoster()
{
    static StudentRoster roster;
    return roster;
}
