#pragma once
// The view of a web-page tool (chart, chemistry, function plot): a web view without context menu,
// drops or scroll bars that shows the tool's own pages and, after every load, puts the bridge
// "TSWebKitObject" into the page and tells it the user's language with setLanguage(<id>). Only pages
// inside the tool's folder are loaded in the view and bridged; a link to anything else opens in the
// desktop's browser. The bridge's graphs reach the window through onInsetGrapSignal.

#include <QString>
#include <QWebView>

#include <memory>

class TSWebView : public QWebView
{
    Q_OBJECT

public:
    // `language` is a Windows language id ("1033"); `toolFolder` the folder of the tool's pages
    // (WebToolConfig::folderPath).
    TSWebView(const QString& language, const QString& toolFolder, QWidget* parent = nullptr);
    ~TSWebView() override;

    // True for a local file inside the tool's folder.
    bool isToolPage(const QUrl& url) const;
    // Replaces the view's page by a new one of its own kind, with the web engine's default
    // settings (those the constructor turned on are the old page's and go with it); the rule of
    // what the view loads and bridges stays. The view owns the new page.
    void useFreshPage();

signals:
    void onInsetGrapSignal(const QString& name, const QString& svg);

private slots:
    void onLoadedFinished(bool ok);

private:
    void initView();

    struct Private;
    std::unique_ptr<Private> d;
};
