#pragma once
// Reads one relation file into a map from relation id to target path, on the caller's thread.

#include "platform/Result.h"

#include <QMap>
#include <QObject>

class KtReadSlideRelationFile : public QObject
{
    Q_OBJECT

public:
    explicit KtReadSlideRelationFile(QObject* parent = nullptr);

    // The map of the last read; a later entry with the same id replaces the earlier one.
    QMap<QString, QString> getRelations() const { return m_mapRelations; }

public slots:
    // strFileName is the full path of a relation file. The map is emptied first, so a missing or
    // broken file (the failure) leaves it empty.
    Status onReadRelation(QString strFileName);

private:
    QMap<QString, QString> m_mapRelations;
};
