#pragma once
// What the browser's search bar does, in the tool program's browser and the board program's: the
// engine buttons with their highlight and the engine that the search box uses, the engine and
// search steps that load an address into the web view and show the progress bar (and, when the
// address cannot be reached, a page that says so in place of the last one), the touch keyboard
// steps and the selected text for the board. The window makes the widgets and lays them
// out; the bar borrows them, and they outlive it. GUI thread.

#include "ScreenRule.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QToolButton;
class QWebView;
class QWidget;

class BrowserSearchBar
{
public:
    // The style sheets of the bar's parts.
    static constexpr char kSelectedButtonStyle[] =
        "QToolButton{background:rgb(142,144,147); border-radius:5px;padding:2px 2px;}";
    static constexpr char kNormalButtonStyle[] =
        "QToolButton{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,stop:0 #ffffff, stop:0.5 #c5d0d7, "
        "stop:1.0 #ffffff); border-radius:5px;padding:2px 2px;}";
    static constexpr char kPlainButtonStyle[] = "QToolButton {background-color: transparent; border: none}";
    static constexpr char kSearchEditStyle[] = "QLineEdit{background:rgb(255,255,255); border-radius:5px;padding:2px 4px;}";
    static constexpr char kToolbarStyle[] =
        "QWidget{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,stop:0 #000000, stop:0.01 #FFFFFF, "
        "stop:0.03 #F3F6F9, stop:1.0 #C5D0D7);}";

    struct Widgets
    {
        QList<QToolButton*> engineButtons;  // in engine order, 0 to 3
        QLineEdit* searchEdit = nullptr;
        QProgressBar* progressBar = nullptr;
        QWebView* webView = nullptr;
    };

    // `bases`: the four base addresses (BrowserEngines::baseAddresses). Without the Chinese-language
    // encyclopedia its button is hidden and the search box starts with the first engine shown.
    BrowserSearchBar(const Widgets& widgets, const QStringList& bases, bool chineseShown);
    ~BrowserSearchBar();
    BrowserSearchBar(const BrowserSearchBar&) = delete;
    BrowserSearchBar& operator=(const BrowserSearchBar&) = delete;

    // A child button of `parent` showing only its icon, at `iconSize` by the rule's single factor;
    // an engine button (selectable) in the normal style, any other transparent.
    static QToolButton* createToolButton(QWidget* parent, const QSize& iconSize, const QString& iconPath,
                                         bool selectable, const Vorin::Common::ScreenRule& rule);
    // The start page: the animation `picture` centred.
    static QString startPageHtml(const QString& picture);
    // The page shown when `address` could not be opened, for `reason`: a sentence in the
    // program's language.
    static QString failurePageHtml(const QUrl& address, const QString& reason);

    int selectedEngine() const { return m_selectedEngine; }
    // The engine whose button is highlighted; -1 until the first engine click.
    int highlightedEngine() const { return m_highlightedEngine; }
    QString baseAddress(int engine) const { return m_bases.value(engine); }

    // An engine button's own step: the search for the typed text, or the start page when there is
    // none.
    void loadEngine(int engine);
    // What every engine click does after: shows the progress bar, highlights the button and makes
    // its engine the search box's. A button that is none of the engines' changes nothing.
    void selectEngineOf(QToolButton* button);
    // The search button and Return: shows the progress bar, closes the touch keyboard and searches
    // the typed text, if any, with the selected engine.
    void search();
    // The keyboard button: the focus to the search box, then the touch keyboard toggled.
    void toggleKeyboard();
    // What the add-text step would hand to the board: the web view's selected HTML.
    QString selectedHtml() const;

private:
    void load(int engine, const QString& text);
    // Listens to the network of the view's page as it is now (a test gives it its own).
    void watchNetwork();
    void replyFinished(QNetworkReply* reply);

    Widgets m_widgets;
    QUrl m_requested;
    QPointer<QNetworkAccessManager> m_watched;
    QMetaObject::Connection m_watch;
    QStringList m_bases;
    int m_selectedEngine = 0;
    int m_highlightedEngine = -1;
};
