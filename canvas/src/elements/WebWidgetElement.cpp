#include "canvas/WebWidgetElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/FileResource.h"
#include "common/NotBuiltYet.h"

#include <QWidget>

// A placeholder of the page's size; the web view comes with the document stage.

namespace {

constexpr double kDefaultWidth = 800;
constexpr double kDefaultHeight = 600;

} // namespace

struct WebWidgetElement::Private
{
    WebWidgetInfo info;
    FileResource source;  // the page file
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
    auto* page = new QWidget;
    page->resize(int(d->info.width), int(d->info.height));
    setWidget(page);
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

QVariant WebWidgetElement::evaluateJavascript(const QString&)
{
    notBuiltYet(Q_FUNC_INFO);
    return QVariant();
}
