#pragma once
// The board writer: keeps Board.xml (page list, page groups, page notes) current while the user
// works. Lives on the file service's board writer thread and is reached only through the file
// service's signals; each slot loads the whole file, edits it and writes it back. A file that is
// missing or does not parse is left alone. Holds nothing but the file's path.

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
    void onCreateFile(QString strID, QString strGroupID, QString strGroupName);
    void onAddPage(QString strSlideIDs, QString strGroup, int nIndex, QString strNewID);
    void onFirstAddGroup(QString strGroupID, QString strGroupName, QString strGroupID2, QString strGroupName2);
    void onCancelGrouped(QString strGroupID);
    void onAddGroup(QString strGroupID, QString strGroupName, int nIndex);
    void onAddGroup(QString strSlideIDs, int nIndex, QString strGroupID, QString strGroupName, QString strSlideID);
    void onDeletePage(QString strSlideIDs, QString strGroupID, QString strSlideID);
    void onDeleteMultiplePages(QString strSlideIDs, QString strGroupID, QString strDelSlideIDs);
    void onDeleteGroup(QString strSlideIDs, QString strDeleteGroupID);
    void onDeleteGroup(QString strSlideIDs, QString strDeleteGroupID, QString strDestGroupID, bool bInsertTop);
    void onDeleteMultipleGroups(QString strSlideIDs, QString strDelGroupIDs);
    void onChangePageSequence(QString strSlideIDs, QString strSourceGroupID, QString strSlideID, int nIndex,
                              QString strGroupID);
    void onChangeGroupSequence(QString strSlideIDs, QString strGroupID, int nIndex);
    void onChangeGroupName(QString strGroupID, QString strGroupName);
    void onChangePageNote(QString strGroupID, QString strSlideID, QString strNote);

private:
    using GroupEdit = std::function<void(QDomDocument&, QDomElement& groups)>;
    // Load, update the slide list when slideIds is given, run groupEdit on "Groups", save.
    void editFile(const QString* slideIds, const GroupEdit& groupEdit);
    void save(const QDomDocument& doc) const;

    const QString m_strFileName;
};
