#include "TSWebView.h"

#include "TSCommonLog.h"
#include "TSWebKitObject.h"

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

struct TSWebView::Private
{
    Private(const QString& id, const QString& folder) : language(id), toolFolder(folder) {}

    TSWebKitObject bridge;  // put into every page of the tool's folder; lives and dies with the view
    QString language;       // a Windows language id, "1033"
    QString toolFolder;     // absolute, cleaned
};

TSWebView::TSWebView(const QString& language, const QString& toolFolder, QWidget* parent)
    : QWebView(parent)
    , d(std::make_unique<Private>(
          language, toolFolder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(toolFolder).absoluteFilePath())))
{
    setPage(new ToolPage(*this));
    initView();
    setAcceptDrops(false);
    setContentsMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TSWebView::~TSWebView()
{
    // The page goes after this part of the view and may end a load as it goes: no call back here.
    disconnect(this, &QWebView::loadFinished, this, &TSWebView::onLoadedFinished);
}

bool TSWebView::isToolPage(const QUrl& url) const
{
    if (d->toolFolder.isEmpty() || !url.isLocalFile())
        return false;
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    return path.startsWith(d->toolFolder + QLatin1Char('/'));
}

void TSWebView::useFreshPage()
{
    setPage(new ToolPage(*this));
}

void TSWebView::initView()
{
    QWebSettings* webSettings = settings();
    for (const QWebSettings::WebAttribute attribute :
         {QWebSettings::JavaEnabled, QWebSettings::PluginsEnabled, QWebSettings::LocalStorageEnabled,
          QWebSettings::OfflineWebApplicationCacheEnabled, QWebSettings::OfflineStorageDatabaseEnabled,
          QWebSettings::JavascriptCanAccessClipboard, QWebSettings::DnsPrefetchEnabled})
        webSettings->setAttribute(attribute, true);
    connect(&d->bridge, &TSWebKitObject::onInsetGrapSignal, this, &TSWebView::onInsetGrapSignal);
    connect(this, &QWebView::loadFinished, this, &TSWebView::onLoadedFinished);
}

void TSWebView::onLoadedFinished(bool)
{
    QWebFrame* frame = page()->mainFrame();
    // A page from anywhere else (a tool window's own page may load one) gets no bridge and no call.
    if (isToolPage(frame->url())) {
        frame->addToJavaScriptWindowObject(QStringLiteral("TSWebKitObject"), &d->bridge, QWebFrame::QtOwnership);
        if (digitsOnly(d->language))
            frame->evaluateJavaScript(QStringLiteral("setLanguage(%0)").arg(d->language));
        else
            qCWarning(lcTSCommon) << "The language id" << d->language << "is no number; the page is not told it.";
    }
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
}
