#pragma once
// The relation writer: keeps, for each page, the list of resource files its elements and its
// background use ("<slide id>.rels" in the "Slides" folder: "Relation" elements with "id" and
// "target"). Lives on the file service's relation writer thread; each slot loads the whole file,
// edits it and writes it back once. A missing file is never created by an edit.

#include <QDomElement>
#include <QObject>
#include <QSizeF>
#include <QStringList>

class KtSaveSlideRelationFile : public QObject
{
    Q_OBJECT

public:
    explicit KtSaveSlideRelationFile(QString folder, QObject* parent = nullptr);

public slots:
    // The size is not used; the same signal creates the page's slide file.
    void onCreateFile(QString strFileName, QSizeF pageSz = QSizeF());
    // Adding an id replaces its earlier entry and puts it last.
    void onAddRelation(QString strFileName, QString strPath, QString strID);
    // lsPaths[i] goes with lsIDs[i]; lists of different length change nothing.
    void onAddMultipleRelation(QString strFileName, QStringList lsPaths, QStringList lsIDs);
    void onDeleteRelation(QString strFileName, QString strID);
    void onDeleteMultipleRelation(QString strFileName, QStringList lsIDs);

private:
    // Loads the page's file, runs edit on its root and saves; nothing when there is no file.
    template <typename Edit>
    void editFile(const QString& slideId, Edit edit);

    const QString m_folder;
};
