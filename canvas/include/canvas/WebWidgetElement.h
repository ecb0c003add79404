#pragma once
// A web page on the board (a QGraphicsProxyWidget around a web view). The board emits
// signal_WebWidgetElementLoadCompleted(this) when the page has loaded. Not copied by clone().

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"
#include "canvas/WebWidgetInfo.h"

#include <QGraphicsProxyWidget>

#include <memory>

class CANVAS_EXPORT WebWidgetElement : public QGraphicsProxyWidget, public IElement
{
    Q_OBJECT

public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;
    // Both: property(key) of the element, property(name) of the QObject.
    using IElement::property;
    using QObject::property;

    // A width or height of -1 in info takes the default side: 800 wide, 600 high.
    explicit WebWidgetElement(const WebWidgetInfo& info, QGraphicsItem* parent = nullptr);
    ~WebWidgetElement() override;

    int type() const override;
    QVariant property(int key) const override;
    IElement* clone() const override;

    WebWidgetInfo info() const;
    // Runs a script in the page and returns its result (invalid when nothing ran).
    QVariant evaluateJavascript(const QString& script);

private:
    friend class ElementCodec;
    // A record read back keeps its resource id, so that the page's relation still names the file.
    void setSourceId(const QString& id);
    struct Private;
    std::unique_ptr<Private> d;
};

