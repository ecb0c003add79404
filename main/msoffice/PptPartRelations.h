#pragma once
// The relationships of one part of an unpacked presentation package, read from the part's
// relationship part ("_rels/<name>.rels" beside it) once, through the XML checks every package
// part goes through. A target is resolved as the package format says: against the part's own
// folder, or from the package's top for one that starts with "/"; a target outside the package
// folder, or marked "External", names no file. Plain value; any thread.

#include "platform/Result.h"

#include <QMap>
#include <QString>
#include <QStringList>

class PptPartRelations
{
public:
    struct Target
    {
        bool known = false;     // the part has a relationship of that id
        bool external = false;  // TargetMode="External": a link to outside the package
        QString path;           // the resolved, cleaned path (for the log); empty when not known
        QString address;        // an external one's target as written (a web address)
        bool usable = false;    // a file inside the package folder
    };

    // partFile: the part's file inside packageFolder ("<folder>/ppt/slides/slide2.xml"). Fails
    // when its relationship part cannot be opened; one that is refused or does not parse gives a
    // part without relationships (and a log line).
    static Result<PptPartRelations> read(const QString& packageFolder, const QString& partFile);

    // The relationship whose Id is exactly id, compared as text.
    Target target(const QString& id) const;
    // The ids of the relationships whose type ends with typeEnding ("/slideLayout"), in order.
    QStringList idsOfType(const QString& typeEnding) const;

private:
    struct Relation
    {
        QString target;
        QString type;
        bool external = false;
    };

    QString m_packageFolder;  // absolute, cleaned
    QString m_partFolder;
    QMap<QString, Relation> m_relations;
    QStringList m_order;  // the ids as the part lists them
};
