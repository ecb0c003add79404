#pragma once
// Ids the engine gives out. Element and slide ids are uuids without braces; resource ids are
// "<uuid>.<suffix>", because the document package stores a resource under its id and readers find
// the file by it.

#include <QString>

QString newUuidText();
// "<uuid>.<suffix of path>", or the bare uuid when path has no suffix.
QString newResourceId(const QString& path);
