#pragma once
// The board's web browser: a frameless, stay-on-top dialog titled "Web Browser" with a close
// button, a search bar of four services, a search box with its search, keyboard and cut buttons, a
// thin progress bar and the web view. The cut freezes the window's part of the whole desktop under
// the board's capture overlay; "Add to Current Page" and "Add to New Page" save the selected part
// as a picture and, only once it is saved whole, put it on the page (the new page first). The
// search bar's steps and the services' addresses are the browser program's (BrowserSearchBar,
// BrowserEngines); the window adds its title row, the cut and the pictures on the board. Closing
// emits deleteWidget; the owner deletes the window.

#include "BrowserSearchBar.h"
#include "MenuClickedType.h"

#include "KtGuiWidget/KtWidgetBase.h"

#include <QList>
#include <QPixmap>

#include <memory>

class FileService;
class IApplication;
class KtLineEdit;
class KtScreenCapture;
class QProgressBar;
class QToolButton;
class QWebView;

class KtBrowser : public KtWidgetBase
{
    Q_OBJECT

public:
    // `app` may be null: a cut is then saved but put on no page. `files` keeps the cuts; the
    // application's file service when null.
    explicit KtBrowser(IApplication* app, QWidget* parent = nullptr, FileService* files = nullptr);
    ~KtBrowser() override;

    // Centres the window in the primary screen's available area (its origin not added).
    void moveToCenter();

    const BrowserSearchBar& searchBar() const { return *m_searchBar; }
    KtLineEdit* searchEdit() const { return m_searchEdit; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QWebView* webView() const { return m_webView; }
    const QList<QToolButton*>& siteButtons() const { return m_siteButtons; }
    QToolButton* searchButton() const { return m_searchButton; }
    QToolButton* keyboardButton() const { return m_keyboardButton; }
    QToolButton* cutButton() const { return m_cutButton; }
    QToolButton* closeButton() const { return m_closeButton; }
    KtScreenCapture* screenCapture() const { return m_screenCapture.get(); }

signals:
    void deleteWidget();
    void addHtmlTextToBoard(const QString& html);
    void addPixmapToCurrentPage(const QPixmap& picture);
    void addPixmapToNewPage(const QPixmap& picture);
    void savePixmapToFile(const QPixmap& picture);

public slots:
    void onChangeSelectState();
    void onChineseEncyclopediaButtonClicked();
    void onEncyclopediaButtonClicked();
    void onImageSearchButtonClicked();
    void onWebSearchButtonClicked();
    void onSearchButtonClicked();
    void onKeyboardButtonClicked();
    void onAddTextToBoardButtonClicked();
    void onCutButtonClicked();
    // Kind 0 puts the picture on the current page, kind 1 on a new white page after it; the other
    // kinds do nothing here.
    void on_captureFinishPixmap_slot(QPixmap finishPixmap, MenuClickedType clickedType);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initUi();
    QToolButton* createToolButton(const QSize& iconSize, const QString& iconPath, bool selectable);

    IApplication* m_app = nullptr;
    FileService* m_files = nullptr;
    std::unique_ptr<BrowserSearchBar> m_searchBar;
    KtLineEdit* m_searchEdit = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QWebView* m_webView = nullptr;
    QList<QToolButton*> m_siteButtons;
    QToolButton* m_searchButton = nullptr;
    QToolButton* m_keyboardButton = nullptr;
    QToolButton* m_addTextButton = nullptr;
    QToolButton* m_cutButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    // Without a parent, so that it lies over the desktop rather than inside the window.
    std::unique_ptr<KtScreenCapture> m_screenCapture;
};
