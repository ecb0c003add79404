#include "canvas/WebWidgetElement.h"

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "common/FileResource.h"

#include <QFileInfo>
#include <QUrl>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr double kDefaultWidth = 800;
constexpr double kDefaultHeight = 600;

} // namespace

struct WebWidgetElement::Private
{
    WebWidgetInfo info;
    FileResource source;  // the page file
    QWebView* view = nullptr;  // owned by the proxy
};

WebWidgetElement::WebWidgetElement(const WebWidgetInfo& info, QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent)
    , d(std::make_unique<Private>())
{
    d->info = info;
    // Each side on its own: a page may give its width and leave the height to the engine.
    if (d->info.width <= 0)
        d->info.width = kDefaultWidth;
    if (d->info.height <= 0)
        d->info.height = kDefaultHeight;
    d->source.setFile(info.pagePath);
    setFlag(ItemIsSelectable);
    d->view = new QWebView;
    d->view->resize(int(d->info.width), int(d->info.height));
    setWidget(d->view);
    QObject::connect(d->view, &QWebView::loadFinished, this, [this](bool) {
        // The board tells the board program, which hands the page its language.
        auto* slide = qobject_cast<Slide*>(scene());
        if (Board* board = slide ? slide->board() : nullptr)
            emit board->signal_WebWidgetElementLoadCompleted(this);
    });
    if (!info.pagePath.isEmpty() && QFileInfo::exists(info.pagePath))
        d->view->load(QUrl::fromLocalFile(QFileInfo(info.pagePath).absoluteFilePath()));
}

WebWidgetElement::~WebWidgetElement() = default;

int WebWidgetElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Widget;
}

QVariant WebWidgetElement::property(int key) const
{
    const QVariant value = d->source.property(key);
    return value.isValid() ? value : IElement::property(key);
}

IElement* WebWidgetElement::clone() const
{
    return nullptr;  // a live web page is not copied
}

WebWidgetInfo WebWidgetElement::info() const
{
    return d->info;
}

QVariant WebWidgetElement::evaluateJavascript(const QString& script)
{
    return d->view->page()->mainFrame()->evaluateJavaScript(script);
}

void WebWidgetElement::setSourceId(const QString& id)
{
    d->source.id = id;
}
