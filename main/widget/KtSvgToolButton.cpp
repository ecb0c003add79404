#include "widget/KtSvgToolButton.h"

#include "widget/KtToolDrag.h"
#include "widget/KtUiKitLog.h"
#include "utils/ScreenScale.h"

#include "platform/XmlNesting.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QFile>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

using KtScaleRule::scaled;
using KtScaleRule::scaledF;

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

// The SVG file as a document; empty when it is missing, unreadable or malformed.
QDomDocument loadSvgDocument(const QString& svgPath)
{
    QDomDocument document;
    QFile file(svgPath);
    if (!file.exists())
        return document;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcUiKit) << "open file" << svgPath << "failed, error:" << file.errorString();
        return document;
    }
    const QByteArray bytes = file.readAll();
    const Status nesting = Platform::checkXmlNesting(bytes, svgPath);
    if (!nesting) {
        qCDebug(lcUiKit).noquote() << nesting.error();
        return document;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, &message, &line, &column)) {
        qCDebug(lcUiKit) << "parse file failed at line" << line << ",column" << column << "," << message;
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

} // namespace

KtSvgToolButton::KtSvgToolButton(QWidget* parent)
    : KtToolDragButton(parent)
{
}

KtSvgToolButton::~KtSvgToolButton() = default;

void KtSvgToolButton::setSvgPath(const QString& path)
{
    m_svgPath = path;
    update();
}

void KtSvgToolButton::setSelectedSvgPath(const QString& path)
{
    m_selectedSvgPath = path;
    update();
}

void KtSvgToolButton::setIconColor(const QString& color)
{
    m_iconColor = color;
    update();
}

void KtSvgToolButton::setColorType(int type)
{
    m_colorType = type;
    update();
}

void KtSvgToolButton::setSelectedState(bool selected)
{
    m_selected = selected;
    update();
}

void KtSvgToolButton::setOverlayPlain(bool plain)
{
    m_overlayPlain = plain;
    update();
}

void KtSvgToolButton::setIconOffset(int offset)
{
    m_iconOffset = offset;
}

void KtSvgToolButton::setIconInset(int inset)
{
    m_iconInset = inset;
}

void KtSvgToolButton::set4KRectSize(int w, int h)
{
    const float f = getScreenScaleFactor();
    setFixedSize(scaled(w, f), scaled(h, f));
}

void KtSvgToolButton::set4KRectIconSize(int w, int h)
{
    const float f = getScreenScaleFactor();
    setIconSize(QSize(scaled(w, f), scaled(h, f)));
}

void KtSvgToolButton::move4KRect(int x, int y)
{
    const float f = getScreenScaleFactor();
    move(scaled(x, f), scaled(y, f));
}

void KtSvgToolButton::setDragEnabled()
{
    setAcceptDrops(true);
    m_dragEnabled = true;
}

QDomDocument KtSvgToolButton::getColorXmlData(const QString& svgPath) const
{
    // The colour swatch: a group holding the filled path that shows the colour.
    QDomDocument document = loadSvgDocument(svgPath);
    recolourFirstFilled(document.documentElement().firstChildElement(), kPath, m_iconColor);
    return document;
}

QDomDocument KtSvgToolButton::getPencilXmlData(const QString& svgPath) const
{
    // The pencil: its last top-level group holds one group per coloured part, each with the
    // coloured polygon first, or with a nested group that holds it (the tip).
    QDomDocument document = loadSvgDocument(svgPath);
    const QDomElement pencil = document.documentElement().lastChildElement();
    for (QDomElement part = pencil.firstChildElement(kGroup); !part.isNull();
         part = part.nextSiblingElement(kGroup)) {
        for (QDomElement child = part.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName() == kPolygon && hasFill(child)) {
                child.setAttribute(kFill, m_iconColor);
                break;
            }
            if (child.tagName() == kGroup)
                recolourFirstFilled(part.lastChildElement(), kPolygon, m_iconColor);
        }
    }
    return document;
}

QDomDocument KtSvgToolButton::getHightLightXmlData(const QString& svgPath) const
{
    // The highlighter: every filled polygon of its group, and the paths marked with the exact
    // marker green (compared case-sensitively, so "#00FF00" keeps its colour).
    QDomDocument document = loadSvgDocument(svgPath);
    const QDomElement marker = document.documentElement().lastChildElement();
    for (QDomElement child = marker.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if ((child.tagName() == kPolygon && hasFill(child))
            || (child.tagName() == kPath && child.attribute(kFill) == kHighlighterMark))
            child.setAttribute(kFill, m_iconColor);
    }
    return document;
}

QDomDocument KtSvgToolButton::getWritingBrushXmlData(const QString& svgPath) const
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
    recoloured.appendChild(document.createTextNode(style.text().replace(kWritingBrushInk, m_iconColor)));
    root.replaceChild(recoloured, style);
    return document;
}

QByteArray KtSvgToolButton::pictureData(const QString& path, bool recolour) const
{
    if (recolour) {
        switch (m_colorType) {
        case Color: return getColorXmlData(path).toByteArray(1);
        case Pencil: return getPencilXmlData(path).toByteArray(1);
        case Highlighter: return getHightLightXmlData(path).toByteArray(1);
        case WritingBrush: return getWritingBrushXmlData(path).toByteArray(1);
        default: break;
        }
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSvgRenderer* KtSvgToolButton::picture(Picture& kept, const QString& path, bool recolour) const
{
    // A button over the board repaints with every repaint of the board under it (each page
    // switch, each point of live ink there): reading and recolouring the file each time would
    // cost more than drawing it.
    const QString key = recolour ? QStringLiteral("%1\n%2\n%3").arg(path).arg(m_colorType).arg(m_iconColor) : path;
    if (!kept.renderer || kept.key != key) {
        kept.key = key;
        kept.renderer = std::make_unique<QSvgRenderer>(pictureData(path, recolour));
    }
    // A file that cannot be read now is read again at the next paint.
    if (!kept.renderer->isValid()) {
        kept.renderer.reset();
        return nullptr;
    }
    return kept.renderer.get();
}

void KtSvgToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const float f = getScreenScaleFactor();
    if (!m_svgPath.isEmpty()) {
        const qreal offset = scaledF(m_iconOffset, f);
        const qreal top = m_pressed ? scaledF(m_iconOffset + 1, f) : offset;
        const qreal inset = scaledF(m_iconInset, f);
        if (QSvgRenderer* icon = picture(m_icon, m_svgPath, true))
            icon->render(&painter, QRectF(offset, top, width() - inset, height() - inset));
    }
    if (m_selected && !m_selectedSvgPath.isEmpty()) {
        // The writing brush's selected picture keeps its own colours.
        const bool recolour = !m_overlayPlain && m_colorType != WritingBrush;
        if (QSvgRenderer* overlay = picture(m_overlay, m_selectedSvgPath, recolour))
            overlay->render(&painter, QRectF(0, 0, width(), height()));
    }
}

QMimeData* KtSvgToolButton::createMimeData(QPixmap& picture) const
{
    const float f = getScreenScaleFactor();
    const int side = f > 1.0f ? scaled(100, f) : 100;
    picture = QIcon(statusTip()).pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
    return KtToolDrag::createMimeData(whatsThis());
}

void KtSvgToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        setPressPoint(event->pos());
        update();
    }
    QToolButton::mousePressEvent(event);
}

void KtSvgToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        update();
        // Clicks wherever the pointer is released; the tool button's own handling below then
        // no longer sees the button down and clicks nothing more.
        click();
        event->ignore();
    }
    QToolButton::mouseReleaseEvent(event);
}

void KtSvgToolButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
    // The widget's default handling treats the second press like the first.
    QToolButton::mouseDoubleClickEvent(event);
}

void KtSvgToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragEnabled && reachesDragDistance(event->pos())) {
        startDrag();
        // The drag took the release of this press: the icon goes back up, and a release that
        // still arrives afterwards clicks nothing.
        m_pressed = false;
        setDown(false);
        update();
        event->ignore();
        return;
    }
    event->ignore();
    QAbstractButton::mouseMoveEvent(event);
}
