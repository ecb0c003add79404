#pragma once
// The file an element shows or plays: element property 19 is its path, property 20 its resource
// id "<uuid>.<suffix>", which is new for every file the element is given.

#include <QString>
#include <QVariant>

struct FileResource
{
    QString path;
    QString id;

    void setFile(const QString& filePath);
    // The value of key when it is 19 or 20; an invalid QVariant for any other key.
    QVariant property(int key) const;
};
