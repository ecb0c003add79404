#include "board/UnbuiltStrokes.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

void UnbuiltStrokes::append(const QStringList& records)
{
    m_records += records;
}

QList<IElement*> UnbuiltStrokes::take(const Board& board)
{
    QList<IElement*> built;
    built.reserve(m_records.size());
    for (const QString& record : std::as_const(m_records))
        if (IElement* e = board.fromJson(record, Q_CANVAS_ENUM::ElementType_Ink, QString()))
            built.append(e);
    m_records.clear();
    return built;
}
