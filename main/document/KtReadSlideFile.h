#pragma once
// The slide reader: reads one slide file into its background and the records of its elements with
// their tags (see KtSlideContent). The file service runs one on its reader thread for pasting a
// page; the document-opening code makes its own and calls it directly. The results of the last
// read stay in the object until the next read; they also travel with contentRead, so that a
// receiver on another thread gets each read's own results.
//
// The file is read as a stream, never whole: a read takes at most its element limit of records
// and stops there, so that a page of millions of elements costs no more than one of the limit.
// What it took is kept (the groups open at the stop closed after it) and elementsLeftOut says
// that the file held more.

#include "document/KtSlideContent.h"
#include "platform/Result.h"

#include <QObject>

class KtReadSlideFile : public QObject
{
    Q_OBJECT

public:
    explicit KtReadSlideFile(QString folder, QObject* parent = nullptr);

    // The most element records one read takes; KtDocument::kMaxPageElements until set.
    void setElementLimit(int elements) { m_limit = qMax(0, elements); }

    void getBackground(QString& strType, QString& strValue) const;
    void getElements(QStringList& lsElements, QStringList& lsTags) const;
    QRectF getBackgroundRect() const { return m_content.backgroundRect; }
    const KtSlideContent& content() const { return m_content; }

    // Writes to target the part of the slide file source that a read with that element limit
    // takes: the file as it is up to the stop, every element still open there closed. target is
    // replaced whole, or left as it was when source cannot be read.
    static Status copyReadPart(const QString& source, const QString& target, int elements);
    // Keeps the first `elements` records of a read's lists, closing the groups open after the
    // last one kept; false when nothing had to go.
    static bool keepFirstElements(QStringList& records, QStringList& tags, int elements);

public slots:
    // Reads the page strFileName of the folder and emits readFinished and contentRead; a missing
    // or broken file emits neither. A read clears only the element lists: a file without fill
    // values or without a four-part rectangle leaves those of the earlier read.
    Status onReadFileCount(QString strFileName, QString strNewID);

signals:
    void readFinished(QString strFileName, QString strNewID);
    void contentRead(QString strFileName, QString strNewID, KtSlideContent content);

private:
    const QString m_folder;
    int m_limit;
    KtSlideContent m_content;
};
