#include "board/UnbuiltStrokes.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

namespace {

// Fast rather than small: a page's records are packed while a lesson opens.
constexpr int kCompression = 1;

} // namespace

QByteArray UnbuiltStrokes::pack(const QStringList& records)
{
    QByteArray block = qCompress(records.join(QChar(0)).toUtf8(), kCompression);
    // qCompress leaves the block the room its bound asked for, about the text's own size.
    block.squeeze();
    return block;
}

void UnbuiltStrokes::append(const QStringList& records)
{
    if (!records.isEmpty())
        m_blocks.append(pack(records));
}

void UnbuiltStrokes::prepend(const QStringList& records)
{
    if (!records.isEmpty())
        m_blocks.prepend(pack(records));
}

QList<UnbuiltStrokes::Built> UnbuiltStrokes::take(const Board& board)
{
    QList<Built> built;
    for (const QByteArray& block : std::as_const(m_blocks)) {
        // With its length: the text holds NULs, where the QByteArray overload would stop.
        const QByteArray text = qUncompress(block);
        const QStringList records = QString::fromUtf8(text.constData(), text.size()).split(QChar(0));
        for (const QString& record : records)
            if (IElement* e = board.fromJson(record, Q_CANVAS_ENUM::ElementType_Ink, QString()))
                built.append({e, record});
    }
    m_blocks.clear();
    return built;
}
