/*
 * Turns clicks and typed text into page loads in a borrowed web view, and replaces a page that
 * fails to arrive with an explanation. Each load goes through load(), which first attaches to the
 * page's network manager and notes the requested address; replyFinished() later compares every
 * finished reply with that address. The engine number is at once the index of the button, of the
 * base address and of the table row, so the three lists must keep the same order.
 */
#include "BrowserSearchBar.h"

#include "BrowserEngines.h"
#include "BrowserLog.h"
#include "CommonUtils.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QToolButton>
#include <QWebPage>
#include <QWebView>

#include <utility>

BrowserSearchBar::BrowserSearchBar(const Widgets& widgets, const QStringList& bases, bool chineseShown)
    : m_widgets(widgets)
    , m_bases(bases)
    // Return before any engine click searches a service the teacher can see.
    , m_selectedEngine(chineseShown ? BrowserEngines::ChineseEncyclopedia : BrowserEngines::Encyclopedia)
{
    // The button is hidden but stays in the list, so the indexes of the other buttons still equal
    // their engine numbers.
    if (!chineseShown && !m_widgets.engineButtons.isEmpty())
        m_widgets.engineButtons.first()->hide();
}

BrowserSearchBar::~BrowserSearchBar()
{
    // The view outlives the bar: its network must not call into it any more.
    QObject::disconnect(m_watch);
}

QToolButton* BrowserSearchBar::createToolButton(QWidget* parent, const QSize& iconSize, const QString& iconPath,
                                                bool selectable, const Vorin::Common::ScreenRule& rule)
{
    auto* button = new QToolButton(parent);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(rule.single(iconSize.width()), rule.single(iconSize.height())));
    button->setIcon(QIcon(iconPath));
    button->setStyleSheet(QLatin1String(selectable ? kNormalButtonStyle : kPlainButtonStyle));
    return button;
}

QString BrowserSearchBar::startPageHtml(const QString& picture)
{
    return QStringLiteral("<html><body align=center><img src='%1' /></body></html>").arg(picture);
}

QString BrowserSearchBar::failurePageHtml(const QUrl& address, const QString& reason)
{
    // Both arguments are filled in by one arg() call, so percent escapes in the address are not
    // taken for place markers. Escaping comes last and covers the whole sentence, address and
    // reason included.
    const QString sentence =
        QCoreApplication::translate("BrowserSearchBar",
                                    "The page '%1' could not be opened: %2. The browser needs a network connection: "
                                    "check it, then press the button again.")
            .arg(address.toDisplayString(), reason);
    return QStringLiteral("<html><body style='font-family: sans-serif; font-size: 16pt; margin: 40px;'><p>%1</p>"
                          "</body></html>")
        .arg(sentence.toHtmlEscaped());
}

void BrowserSearchBar::load(int engine, const QString& text)
{
    const QUrl address = BrowserEngines::address(engine, m_bases.value(engine), text);
    qCDebug(lcBrowser) << "Loading" << address;
    // Before the load, so that its reply is heard. The manager is looked up each time because the
    // page may have been given another one since.
    watchNetwork();
    m_requested = address;
    m_widgets.progressBar->setValue(0);
    m_widgets.webView->load(address);
}

void BrowserSearchBar::watchNetwork()
{
    QNetworkAccessManager* network = m_widgets.webView->page()->networkAccessManager();
    // The watched pointer clears itself when its manager is destroyed, so a new manager at the
    // same memory address is still connected.
    if (network == m_watched)
        return;
    QObject::disconnect(m_watch);
    m_watched = network;
    m_watch = QObject::connect(network, &QNetworkAccessManager::finished, m_widgets.webView,
                               [this](QNetworkReply* reply) { replyFinished(reply); });
}

void BrowserSearchBar::replyFinished(QNetworkReply* reply)
{
    // A page of the engine that did not come, not a part of it nor a load the teacher left.
    if (!reply || m_requested.isEmpty() || !reply->url().matches(m_requested, QUrl::StripTrailingSlash))
        return;
    // A cancelled reply belongs to a load that was broken off, for instance by a newer one, and
    // must not put an error page over it.
    if (reply->error() == QNetworkReply::NoError || reply->error() == QNetworkReply::OperationCanceledError)
        return;
    QString reason = reply->errorString();
    // The sentence goes on after it.
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    qCInfo(lcBrowser).noquote() << "The page" << m_requested.toDisplayString() << "could not be opened:" << reason;
    // Taking the address out ends the wait for it: further replies find it empty and return early,
    // so one load shows at most one failure page.
    const QUrl failed = std::exchange(m_requested, QUrl());
    m_widgets.progressBar->hide();
    m_widgets.webView->setHtml(failurePageHtml(failed, reason));
}

void BrowserSearchBar::loadEngine(int engine)
{
    load(engine, m_widgets.searchEdit->text());
}

void BrowserSearchBar::selectEngineOf(QToolButton* button)
{
    if (m_widgets.progressBar->isHidden())
        m_widgets.progressBar->show();
    const int index = m_widgets.engineButtons.indexOf(button);
    if (index < 0)
        return;
    // Every button is restyled, which also clears the earlier highlight: index 2 gives normal,
    // normal, selected, normal.
    for (int i = 0; i < m_widgets.engineButtons.size(); ++i)
        m_widgets.engineButtons[i]->setStyleSheet(QLatin1String(i == index ? kSelectedButtonStyle : kNormalButtonStyle));
    m_selectedEngine = index;
    m_highlightedEngine = index;
}

void BrowserSearchBar::search()
{
    if (m_widgets.progressBar->isHidden())
        m_widgets.progressBar->show();
    Vorin::Common::CommonUtils::closeTabTip();
    const QString text = m_widgets.searchEdit->text();
    // With an empty box the page stays as it is; unlike an engine click, this step does not open a
    // start page.
    if (!text.isEmpty())
        load(m_selectedEngine, text);
}

void BrowserSearchBar::toggleKeyboard()
{
    m_widgets.searchEdit->setFocus(Qt::OtherFocusReason);
    Vorin::Common::CommonUtils::showTabTip();
}

QString BrowserSearchBar::selectedHtml() const
{
    return m_widgets.webView->selectedHtml();
}
