#include "board/UnbuiltStrokes.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

void UnbuiltStrokes::append(const QStringList& records)
{
    m_records += records;
}

void UnbuiltStrokes::prepend(const QStringList& records)
{
    m_records = records + m_records;
}

QList<UnbuiltStrokes::Built> UnbuiltStrokes::take(const Board& board)
{
    QList<Built> built;
    built.reserve(m_records.size());
    for (QString& record : m_records)
        if (IElement* e = board.fromJson(record, Q_CANVAS_ENUM::ElementType_Ink, QString()))
            built.append({e, std::move(record)});
    m_records.clear();
    return built;
}
