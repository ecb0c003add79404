#pragma once
// The board reader: reads a Board.xml in one synchronous call on the caller's thread and leaves
// its contents in the public members below, which the caller copies. Opening and recovering a
// document read with groups; saving the package and the recovery prompt read without.

#include "platform/Result.h"

#include <QDomElement>
#include <QMap>
#include <QObject>
#include <QStringList>

class KtReadBoardFile : public QObject
{
    Q_OBJECT

public:
    explicit KtReadBoardFile(QObject* parent = nullptr);

    int m_nSlideCount = 0;                        // 0 when the text is not a decimal number
    QStringList m_lsSlideIDs;                     // "Slides" split at ";", empty factory kept
    QStringList m_lsGroupIDs;                     // in file order; only added to
    QMap<QString, QString> m_mapGroupName;        // group id -> name
    QMap<QString, QStringList> m_mapGroupSlides;  // group id -> slide ids in order
    QMap<QString, QString> m_mapSlideNote;        // slide id -> note; only added to

public slots:
    // Fails, with the members but m_lsSlideIDs untouched, when the file is missing or broken.
    Status onReadFileCount(QString strFileName, bool bReadGroup = false);

private:
    void readGroups(const QDomElement& groups);
};
