#include "SvgToolButton.h"

#include "ToolDrag.h"

#include "platform/XmlNesting.h"

#include <QFile>
#include <QIcon>
#include <QLoggingCategory>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcSvgButton, "kt.common.svgbutton", QtInfoMsg)

namespace Vorin::Common {

namespace {

const QString kFill = QStringLiteral("fill");
const QString kPath = QStringLiteral("path");
const QString kPolygon = QStringLiteral("polygon");
const QString kGroup = QStringLiteral("g");
const QString kStyle = QStringLiteral("style");
// The highlighter pictures mark the paths that take the pen colour with this exact fill.
const QString kHighlighterMark = QStringLiteral("#00ff00");
// The writing-brush pictures' style sheet writes the ink colour as this text.
const QString kWritingBrushInk = QStringLiteral("#111010");

// The SVG file as a document; empty when it is missing, unreadable, malformed or nested too deep
// for the DOM parser's recursion.
QDomDocument loadSvgDocument(const QString& svgPath)
{
    QDomDocument document;
    QFile file(svgPath);
    if (!file.exists())
        return document;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcSvgButton) << "open file" << svgPath << "failed, error:" << file.errorString();
        return document;
    }
    const QByteArray bytes = file.readAll();
    const Status nesting = Platform::checkXmlNesting(bytes, svgPath);
    if (!nesting) {
        qCDebug(lcSvgButton).noquote() << nesting.error();
        return document;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, &message, &line, &column)) {
        qCDebug(lcSvgButton) << "parse file failed at line" << line << ",column" << column << "," << message;
        return QDomDocument();
    }
    return document;
}

bool hasFill(const QDomElement& element)
{
    return !element.attribute(kFill).isEmpty();
}

// The first child `tag` element of `parent` with a fill of its own gets `color`.
void recolourFirstFilled(const QDomElement& parent, const QString& tag, const QString& color)
{
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag)) {
        if (hasFill(child)) {
            child.setAttribute(kFill, color);
            return;
        }
    }
}

// A parsed picture, kept while the file and the colouring it was made for stay the same.
struct Picture
{
    QString key;
    std::unique_ptr<QSvgRenderer> renderer;
};

} // namespace

struct SvgToolButton::Private
{
    Private(const ScreenRule& screenRule, WritingBrushKind brush) : rule(screenRule), writingBrush(brush) {}

    bool recolours(int kind) const
    {
        return kind == Color || kind == Pencil || kind == Highlighter
               || (kind == WritingBrush && writingBrush == WritingBrushKind::Recolours);
    }

    const ScreenRule rule;
    const WritingBrushKind writingBrush;
    bool selected = false;
    bool pressed = false;
    bool overlayPlain = false;
    QString svgPath;
    QString selectedSvgPath;
    QString iconColor;
    int iconOffset = 5;
    int iconInset = 10;
    bool dragEnabled = false;
    int colorType = NoColor;
    Picture icon;
    Picture overlay;
};

SvgToolButton::SvgToolButton(const ScreenRule& rule, WritingBrushKind writingBrush, QWidget* parent)
    : ToolDragButton(parent)
    , d(std::make_unique<Private>(rule, writingBrush))
{
}

SvgToolButton::~SvgToolButton() = default;

void SvgToolButton::setSvgPath(const QString& path)
{
    d->svgPath = path;
    update();
}

void SvgToolButton::setSelectedSvgPath(const QString& path)
{
    d->selectedSvgPath = path;
    update();
}

void SvgToolButton::setIconColor(const QString& color)
{
    d->iconColor = color;
    update();
}

void SvgToolButton::setColorType(int type)
{
    d->colorType = type;
    update();
}

void SvgToolButton::setSelectedState(bool selected)
{
    d->selected = selected;
    update();
}

void SvgToolButton::setOverlayPlain(bool plain)
{
    d->overlayPlain = plain;
    update();
}

void SvgToolButton::setIconOffset(int offset)
{
    d->iconOffset = offset;
}

void SvgToolButton::setIconInset(int inset)
{
    d->iconInset = inset;
}

void SvgToolButton::set4KRectSize(int w, int h)
{
    setFixedSize(d->rule.single(w), d->rule.single(h));
}

void SvgToolButton::set4KRectIconSize(int w, int h)
{
    setIconSize(QSize(d->rule.single(w), d->rule.single(h)));
}

void SvgToolButton::move4KRect(int x, int y)
{
    move(d->rule.single(x), d->rule.single(y));
}

void SvgToolButton::setDragEnabled()
{
    setAcceptDrops(true);
    d->dragEnabled = true;
}

const QString& SvgToolButton::svgPath() const
{
    return d->svgPath;
}

const QString& SvgToolButton::selectedSvgPath() const
{
    return d->selectedSvgPath;
}

const QString& SvgToolButton::iconColor() const
{
    return d->iconColor;
}

bool SvgToolButton::isSelectedState() const
{
    return d->selected;
}

int SvgToolButton::colorType() const
{
    return d->colorType;
}

QRectF SvgToolButton::iconRect() const
{
    const qreal offset = d->rule.singleF(d->iconOffset);
    const qreal top = d->pressed ? d->rule.singleF(d->iconOffset + 1) : offset;
    const qreal inset = d->rule.singleF(d->iconInset);
    return QRectF(offset, top, width() - inset, height() - inset);
}

QDomDocument SvgToolButton::getColorXmlData(const QString& svgPath) const
{
    // The colour swatch: a group holding the filled path that shows the colour.
    QDomDocument document = loadSvgDocument(svgPath);
    recolourFirstFilled(document.documentElement().firstChildElement(), kPath, d->iconColor);
    return document;
}

QDomDocument SvgToolButton::getPencilXmlData(const QString& svgPath) const
{
    // The pencil: its last top-level group holds one group per coloured part, each with the
    // coloured polygon first, or with a nested group that holds it (the tip).
    QDomDocument document = loadSvgDocument(svgPath);
    const QDomElement pencil = document.documentElement().lastChildElement();
    for (QDomElement part = pencil.firstChildElement(kGroup); !part.isNull();
         part = part.nextSiblingElement(kGroup)) {
        for (QDomElement child = part.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName() == kPolygon && hasFill(child)) {
                child.setAttribute(kFill, d->iconColor);
                break;
            }
            if (child.tagName() == kGroup)
                recolourFirstFilled(part.lastChildElement(), kPolygon, d->iconColor);
        }
    }
    return document;
}

QDomDocument SvgToolButton::getHightLightXmlData(const QString& svgPath) const
{
    // The highlighter: every filled polygon of its group, and the paths marked with the exact
    // marker green (compared case-sensitively, so "#00FF00" keeps its colour).
    QDomDocument document = loadSvgDocument(svgPath);
    const QDomElement marker = document.documentElement().lastChildElement();
    for (QDomElement child = marker.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if ((child.tagName() == kPolygon && hasFill(child))
            || (child.tagName() == kPath && child.attribute(kFill) == kHighlighterMark))
            child.setAttribute(kFill, d->iconColor);
    }
    return document;
}

QDomDocument SvgToolButton::getWritingBrushXmlData(const QString& svgPath) const
{
    // The writing brush: the picture opens with a style sheet in which the ink class is written
    // "#111010"; that style sheet is replaced by one with the pen colour.
    QDomDocument document = loadSvgDocument(svgPath);
    QDomElement root = document.documentElement();
    const QDomElement style = root.firstChild().toElement();
    if (style.isNull() || style.tagName() != kStyle)
        return document;
    QDomElement recoloured = document.createElement(kStyle);
    recoloured.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    recoloured.appendChild(document.createTextNode(style.text().replace(kWritingBrushInk, d->iconColor)));
    root.replaceChild(recoloured, style);
    return document;
}

namespace {

// The SVG bytes to draw for `path`: the document of the button's colour kind, or the file itself.
QByteArray pictureData(const SvgToolButton& button, const QString& path, bool recolour)
{
    if (recolour) {
        switch (button.colorType()) {
        case SvgToolButton::Color: return button.getColorXmlData(path).toByteArray(1);
        case SvgToolButton::Pencil: return button.getPencilXmlData(path).toByteArray(1);
        case SvgToolButton::Highlighter: return button.getHightLightXmlData(path).toByteArray(1);
        case SvgToolButton::WritingBrush: return button.getWritingBrushXmlData(path).toByteArray(1);
        default: break;
        }
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kept picture of `path`, parsed again when the file or its colouring changed.
QSvgRenderer* picture(const SvgToolButton& button, Picture& kept, const QString& path, bool recolour)
{
    // A button over the board repaints with every repaint of the board under it (each page
    // switch, each point of live ink there): reading and recolouring the file each time would
    // cost more than drawing it. The pixels are those of a fresh parse all the same.
    const QString key = recolour
        ? QStringLiteral("%1\n%2\n%3").arg(path).arg(button.colorType()).arg(button.iconColor())
        : path;
    if (!kept.renderer || kept.key != key) {
        kept.key = key;
        kept.renderer = std::make_unique<QSvgRenderer>(pictureData(button, path, recolour));
    }
    // A file that cannot be read now is read again at the next paint.
    if (!kept.renderer->isValid()) {
        kept.renderer.reset();
        return nullptr;
    }
    return kept.renderer.get();
}

} // namespace

void SvgToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool recolour = d->recolours(d->colorType);
    if (!d->svgPath.isEmpty()) {
        if (QSvgRenderer* icon = picture(*this, d->icon, d->svgPath, recolour))
            icon->render(&painter, iconRect());
    }
    if (d->selected && !d->selectedSvgPath.isEmpty()) {
        // The writing brush's selected picture keeps its own colours.
        const bool recolourOverlay = recolour && !d->overlayPlain && d->colorType != WritingBrush;
        if (QSvgRenderer* overlay = picture(*this, d->overlay, d->selectedSvgPath, recolourOverlay))
            overlay->render(&painter, QRectF(0, 0, width(), height()));
    }
}

QMimeData* SvgToolButton::createMimeData(QPixmap& picture) const
{
    const int side = d->rule.factors().single > 1.0f ? d->rule.single(100) : 100;
    const QString icon = statusTip().section(QLatin1Char(';'), 0, 0);
    picture = QIcon(icon).pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
    return ToolDrag::createMimeData(whatsThis());
}

void SvgToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->pressed = true;
        setPressPoint(event->pos());
        update();
    }
    QToolButton::mousePressEvent(event);
}

void SvgToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && d->pressed) {
        d->pressed = false;
        update();
        // Clicks wherever the pointer is released; the tool button's own handling below then
        // no longer sees the button down and clicks nothing more.
        click();
        event->ignore();
    }
    QToolButton::mouseReleaseEvent(event);
}

void SvgToolButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
    // The widget's default handling treats the second press like the first.
    QToolButton::mouseDoubleClickEvent(event);
}

void SvgToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if (d->dragEnabled && reachesDragDistance(event->pos())) {
        startDrag();
        // The drag took the release of this press: the icon goes back up, and a release that
        // still arrives afterwards clicks nothing.
        d->pressed = false;
        setDown(false);
        update();
        event->ignore();
        return;
    }
    event->ignore();
    QAbstractButton::mouseMoveEvent(event);
}

} // namespace Vorin::Common
