/*
 * Shows a local web page, or a notice when the config names none, in a fixed-size window with its
 * own title bar, and links it to the board. Packets from the socket go through the packet handler
 * to the window's commands. Charts signalled by the page go through insertChart, which checks them
 * before it writes the SVG file and sends the PNG. Closing the window ends the program, while
 * hiding it keeps the program running.
 */
#include "WebToolWindow.h"

#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "TSCommonLog.h"
#include "TSWebView.h"
#include "ToolPacketHandler.h"
#include "ToolPictureHandOver.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include "platform/PictureLimit.h"
#include "platform/XmlNesting.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QShortcut>
#include <QSvgRenderer>
#include <QUrl>
#include <QWebFrame>

namespace {

constexpr char kContext[] = "WebToolWindow";

// What the window shows when the program folder has no page for it.
QString missingPageHtml(const QString& folder)
{
    const QString text = QCoreApplication::translate(
        kContext, "This tool cannot open: the folder '%1' holds no readable config.xml naming a page of the tool.");
    // Escaped after the folder is filled in, so that a "&" or "<" in its path shows as text.
    return QStringLiteral("<html><body style='font-family:sans-serif;margin:24px'><p>%1</p></body></html>")
        .arg(text.arg(folder).toHtmlEscaped());
}

} // namespace

// The constructor fills these fields by position, so a change of their order must be made there
// too.
struct WebToolWindow::Private
{
    WebToolKind kind;
    WebToolConfig config;
    QString language;
    TSWebView* view = nullptr;
    KtTcpSocket* link = nullptr;
    std::unique_ptr<ToolPacketHandler> packets;
};

WebToolWindow::WebToolWindow(const WebToolKind& kind, const WebToolConfig& config, const QString& languageId,
                             QWidget* parent)
    : KtWidgetBase(QCoreApplication::translate(kContext, kind.title), parent)
    , d(std::make_unique<Private>(Private{kind, config, languageId, nullptr, nullptr, {}}))
{
    init();
}

WebToolWindow::~WebToolWindow()
{
    // While the window is whole: a page that ends a load as it goes reports to it.
    delete d->view;
    // The handler holds a reference to the link, so it goes first. The link has no parent and must
    // be deleted here.
    d->packets.reset();
    delete d->link;
}

// The extra height is added before the factor: a zoomed 800 x 600 page with extraHeight 20 at
// factor 1.5 gives 1200 x 930. At factor 1 the same page stays 800 x 600, without the extra
// height.
QSize WebToolWindow::windowSize(const WebToolKind& kind, const QSizeF& page, qreal factor)
{
    if (kind.zoomed && factor > 1)
        return QSize(wholePixels(page.width() * factor), wholePixels((page.height() + kind.extraHeight) * factor));
    return QSize(wholePixels(page.width()), wholePixels(page.height()));
}

TSWebView* WebToolWindow::view() const
{
    return d->view;
}

void WebToolWindow::init()
{
    d->view = new TSWebView(d->language, d->config.folderPath, this);
    d->view->move(0, titleHeight);
    // The page shown runs with the engine's defaults, not the settings the view turned on for its
    // first page.
    d->view->useFreshPage();
    // Not below 1, so a screen smaller than the design screen does not shrink the page.
    const qreal factor = singleScale();
    if (d->kind.zoomed)
        d->view->setZoomFactor(factor);

    const bool havePage = !d->config.pagePath.isEmpty();
    const QSizeF page = havePage ? QSizeF(d->config.pageWidth, d->config.pageHeight)
                                 : QSizeF(kMissingPageWidth, kMissingPageHeight);
    if (havePage) {
        d->view->load(QUrl::fromLocalFile(d->config.pagePath));
    } else {
        const QString folder = KtWebkitsTool::toolFolder(d->kind.webToolType);
        qCWarning(lcTSCommon).noquote()
            << QStringLiteral("No page of the tool in '%1': its config.xml is missing, unreadable or names no page.")
                   .arg(folder);
        d->view->setHtml(missingPageHtml(folder));
    }

    const QSize size = windowSize(d->kind, page, factor);
    if (d->kind.zoomed)
        d->view->setFixedSize(size);
    else
        d->view->resize(size);
    setFixedSize(size + QSize(0, titleHeight));
    // Runs after setFixedSize, as rect() must have its final size. On a 1920 x 1080 screen at the
    // origin the centre is (959, 539); an 800 x 630 window has (399, 314), so it opens at (560,
    // 225).
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    move(screen.center() - rect().center());
    // Without a window manager nothing else closes the window from the keyboard.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT + Qt::Key_F4)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    if (d->kind.insertsCharts)
        connect(d->view, &TSWebView::onInsetGrapSignal, this, &WebToolWindow::onInsetGrapSlot);
    connect(d->view, &QWebView::loadFinished, this, &WebToolWindow::onLoadedFinished);

    // The order matters: the handler needs the link, and the link starts only once its packets
    // have a receiver.
    d->link = new KtTcpSocket;
    d->packets = std::make_unique<ToolPacketHandler>(*this, *d->link);
    connect(d->link, &KtTcpSocket::onReceivePacket_Signal, this, &WebToolWindow::onReceivePacket_Slot);
    d->link->start(QThread::InheritPriority);
}

Result<QString> WebToolWindow::insertChart(const QString& name, const QString& svg)
{
    const auto refused = [&](const QString& why) {
        const QString message = QStringLiteral("insert failure: the chart '%1' %2. Nothing was sent.").arg(name, why);
        qCWarning(lcTSCommon).noquote() << message;
        return Result<QString>::fail(message);
    };
    const QString pngName = name + QLatin1String(".png");
    // The empty name is tested by itself, because pngName is then still ".png" and not empty.
    if (name.isEmpty() || !ToolPictureHandOver::isPlainFileName(pngName))
        return refused(QStringLiteral("has no plain ASCII file name"));
    QByteArray bytes = svg.toUtf8();
    bytes.append('\n');
    // Must run before QSvgRenderer parses the text, so that too deep a nesting is refused without
    // being parsed.
    const Status nesting = Platform::checkXmlNesting(bytes, name + QLatin1String(".svg"));
    if (!nesting)
        return refused(nesting.error());
    const QSvgRenderer renderer(bytes);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return refused(QStringLiteral("is no SVG picture"));
    // The size is checked before scaling and again after it, since a picture within the limit can
    // pass it once multiplied.
    if (!Platform::pictureSizeWithinLimit(renderer.defaultSize()))
        return refused(QStringLiteral("is larger than a picture can be"));
    // A 300 x 200 chart at factor 1.5 is drawn as 450 x 300.
    const qreal factor = singleScale();
    const QSize size(wholePixels(renderer.defaultSize().width() * factor),
                     wholePixels(renderer.defaultSize().height() * factor));
    if (!Platform::pictureSizeWithinLimit(size))
        return refused(QStringLiteral("is larger than a picture can be (%1 x %2)").arg(size.width()).arg(size.height()));
    // The first step that leaves a trace outside the program, so it follows all the checks. The
    // PNG is then drawn from the file written here.
    const Result<QString> svgFile = ToolPictureHandOver::writeFile(name + QLatin1String(".svg"), bytes);
    if (!svgFile)
        return Result<QString>::fail(svgFile.error());
    const QImage picture = KtSvgTransformPng::instance()->toImage(svgFile.value(), size);
    return ToolPictureHandOver::sendPicture(picture, pngName, *d->link);
}

// The result can be dropped, as the page's signal takes no answer and insertChart logs its
// refusals itself.
void WebToolWindow::onInsetGrapSlot(const QString& name, const QString& svg)
{
    (void)insertChart(name, svg);
}

void WebToolWindow::onLoadedFinished(bool ok)
{
    if (d->kind.logsLoads)
        qCDebug(lcTSCommon) << "onLoadedFinished" << ok;
}

void WebToolWindow::onReceivePacket_Slot(const QByteArray& payload)
{
    d->packets->handle(payload);
}

void WebToolWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    ToolProcess::quit();
}
