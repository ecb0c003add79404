#pragma once
// The slide reader: reads one slide file into its background and the records of its elements with
// their tags (see KtSlideContent). The file service runs one on its reader thread for pasting a
// page; the document-opening code makes its own and calls it directly. The results of the last
// read stay in the object until the next read; they also travel with contentRead, so that a
// receiver on another thread gets each read's own results.

#include "document/KtSlideContent.h"
#include "platform/Result.h"

#include <QDomElement>
#include <QObject>

class KtReadSlideFile : public QObject
{
    Q_OBJECT

public:
    explicit KtReadSlideFile(QString folder, QObject* parent = nullptr);

    void getBackground(QString& strType, QString& strValue) const;
    void getElements(QStringList& lsElements, QStringList& lsTags) const;
    QRectF getBackgroundRect() const { return m_content.backgroundRect; }
    const KtSlideContent& content() const { return m_content; }

public slots:
    // Reads the page strFileName of the folder and emits readFinished and contentRead; a missing
    // or broken file emits neither. A read clears only the element lists: a file without fill
    // values or without a four-part rectangle leaves those of the earlier read.
    Status onReadFileCount(QString strFileName, QString strNewID);

signals:
    void readFinished(QString strFileName, QString strNewID);
    void contentRead(QString strFileName, QString strNewID, KtSlideContent content);

private:
    void readBackground(const QDomElement& data);
    void elementToJson(const QDomElement& element);
    void appendRecord(const QDomElement& element);
    void openGroup();
    void closeGroup();

    const QString m_folder;
    KtSlideContent m_content;
};
