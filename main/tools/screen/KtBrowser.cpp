/*
 * Wraps one web view in a window whose buttons mostly do nothing but call the shared search bar
 * object, which carries out the engine, search and keyboard steps. That object is built at the end
 * of the setup from the finished widgets, so the slots count on a completed constructor. The cut
 * takes a path of its own: a grab of the desktop goes to a capture overlay, the overlay's
 * finishing signal brings back the chosen picture, and that is saved to a file before it is
 * inserted on a board page.
 */
#include "tools/screen/KtBrowser.h"

#include "BrowserEngines.h"
#include "BrowserLog.h"
#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/SettingsFiles.h"
#include "core/IPages.h"
#include "tools/PagePicture.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtScreenCapture.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"

#include "ToolScreen.h"

#include "platform/Folders.h"
#include "platform/ScreenGrab.h"
#include "platform/SettingsFile.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QSettings>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebView>

namespace {

// Read by site number in initUi, so the order must match siteSlots there: entry 0 is the Chinese
// encyclopedia, entry 3 the web search. The loop runs to BrowserEngines::kCount, so a further
// service needs an entry in both arrays, or the loop reads past their ends.
constexpr const char* kBrowserSiteIcons[] = {
    ":/svg/images/svg/toolpalette/browse/encyclopediaZh.svg", ":/svg/images/svg/toolpalette/browse/encyclopedia.svg",
    ":/svg/images/svg/toolpalette/browse/imageSearch.svg", ":/svg/images/svg/toolpalette/browse/webSearch.svg"};
constexpr char kBrowserSearchSvg[] = ":/svg/images/svg/toolpalette/browse/big.svg";
constexpr char kBrowserKeyboardSvg[] = ":/svg/images/svg/toolpalette/browse/keyboard.svg";
constexpr char kBrowserAddTextPng[] = ":/svg/images/svg/toolbar/Add.png";
constexpr char kBrowserCutSvg[] = ":/svg/images/svg/toolpalette/browse/cut.svg";
constexpr char kBrowserCloseSvg[] = ":/svg/images/svg/toolpalette/browse/close.svg";
// The two animations carry the qrc: scheme because a web page loads them by URL; the icons above
// are opened by Qt as resource files and take the plain ":/" form.
constexpr char kBrowserStartAnimation[] = "qrc:/svg/images/svg/toolpalette/browse/browse.gif";
constexpr char kBrowserLargeStartAnimation[] = "qrc:/svg/images/svg/toolpalette/browse/browse1.gif";
// Where a cut lands on the page, in page coordinates.
const QPointF kBrowserPicturePlace(550, 300);

// The services' base addresses, from the board's Advance.ini.
QStringList siteBases()
{
    // The folder and the file name are joined as they stand, with no separator added here, so one
    // of the two has to bring it.
    const auto advance = Platform::openSettingsFile(Platform::configLocation() + QLatin1String(Core::kAdvanceFile));
    return BrowserEngines::baseAddresses(*advance);
}

} // namespace

// The file service is the one passed in, else the application's, else null when there is no
// application either. The title height and the fixed size are set after initUi, and the centring
// comes last because it reads the final width and height.
KtBrowser::KtBrowser(IApplication* app, QWidget* parent, FileService* files)
    : KtWidgetBase(parent)
    , m_app(app)
    , m_files(files ? files : app ? app->getFileService() : nullptr)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    initUi();
    setTitleHeight(scaledHeight(25));
    setFixedSize(scaledWidth(960), scaledHeight(650));
    moveToCenter();
}

// Deleting a child by hand does not lead to a second deletion: a QObject takes itself out of its
// parent's list as it goes, so the base destructor no longer finds the view.
KtBrowser::~KtBrowser()
{
    // While the window is whole: the view's page may report the end of a load as it goes.
    delete m_webView;
}

// Creates the widgets, connects them, lays them out and only then builds m_searchBar from them.
// The connections made earlier may name slots that use m_searchBar, since no click can arrive
// before the constructor has returned to the event loop.
void KtBrowser::initUi()
{
    const Vorin::Common::ScreenRule rule = boardScreenRule();
    m_screenCapture = std::make_unique<KtScreenCapture>(nullptr);
    // Over the browser window alone, not the full screen that the capture gives itself.
    m_screenCapture->setWindowState(Qt::WindowActive);
    connect(m_screenCapture.get(), &KtScreenCapture::signal_finishPixmap, this, &KtBrowser::on_captureFinishPixmap_slot);

    using Slot = void (KtBrowser::*)();
    // Same order as kBrowserSiteIcons: the button made in round 2 gets icon 2 and the image search
    // slot. The finished button list goes to the search bar in this order too.
    const Slot siteSlots[] = {&KtBrowser::onChineseEncyclopediaButtonClicked, &KtBrowser::onEncyclopediaButtonClicked,
                              &KtBrowser::onImageSearchButtonClicked, &KtBrowser::onWebSearchButtonClicked};
    for (int site = 0; site < BrowserEngines::kCount; ++site) {
        QToolButton* button = createToolButton(QSize(24, 24), QLatin1String(kBrowserSiteIcons[site]), true);
        // The site's own step first, then the highlight.
        connect(button, &QToolButton::clicked, this, siteSlots[site]);
        // Qt calls slots in the order of their connection when they run directly in one thread, so
        // this line has to stay below the one before it.
        connect(button, &QToolButton::clicked, this, &KtBrowser::onChangeSelectState);
        m_siteButtons.append(button);
    }

    m_searchEdit = new KtLineEdit(this);
    m_searchEdit->setStyleSheet(QLatin1String(BrowserSearchBar::kSearchEditStyle));
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &KtBrowser::onSearchButtonClicked);
    m_searchButton = createToolButton(QSize(32, 34), QLatin1String(kBrowserSearchSvg), false);
    connect(m_searchButton, &QToolButton::clicked, this, &KtBrowser::onSearchButtonClicked);
    m_keyboardButton = createToolButton(QSize(24, 24), QLatin1String(kBrowserKeyboardSvg), false);
    connect(m_keyboardButton, &QToolButton::clicked, this, &KtBrowser::onKeyboardButtonClicked);
    m_addTextButton = createToolButton(QSize(24, 24), QLatin1String(kBrowserAddTextPng), false);
    connect(m_addTextButton, &QToolButton::clicked, this, &KtBrowser::onAddTextToBoardButtonClicked);
    m_cutButton = createToolButton(QSize(25, 28), QLatin1String(kBrowserCutSvg), false);
    connect(m_cutButton, &QToolButton::clicked, this, &KtBrowser::onCutButtonClicked);
    m_closeButton = createToolButton(QSize(16, 16), QLatin1String(kBrowserCloseSvg), false);
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);

    auto* title = new KtLabel(tr("Web Browser"), this);
    title->setFont(KtFont(QStringLiteral("Arial"), 12, 75, false));
    title->setStyleSheet(QStringLiteral("color:white;"));
    auto* titleRow = new QHBoxLayout;
    titleRow->addSpacing(rule.width(5));
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);
    titleRow->addSpacing(rule.width(3));

    auto* toolRow = new QHBoxLayout;
    toolRow->setSpacing(rule.width(2));
    toolRow->addWidget(m_searchEdit);
    toolRow->addWidget(m_searchButton);
    toolRow->addWidget(m_keyboardButton);
    toolRow->addWidget(m_addTextButton);
    toolRow->addWidget(m_cutButton);
    // Nothing on the board takes the page's text yet.
    m_addTextButton->hide();
    auto* siteRow = new QHBoxLayout;
    for (QToolButton* button : qAsConst(m_siteButtons))
        siteRow->addWidget(button);
    auto* barLayout = new QHBoxLayout;
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addLayout(siteRow);
    barLayout->addStretch();
    barLayout->addLayout(toolRow);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(rule.height(32));
    bar->setStyleSheet(QLatin1String(BrowserSearchBar::kToolbarStyle));
    bar->setLayout(barLayout);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setFixedHeight(rule.height(3));
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();

    m_webView = new QWebView(this);
    // The larger animation is taken only when the screen's single factor is above 1; at exactly 1
    // or below, the smaller one is shown. The empty URL gives the page no base address, which it
    // can do without because the animation's address is absolute.
    m_webView->setHtml(BrowserSearchBar::startPageHtml(QLatin1String(
                           rule.factors().single > 1 ? kBrowserLargeStartAnimation : kBrowserStartAnimation)),
                       QUrl());
    // Only the value is tied to the load here. The bar starts hidden, and the search bar object
    // receives it together with the view.
    connect(m_webView, &QWebView::loadProgress, m_progressBar, &QProgressBar::setValue);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(-rule.height(2));
    column->addLayout(titleRow);
    column->addItem(new QSpacerItem(rule.width(20), rule.height(5), QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addWidget(bar);
    column->addWidget(m_progressBar);
    column->addWidget(m_webView);

    // The language and the service addresses are read once, while the window is built; a setting
    // changed later is not read again here.
    const bool chineseShown = SettingsFiles::languageId() == QLatin1String(BrowserEngines::kChineseLanguage);
    m_searchBar = std::make_unique<BrowserSearchBar>(
        BrowserSearchBar::Widgets{m_siteButtons, m_searchEdit, m_progressBar, m_webView}, siteBases(), chineseShown);
}

QToolButton* KtBrowser::createToolButton(const QSize& iconSize, const QString& iconPath, bool selectable)
{
    return BrowserSearchBar::createToolButton(this, iconSize, iconPath, selectable, boardScreenRule());
}

void KtBrowser::moveToCenter()
{
    // On an available area of 1920 by 1040 a window of 960 by 650 goes to (480, 195): 960 - 480
    // and 520 - 325.
    const QRect available = ToolScreen::primaryAvailableGeometry();
    move(available.width() / 2 - width() / 2, available.height() / 2 - height() / 2);
}

void KtBrowser::onChangeSelectState()
{
    // sender() is the clicked button only while its signal is being delivered. Outside a signal it
    // is null, and the search bar is then handed a null button.
    m_searchBar->selectEngineOf(qobject_cast<QToolButton*>(sender()));
}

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
    // Reached both from the search button and from the return key in the search box.
    m_searchBar->search();
}

void KtBrowser::onKeyboardButtonClicked()
{
    m_searchBar->toggleKeyboard();
}

void KtBrowser::onAddTextToBoardButtonClicked()
{
    // With nothing selected the text is empty and no signal goes out.
    const QString html = m_searchBar->selectedHtml();
    if (!html.isEmpty())
        emit addHtmlTextToBoard(html);
}

void KtBrowser::onCutButtonClicked()
{
    // The window's part of the whole desktop, frozen, under an overlay that lies exactly over the
    // window.
    const QRect desktop = ToolScreen::desktopGeometry();
    // The grabbed picture starts at its own (0, 0) while the window's position is global, so the
    // desktop's origin is subtracted. With a second screen on the left the desktop may begin at
    // (-1920, 0); a window at (100, 50) is then found at (2020, 50) in the picture. The grab is
    // taken before the overlay is shown, so the overlay is not in it.
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QPixmap frozen = Platform::screenGrab().grab(desktop).copy(QRect(topLeft - desktop.topLeft(), size()));
    // The overlay gets the global position, not the one inside the grabbed picture, because it is
    // placed on the desktop itself.
    m_screenCapture->onloadBackgroundPixmap(frozen, topLeft.x(), topLeft.y(), width(), height());
    m_screenCapture->show();
    // The browser stays on top of other windows, so showing the overlay is not enough: it has to
    // be raised above the browser and made the active window to get the keys.
    m_screenCapture->raise();
    m_screenCapture->activateWindow();
}

void KtBrowser::on_captureFinishPixmap_slot(QPixmap finishPixmap, MenuClickedType clickedType)
{
    // The other kinds leave before the picture is converted or saved, so they write no file here.
    if (clickedType != CaptureOk && clickedType != CaptureSaveToBoard)
        return;
    const QImage picture = finishPixmap.toImage();
    // Saved first: a picture that is not on the disc whole adds neither a page nor itself.
    const QString path = PagePicture::save(m_files, picture);
    if (path.isEmpty() || !m_app)
        return;
    if (clickedType == CaptureSaveToBoard) {
        IPages* pages = m_app->getPages();
        if (!pages) {
            qCWarning(lcBrowser) << "No page list to add a page to; the picture" << path << "stays unused.";
            return;
        }
        // The insert below is told no page, so the new page has to be added before it; the other
        // way round the picture would go to the page shown before.
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
    }
    if (!PagePicture::insert(m_app, path, picture, kBrowserPicturePlace, true))
        qCWarning(lcBrowser) << "The picture" << path << "could not be put on the page.";
}

// The close button arrives here too, through QWidget::close. The signal is sent last because its
// receiver may delete the window, so no member may be used after it.
void KtBrowser::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit deleteWidget();
}
