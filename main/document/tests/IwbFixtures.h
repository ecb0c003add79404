#pragma once
// IWB content files written by the tests, and the reader's records read back as JSON.

#include "document/KtReadIWBFile.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Fixtures {

// A content file: the document element with the IWB namespace around body.
QByteArray iwbDocument(const QString& body);
// body inside one svg element with a page set of the given pages (each the children of one page).
QByteArray iwbPages(const QStringList& pages, const QString& svgAttributes = QString(),
                    const QString& outside = QString());

// A reader over folder/content.xml with a screen of 1024 x 768, Arial 12 and black text, and
// the probe given (none by default).
struct IwbRead
{
    explicit IwbRead(const QString& folder, const QByteArray& content,
                     std::function<KtIwbVideoFacts(const QString&)> probe = {});
    KtReadIWBFile reader;
    Status parsed = Status::fail(QString());
    // The records of the page at that position, parsed.
    QList<QJsonObject> page(int index) const;
};

} // namespace Fixtures
