#include "BrowserSearchBar.h"

#include "BrowserEngines.h"
#include "BrowserLog.h"
#include "CommonUtils.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QWebView>

BrowserSearchBar::BrowserSearchBar(const Widgets& widgets, const QStringList& bases, bool chineseShown)
    : m_widgets(widgets)
    , m_bases(bases)
    // Return before any engine click searches a service the teacher can see.
    , m_selectedEngine(chineseShown ? BrowserEngines::ChineseEncyclopedia : BrowserEngines::Encyclopedia)
{
    if (!chineseShown && !m_widgets.engineButtons.isEmpty())
        m_widgets.engineButtons.first()->hide();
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

void BrowserSearchBar::load(int engine, const QString& text)
{
    const QUrl address = BrowserEngines::address(engine, m_bases.value(engine), text);
    qCDebug(lcBrowser) << "Loading" << address;
    m_widgets.progressBar->setValue(0);
    m_widgets.webView->load(address);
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
