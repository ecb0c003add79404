#include "TSWebView.h"

#include "TSCommonLog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

bool digitsOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The tool's page: what it does not load itself goes to the desktop's browser.
class ToolPage : public QWebPage
{
public:
    explicit ToolPage(TSWebView& view)
        : QWebPage(&view)
        , m_view(view)
    {
    }

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override
    {
        const QUrl url = request.url();
        if (m_view.isToolPage(url))
            return QWebPage::acceptNavigationRequest(frame, request, type);
        qCInfo(lcTSCommon) << "Not a page of the tool; opened outside the tool:" << url;
        if (type == NavigationTypeLinkClicked)
            QDesktopServices::openUrl(url);
        return false;
    }

private:
    TSWebView& m_view;
};

} // namespace

TSWebView::TSWebView(const QString& language, const QString& toolFolder, QWidget* parent)
    : QWebView(parent)
    , m_language(language)
    , m_toolFolder(toolFolder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(toolFolder).absoluteFilePath()))
{
    setPage(new ToolPage(*this));
    initView();
    setAcceptDrops(false);
    setContentsMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TSWebView::~TSWebView() = default;

bool TSWebView::isToolPage(const QUrl& url) const
{
    if (m_toolFolder.isEmpty() || !url.isLocalFile())
        return false;
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    return path.startsWith(m_toolFolder + QLatin1Char('/'));
}

void TSWebView::initView()
{
    QWebSettings* webSettings = settings();
    for (const QWebSettings::WebAttribute attribute :
         {QWebSettings::JavaEnabled, QWebSettings::PluginsEnabled, QWebSettings::LocalStorageEnabled,
          QWebSettings::OfflineWebApplicationCacheEnabled, QWebSettings::OfflineStorageDatabaseEnabled,
          QWebSettings::JavascriptCanAccessClipboard, QWebSettings::DnsPrefetchEnabled})
        webSettings->setAttribute(attribute, true);
    connect(&m_bridge, &TSWebKitObject::onInsetGrapSignal, this, &TSWebView::onInsetGrapSignal);
    connect(this, &QWebView::loadFinished, this, &TSWebView::onLoadedFinished);
}

void TSWebView::onLoadedFinished(bool)
{
    QWebFrame* frame = page()->mainFrame();
    // A page from anywhere else (a tool window's own page may load one) gets no bridge and no call.
    if (isToolPage(frame->url())) {
        frame->addToJavaScriptWindowObject(QStringLiteral("TSWebKitObject"), &m_bridge, QWebFrame::QtOwnership);
        if (digitsOnly(m_language))
            frame->evaluateJavaScript(QStringLiteral("setLanguage(%0)").arg(m_language));
        else
            qCWarning(lcTSCommon) << "The language id" << m_language << "is no number; the page is not told it.";
    }
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
}
