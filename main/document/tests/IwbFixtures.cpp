/*
 * Wraps page markup into a complete IWB document, writes it to disk and runs the reader over it,
 * so that a test can look at the resulting records as JSON objects. Parsing happens once, during
 * construction.
 */
#include "IwbFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace Fixtures {

QByteArray iwbDocument(const QString& body)
{
    // The default namespace and the iwb prefix name the same URI, so body may use either form. It
    // is inserted unescaped and must be well-formed XML.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<iwb xmlns=\"http://www.imsglobal.org/xsd/iwb_v1p0\" "
                          "xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "xmlns:iwb=\"http://www.imsglobal.org/xsd/iwb_v1p0\">%1</iwb>")
        .arg(body)
        .toUtf8();
}

QByteArray iwbPages(const QStringList& pages, const QString& svgAttributes, const QString& outside)
{
    QString set;
    // Ids count from 1: the first of two pages becomes "p1", the second "p2".
    for (int i = 0; i < pages.size(); ++i)
        set += QStringLiteral("<svg:page id=\"p%1\">%2</svg:page>").arg(i + 1).arg(pages[i]);
    return iwbDocument(outside + QStringLiteral("<svg:svg %1><svg:pageset>%2</svg:pageset></svg:svg>")
                                     .arg(svgAttributes, set));
}

// The reader gets the path before the file exists, so the file must be written and closed, and the
// context set, before parse runs. A failed write ends the program through qFatal.
IwbRead::IwbRead(const QString& folder, const QByteArray& content, std::function<KtIwbVideoFacts(const QString&)> probe)
    : reader(folder, folder + QStringLiteral("/content.xml"))
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/content.xml"));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("content file not written");
    file.close();
    KtIwbReadContext context;
    context.screen = QRect(0, 0, 1024, 768);
    context.defaultFont = QFont(QStringLiteral("Arial"), 12);
    context.textColour = Qt::black;
    context.videoProbe = std::move(probe);
    reader.setContext(context);
    parsed = reader.parse();
}

QList<QJsonObject> IwbRead::page(int index) const
{
    QList<QJsonObject> records;
    const QStringList ids = reader.getPageIds();
    // An index past the last page gives an empty list; a negative one is not allowed.
    if (index >= ids.size())
        return records;
    for (const QString& record : reader.getPageRecords().value(ids[index]))
        records << QJsonDocument::fromJson(record.toUtf8()).object();
    return records;
}

} // namespace Fixtures
