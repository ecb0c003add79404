#include "KtWebkitsTool.h"

#include "platform/Folders.h"
#include "platform/XmlNesting.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWebTools, "kt.common.webtools", QtInfoMsg)

namespace {

constexpr qint64 kMaxConfigBytes = 1024 * 1024;

struct Folders
{
    const char* folder;    // %0 the program folder
    const char* relative;  // %1 the start page
};

// The folder names are the installation's own, "funtion" and the blank of "Match 2" included.
constexpr Folders kFolders[] = {
    {"%0/Data/Chemistry", "Chemistry/%1"},
    {"%0/Data/Chart", "Chart/%1"},
    {"%0/Data/funtion", "funtion/%1"},
    {"%0/Data/Resource/Application/Categorize", "Categorize/%1"},
    {"%0/Data/Resource/Application/Mapping", "Mapping/%1"},
    {"%0/Data/Resource/Application/Match 2", "Match 2/%1"},
};

} // namespace

KtWebkitsTool* KtWebkitsTool::instance()
{
    static KtWebkitsTool* s_instance = new KtWebkitsTool;
    return s_instance;
}

QString KtWebkitsTool::toolFolder(unsigned webToolType)
{
    if (webToolType >= std::size(kFolders))
        return QString();
    return QString::fromLatin1(kFolders[webToolType].folder).arg(Platform::installedDataFolder());
}

WebToolConfig KtWebkitsTool::readWidgetConfig(unsigned webToolType) const
{
    WebToolConfig config;
    const QString folder = toolFolder(webToolType);
    if (folder.isEmpty())
        return config;
    QFile file(folder + QLatin1String("/config.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return config;
    // A widget file is a few lines; one far larger is no widget file.
    const QByteArray bytes = file.read(kMaxConfigBytes + 1);
    file.close();
    if (bytes.size() > kMaxConfigBytes) {
        qCWarning(lcWebTools).noquote() << QStringLiteral("'%1' is larger than a widget file can be.").arg(file.fileName());
        return config;
    }
    // The parser recurses once per level and expands declared entities: both refused before it.
    const Status checked = Platform::checkXmlNesting(bytes, file.fileName());
    if (!checked) {
        qCWarning(lcWebTools).noquote() << checked.error();
        return config;
    }
    QDomDocument document;
    QString error;
    if (!document.setContent(bytes, false, &error)) {
        qCWarning(lcWebTools).noquote() << QStringLiteral("'%1' is no widget file: %2").arg(file.fileName(), error);
        return config;
    }
    const QDomElement widget = document.firstChildElement(QStringLiteral("widget"));
    const QString source = widget.firstChildElement(QStringLiteral("content")).attribute(QStringLiteral("src"));
    const QString page = folder + QLatin1Char('/') + source;
    // The start page must be a file: a missing "src" would name the folder itself.
    if (source.isEmpty() || !QFileInfo(page).isFile()) {
        qCWarning(lcWebTools).noquote() << QStringLiteral("'%1' names no start page that is a file ('%2').")
                                               .arg(file.fileName(), source);
        return config;
    }
    config.resizable = widget.attribute(QStringLiteral("ub:resizable")).toLower() == QLatin1String("true");
    config.pageHeight = widget.attribute(QStringLiteral("height")).toInt();
    config.pageWidth = widget.attribute(QStringLiteral("width")).toInt();
    config.pagePath = page;
    config.relativePagePath = QString::fromLatin1(kFolders[webToolType].relative).arg(source);
    config.folderPath = folder;
    config.source = source;
    return config;
}
