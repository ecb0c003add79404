#pragma once
// The relation writer: keeps, for each page, the list of resource files its elements and its
// background use ("<slide id>.rels" in the "Slides" folder: "Relation" elements with "id" and
// "target"). Lives on the file service's relation writer thread; each slot loads the whole file,
// edits it and writes it back once. A missing file is never created by an edit.

#include "document/KtFileRequests.h"
#include "document/KtXmlUtils.h"

#include <QDomElement>
#include <QObject>
#include <QSizeF>
#include <QStringList>

class KtSaveSlideRelationFile : public QObject
{
    Q_OBJECT

public:
    explicit KtSaveSlideRelationFile(QString folder, QObject* parent = nullptr);
    // How its writes reach the disk (KtXmlUtils::Sync); synced unless set.
    void setSync(KtXmlUtils::Sync sync) { m_sync = sync; }

public slots:
    // The size is not used; the same signal creates the page's slide file.
    void onCreateFile(QString strFileName, QSizeF pageSz = QSizeF());
    // The relation requests of the file service (KtFileRequests.h).
    KT_RELATION_FILE_REQUESTS(KT_FILE_REQUEST_SLOT)
    void onDeleteRelation(QString strFileName, QString strID);

private:
    // Loads the page's file, runs edit on its root and saves; nothing when there is no file.
    template <typename Edit>
    void editFile(const QString& slideId, Edit edit);

    const QString m_folder;
    KtXmlUtils::Sync m_sync = KtXmlUtils::Sync::Synced;
};
