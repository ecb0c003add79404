#pragma once
// The slide writer: keeps the slide files of the "Slides" folder current. Each page has one file,
// named by its slide id, holding the background in "Data" and one XML element per element record
// (the engine's flat JSON record; its "type" picks the tag, its keys become attributes). Lives on
// the file service's slide writer thread. A file that is missing or does not parse is left alone.
//
// Each request edits the page as it is in the file; the writer keeps the last pages it wrote in
// memory (KtSlidePage) and reads a page again only when its file changed on disk meanwhile.
// Called directly, every request writes its file at once. Set to write when its queue drains, it
// applies the requests that wait in its thread's queue to the pages in memory and writes each
// page it changed once, after the last of them: the files then are exactly what writing after
// every request gives, at the cost of one write per page and burst. A file is always replaced
// whole, through a temporary file.

#include "document/KtFileRequests.h"

#include <QDomDocument>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class KtSlidePage;

class KtSaveSlideFile : public QObject
{
    Q_OBJECT

public:
    enum class WriteMode { EachRequest, WhenQueueDrains };

    explicit KtSaveSlideFile(QString folder, QObject* parent = nullptr);
    // Writes the pages that still hold changes.
    ~KtSaveSlideFile() override;

    // Before the writer moves to its thread, or on it; EachRequest until set.
    void setWriteMode(WriteMode mode) { m_writeMode = mode; }

public slots:
    // The slide requests of the file service (KtFileRequests.h).
    KT_SLIDE_FILE_REQUESTS(KT_FILE_REQUEST_SLOT)

    // Writes every page that holds changes not yet in its file. The file service calls it before
    // anyone reads the files, queued behind the requests made so far.
    void writeChangedPages();

signals:
    void pageWritten(QString strSlideID);
    // The file stays as it was; the page keeps the change and its next write tries again.
    void pageNotWritten(QString strSlideID, QString strMessage);

private:
    // Edits the page and says whether it changed it; an edit that changes nothing writes nothing.
    using Edit = std::function<bool(QDomDocument& doc, QDomElement& root)>;
    void editPage(const QString& slideId, const Edit& edit);
    // The page in memory while its file is as it left it, else read from the file; null (and
    // logged) when the page has no file to edit.
    KtSlidePage* openPage(const QString& slideId);
    KtSlidePage* keep(std::unique_ptr<KtSlidePage> page);
    void pageChanged(KtSlidePage& page);
    void write(KtSlidePage& page);
    // Puts the record's element into the root with place; nothing when it has no stored kind.
    template <typename Place>
    void storeRecord(const QString& slideId, const QString& record, Place place);
    void buildContentList(QDomDocument& doc, QDomElement& root, const QStringList& contents) const;

    static QDomElement createTextElement(QDomDocument& doc, const QString& name, const QString& text);
    static QString getFigureTagName(int figureType);
    static QString getElementID(const QString& record);
    // The element of a record, not yet inserted; null when the record has no stored kind.
    static QDomElement jsonToElement(QDomDocument& doc, const QString& record);
    static QDomElement findElementByID(const QString& id, const QDomElement& root);
    static void deleteElementByID(const QString& id, QDomElement& root);

    const QString m_folder;
    WriteMode m_writeMode = WriteMode::EachRequest;
    bool m_writeQueued = false;
    std::vector<std::unique_ptr<KtSlidePage>> m_pages;   // the page used last first
};
