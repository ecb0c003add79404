#pragma once
// The browser window: a frameless, stay-on-top window with the framework's title bar ("Web
// Browser"), a search bar of four engines, a search box with its search, keyboard and capture
// buttons, a thin progress bar and the web view. The capture freezes the window's part of its
// screen and lets the teacher select a part of it; "Add to Current Page" and "Add to New Page"
// hand that part to the board. The search bar's steps are BrowserSearchBar's, shared with the
// board program's browser; the window adds the tool link and the capture.

#include "BrowserSearchBar.h"
#include "KtWidgetBase.h"
#include "MenuClickedType.h"
#include "ToolCommands.h"

#include <QByteArray>
#include <QList>
#include <QPixmap>

#include <memory>

class KtLineEdit;
class KtScreenCapture;
class KtTcpSocket;
class QProgressBar;
class QToolButton;
class QWebView;
class ToolPacketHandler;

class KtBrowser : public KtWidgetBase, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtBrowser(QWidget* parent = nullptr);
    ~KtBrowser() override;

    // Centres the window on the screen that holds the pointer.
    void centerOnCursorScreen();

    const BrowserSearchBar& searchBar() const { return *m_searchBar; }
    KtLineEdit* searchEdit() const { return m_searchEdit; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QWebView* webView() const { return m_webView; }
    const QList<QToolButton*>& engineButtons() const { return m_engineButtons; }
    QToolButton* searchButton() const { return m_searchButton; }
    QToolButton* keyboardButton() const { return m_keyboardButton; }
    QToolButton* cutButton() const { return m_cutButton; }
    QWidget* toolbar() const { return m_toolbar; }
    KtScreenCapture* screenCapture() const { return m_screenCapture; }

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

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
    void on_captureFinishPixmap_slot(QPixmap finishPixmap, MenuClickedType clickedType);
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initUI();

    std::unique_ptr<BrowserSearchBar> m_searchBar;
    KtLineEdit* m_searchEdit = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QWebView* m_webView = nullptr;
    QList<QToolButton*> m_engineButtons;
    QToolButton* m_searchButton = nullptr;
    QToolButton* m_keyboardButton = nullptr;
    QToolButton* m_addTextButton = nullptr;
    QToolButton* m_cutButton = nullptr;
    QWidget* m_toolbar = nullptr;
    KtScreenCapture* m_screenCapture = nullptr;
    KtTcpSocket* m_socket = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
};
