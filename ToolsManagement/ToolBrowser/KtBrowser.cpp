/*
 * Builds a browser window, a toolbar over a web view, and ties it to the board through a socket.
 * Engine and search clicks go on to m_searchBar, which works on widgets that the window creates. A
 * cut freezes the window's part of the screen, lets the user choose from it on an overlay and
 * sends the picture over m_socket. Packets come the other way, from the socket to m_packets, which
 * is given the window to act on. Construction and destruction both depend on their order, since
 * these helpers hold pointers or references to each other.
 */
#include "KtBrowser.h"

#include "BrowserEngines.h"
#include "BrowserLog.h"
#include "BrowserResources.h"
#include "KtLineEdit.h"
#include "KtScreenCapture.h"
#include "KtTcpSocket.h"
#include "ToolPacketHandler.h"
#include "ToolPictureHandOver.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "ToolStartup.h"

#include "platform/ScreenGrab.h"
#include "platform/SettingsFile.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QSettings>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebView>

namespace {

// The engines' base addresses, from the board's Advance.ini.
QStringList engineBases()
{
    // The folder and the file name are joined as they stand, so one of them has to bring the
    // separator. The addresses are read once, while the window is built; a later change to the
    // file shows only in a new window.
    const auto advance =
        Platform::openSettingsFile(ToolProcess::boardConfigFolder() + QLatin1String(ToolStartup::kAdvanceFile));
    return BrowserEngines::baseAddresses(*advance);
}

} // namespace

KtBrowser::KtBrowser(QWidget* parent)
    : KtWidgetBase(tr("Web Browser"), parent)
{
    initUI();
    // The size is fixed once, for the screen at start-up: 960 x 650 at the design size, 1920 x
    // 1300 on 3840 x 2160.
    setFixedSize(scaleByWidth(960), scaleByHeight(650));
    // Created without a parent, so the destructor has to delete it. The packet handler takes a
    // reference to it and therefore comes second.
    m_socket = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_socket);
    connect(m_socket, &KtTcpSocket::onReceivePacket_Signal, this, &KtBrowser::onReceivePacket_Slot);
    // Started last: the receiving slot uses m_packets without a check, so the handler and the
    // connection must be in place before the first packet can arrive.
    m_socket->start(QThread::InheritPriority);
}

KtBrowser::~KtBrowser()
{
    // While the window is whole: the view's page may report the end of a load as it goes.
    delete m_webView;
    // The handler refers to the socket, so it goes first.
    m_packets.reset();
    delete m_socket;
}

// Creates the widgets, then the layouts, and m_searchBar at the very end. The click slots use
// m_searchBar unchecked, which works because no click is delivered before this method has
// returned.
void KtBrowser::initUI()
{
    const Vorin::Common::ScreenRule rule = toolScreenRule();
    m_screenCapture = new KtScreenCapture(this);
    // Over the browser window alone, not the full screen that the capture gives itself.
    m_screenCapture->setWindowState(Qt::WindowActive);
    connect(m_screenCapture, &KtScreenCapture::signal_finishPixmap, this, &KtBrowser::on_captureFinishPixmap_slot);

    using Slot = void (KtBrowser::*)();
    // Same order as the engine numbers and as kEngineIcons: one index picks the picture and the
    // slot. A new engine needs an entry in each, at the same place.
    const Slot engineSlots[] = {&KtBrowser::onChineseEncyclopediaButtonClicked, &KtBrowser::onEncyclopediaButtonClicked,
                                &KtBrowser::onImageSearchButtonClicked, &KtBrowser::onWebSearchButtonClicked};
    for (int engine = 0; engine < BrowserEngines::kCount; ++engine) {
        QToolButton* button = BrowserSearchBar::createToolButton(
            this, QSize(24, 24), QLatin1String(BrowserResources::kEngineIcons[engine]), true, rule);
        // The engine's own step first, then the highlight.
        connect(button, &QToolButton::clicked, this, engineSlots[engine]);
        // Qt calls slots in the order of their connection, so swapping these two lines would swap
        // the steps.
        connect(button, &QToolButton::clicked, this, &KtBrowser::onChangeSelectState);
        m_engineButtons.append(button);
    }

    m_searchEdit = new KtLineEdit(this);
    m_searchEdit->setStyleSheet(QLatin1String(BrowserSearchBar::kSearchEditStyle));
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &KtBrowser::onSearchButtonClicked);
    m_searchButton = BrowserSearchBar::createToolButton(this, QSize(24, 24), QLatin1String(BrowserResources::kSearchSvg), false, rule);
    connect(m_searchButton, &QToolButton::clicked, this, &KtBrowser::onSearchButtonClicked);
    m_keyboardButton =
        BrowserSearchBar::createToolButton(this, QSize(24, 24), QLatin1String(BrowserResources::kKeyboardSvg), false, rule);
    connect(m_keyboardButton, &QToolButton::clicked, this, &KtBrowser::onKeyboardButtonClicked);
    m_addTextButton =
        BrowserSearchBar::createToolButton(this, QSize(24, 24), QLatin1String(BrowserResources::kAddTextPng), false, rule);
    connect(m_addTextButton, &QToolButton::clicked, this, &KtBrowser::onAddTextToBoardButtonClicked);
    m_cutButton = BrowserSearchBar::createToolButton(this, QSize(25, 28), QLatin1String(BrowserResources::kCutSvg), false, rule);
    connect(m_cutButton, &QToolButton::clicked, this, &KtBrowser::onCutButtonClicked);
    // The close icon ends the whole program, not just this window.
    connect(this, &KtWidgetBase::onClose_signals, this, [] { ToolProcess::quit(); });

    auto* rightGroup = new QHBoxLayout;
    rightGroup->setSpacing(scaleByWidth(2));
    rightGroup->addWidget(m_searchEdit);
    rightGroup->addWidget(m_searchButton);
    rightGroup->addWidget(m_keyboardButton);
    rightGroup->addWidget(m_addTextButton);
    rightGroup->addWidget(m_cutButton);
    // No packet carries text to the board.
    m_addTextButton->hide();
    auto* leftGroup = new QHBoxLayout;
    for (QToolButton* button : qAsConst(m_engineButtons))
        leftGroup->addWidget(button);
    auto* toolbarLayout = new QHBoxLayout;
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    toolbarLayout->addLayout(leftGroup);
    // The stretch takes up the free width and so keeps the engines at one end and the search group
    // at the other.
    toolbarLayout->addStretch();
    toolbarLayout->addLayout(rightGroup);
    m_toolbar = new QWidget(this);
    m_toolbar->setFixedHeight(scaleByHeight(32));
    m_toolbar->setStyleSheet(QLatin1String(BrowserSearchBar::kToolbarStyle));
    m_toolbar->setLayout(toolbarLayout);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setFixedHeight(scaleByHeight(3));
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();

    m_webView = new QWebView(this);
    // Any factor above 1 picks the large animation, so 1920 x 1200 with its 1.11 already does.
    m_webView->setHtml(BrowserSearchBar::startPageHtml(QLatin1String(
                           singleFactor() > 1 ? BrowserResources::kLargeStartAnimation : BrowserResources::kStartAnimation)),
                       QUrl());
    // The page reports its progress from 0 to 100, which is the bar's default range, so the value
    // needs no conversion.
    connect(m_webView, &QWebView::loadProgress, m_progressBar, &QProgressBar::setValue);

    auto* column = new QVBoxLayout(this);
    column->addSpacing(scaleByHeight(15));
    column->addItem(new QSpacerItem(scaleByWidth(20), scaleByHeight(5), QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addWidget(m_toolbar);
    column->addWidget(m_progressBar);
    column->addWidget(m_webView);

    const bool chineseSelected = ToolProcess::language() == QLatin1String(BrowserEngines::kChineseLanguage);
    // Comes last because it is handed the finished widgets as pointers; they remain children of
    // the window.
    m_searchBar = std::make_unique<BrowserSearchBar>(
        BrowserSearchBar::Widgets{m_engineButtons, m_searchEdit, m_progressBar, m_webView}, engineBases(), chineseSelected);
}

// Adds the screen's own origin, so it works on a second screen too: with a screen from x = 1920
// that is 1920 wide and a window of 960, x becomes 1920 + 960 - 480 = 2400.
void KtBrowser::centerOnCursorScreen()
{
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    move(screen.left() + screen.width() / 2 - width() / 2, screen.top() + screen.height() / 2 - height() / 2);
}

// Finds the button through sender(), so it works only as a slot of a button's signal; called
// directly, it would pass on null.
void KtBrowser::onChangeSelectState()
{
    m_searchBar->selectEngineOf(qobject_cast<QToolButton*>(sender()));
}

// Only loads the engine, as do the three slots after it; the highlight comes from
// onChangeSelectState(), connected to the same click.
void KtBrowser::onChineseEncyclopediaButtonClicked()
{
    m_searchBar->loadEngine(BrowserEngines::ChineseEncyclopedia);
}

void KtBrowser::onEncyclopediaButtonClicked()
{
    m_searchBar->loadEngine(BrowserEngines::Encyclopedia);
}

void KtBrowser::onImageSearchButtonClicked()
{
    m_searchBar->loadEngine(BrowserEngines::ImageSearch);
}

void KtBrowser::onWebSearchButtonClicked()
{
    m_searchBar->loadEngine(BrowserEngines::WebSearch);
}

void KtBrowser::onSearchButtonClicked()
{
    m_searchBar->search();
}

void KtBrowser::onKeyboardButtonClicked()
{
    m_searchBar->toggleKeyboard();
}

// With nothing selected no signal is sent, so a receiver never gets an empty text.
void KtBrowser::onAddTextToBoardButtonClicked()
{
    const QString html = m_searchBar->selectedHtml();
    if (!html.isEmpty())
        emit addHtmlTextToBoard(html);
}

void KtBrowser::onCutButtonClicked()
{
    // The window's part of the screen that holds the pointer, frozen, under an overlay that lies
    // exactly over the window.
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The grab starts at the screen's corner, so the window's global position is made relative to
    // it: a window at x = 2400 on a screen from x = 1920 is cut out at 480.
    const QPixmap frozen =
        Platform::screenGrab().grab(screen).copy(QRect(topLeft - screen.topLeft(), size()));
    m_screenCapture->onloadBackgroundPixmap(frozen, topLeft.x(), topLeft.y(), width(), height());
    // Shown only after the grab, or the overlay would be in its own picture.
    m_screenCapture->show();
    m_screenCapture->raise();
    m_screenCapture->activateWindow();
}

void KtBrowser::on_captureFinishPixmap_slot(QPixmap finishPixmap, MenuClickedType clickedType)
{
    // The overlay also reports other choices; for those the picture is dropped and nothing is
    // sent.
    if (clickedType != CaptureOk && clickedType != CaptureSaveToBoard)
        return;
    // CaptureSaveToBoard puts the picture on a new page, CaptureOk on the current one.
    const Result<QString> sent = ToolPictureHandOver::sendPicture(
        finishPixmap.toImage(), *m_socket,
        clickedType == CaptureSaveToBoard ? ToolPictureHandOver::Page::New : ToolPictureHandOver::Page::Current);
    if (sent)
        qCDebug(lcBrowser) << "Picture handed to the board:" << sent.value();
}

void KtBrowser::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

// The close is never refused. This method deletes nothing itself; it only tells the listeners
// through the signal.
void KtBrowser::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit deleteWidget();
}
