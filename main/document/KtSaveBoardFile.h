#pragma once
// The board writer: keeps Board.xml (page list, page groups, page notes) current while the user
// works. Lives on the file service's board writer thread and is reached only through the file
// service's signals; each slot loads the whole file, edits it and writes it back. A file that is
// missing or does not parse is left alone. Holds nothing but the file's path.

#include "document/KtFileRequests.h"

#include <QDomDocument>
#include <QObject>

#include <functional>

class KtSaveBoardFile : public QObject
{
    Q_OBJECT

public:
    explicit KtSaveBoardFile(QString strFileName, QObject* parent = nullptr);

    QString fileName() const { return m_strFileName; }

public slots:
    // The board requests of the file service (KtFileRequests.h).
    KT_BOARD_FILE_REQUESTS(KT_FILE_REQUEST_SLOT)

private:
    using GroupEdit = std::function<void(QDomDocument&, QDomElement& groups)>;
    // Load, update the slide list when slideIds is given, run groupEdit on "Groups", save.
    void editFile(const QString* slideIds, const GroupEdit& groupEdit);
    void save(const QDomDocument& doc) const;

    const QString m_strFileName;
};
