#pragma once
// The slide writer: keeps the slide files of the "Slides" folder current. Each page has one file,
// named by its slide id, holding the background in "Data" and one XML element per element record
// (the engine's flat JSON record; its "type" picks the tag, its keys become attributes). Lives on
// the file service's slide writer thread; each slot loads the whole file, edits it and writes it
// back. A file that is missing or does not parse is left alone.

#include <QDomDocument>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class KtSaveSlideFile : public QObject
{
    Q_OBJECT

public:
    explicit KtSaveSlideFile(QString folder, QObject* parent = nullptr);

public slots:
    void onCreateFile(QString strFileName, QSizeF pageSz);
    void onChangeBackgroundType(QString strSlideID, QString strType, QString strValue);
    // Appends the record's element; an element with the same id stays beside it.
    void onAddElement(QString strSlideID, QString strContent);
    // Each record replaces the element of its id, moving it to the end. A record that cannot be
    // stored is skipped and the element already stored under its id stays.
    void onAddMultipleElement(QString strSlideID, QStringList lsEleContents);
    // Replaces the element of strEleID in place, or appends the record when there is none.
    void onChangeElement(QString strSlideID, QString strEleID, QString strContent);
    void onDeleteElement(QString strSlideID, QString strEleID);
    void onDeleteMultipleElements(QString strSlideID, QStringList lsEleIDs);
    // lsEleContents is a content list: records, with "<" into the record added last and ">" back.
    void onAddGroupElement(QString strSlideID, QStringList lsDeleteIDs, QStringList lsEleContents);
    void onAddUnGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents);
    void onChangeGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents);
    void onChangeBackgroundRect(QString strSlideID, QRectF backgroundRect);

private:
    struct LoadedFile
    {
        QString path;
        QDomDocument doc;
        QDomElement root;
    };
    // The page's file, or a null root (logged) when it has none to edit.
    LoadedFile load(const QString& slideId) const;
    void save(const LoadedFile& file) const;
    // Loads the page, makes the record's element and lets place put it into the root; writes
    // nothing when the page has no file or the record no stored kind.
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
};
