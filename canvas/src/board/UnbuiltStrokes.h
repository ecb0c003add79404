#pragma once
// The ink strokes of a page that are kept as their records until the page is first needed. A
// written lesson holds about a million stroke segments, each a graphics item of its own: building
// every page at open spends seconds allocating items for pages the teacher may never turn to.
// The records are built in the order kept, so the page ends up exactly as if they had been built
// when it was read. GUI thread only, like the slide that owns it. The records are kept compressed.

#include <QByteArray>
#include <QList>
#include <QStringList>

class Board;
class IElement;

class UnbuiltStrokes
{
public:
    // Kept after those kept before, so that they are built above them.
    void append(const QStringList& records);
    struct Built
    {
        IElement* element;
        QString record;
    };
    // Builds the strokes through board and forgets the records; a record the board does not
    // accept is left out, as it would have been when the page was read. Each stroke comes with
    // the record it was built from.
    QList<Built> take(const Board& board);
    // Kept ahead of those kept before (strokes released again, which lay below them).
    void prepend(const QStringList& records);

private:
    // Each batch of records as one compressed block of UTF-8 text, the records separated by NUL
    // (which no record holds): a lesson's pages not shown cost a fraction of their text.
    static QByteArray pack(const QStringList& records);
    QList<QByteArray> m_blocks;
};
