#include "modes/HandwritingMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/MyLog.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"
#include "modes/StrokePreviewItem.h"

#include <QImage>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace {

// Height in pixels that a line of writing gets in the picture, and the bounds of the scaling.
constexpr double kLineHeight = 96.0;
constexpr double kLeastScale = 0.1;
constexpr double kMostScale = 2.0;
constexpr int kPictureMargin = 24;
// A picture never larger than this on either side, whatever was written.
constexpr int kLargestSide = 4000;

} // namespace

HandwritingMode::HandwritingMode(Board* board)
    : StrokeMode(board)
{
    m_idle.setSingleShot(true);
    QObject::connect(&m_idle, &QTimer::timeout, this, [this] { recognizeWritten(); });
}

HandwritingMode::~HandwritingMode()
{
    for (const Written& written : qAsConst(m_written))
        dropWritten(written);
}

Q_CANVAS_ENUM::ModeType HandwritingMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_HandWritingRecognition;
}

void HandwritingMode::deactivate()
{
    StrokeMode::deactivate();
    recognizeWritten();
}

QColor HandwritingMode::strokeColor() const
{
    return board()->boardState()->inkColor();
}

double HandwritingMode::strokeWidth() const
{
    return board()->boardState()->inkThickness();
}

bool HandwritingMode::press(const Contact& contact, const QPointF& scenePos)
{
    // Still writing: the pen has not rested yet.
    m_idle.stop();
    return StrokeMode::press(contact, scenePos);
}

void HandwritingMode::finishStroke(Slide* slide, const QList<QPointF>& points)
{
    // The live stroke goes with the release; a copy stays until the writing is read.
    auto* item = new StrokePreviewItem(strokeColor(), strokeWidth(), points.first());
    for (int i = 1; i < points.size(); ++i)
        item->addPoint(points[i]);
    slide->addItem(item);
    m_written.append(Written{slide, item, QPolygonF(points.toVector())});
    m_writtenWidth = std::max(1.0, strokeWidth());
    m_idle.start(std::max(0, board()->boardState()->textRecognitionMilliSecond()));
}

void HandwritingMode::dropWritten(const Written& written)
{
    // A page that went away took the stroke with it.
    if (written.slide)
        delete written.item;
}

QImage HandwritingMode::strokesPicture(const QList<QPolygonF>& strokes, double width)
{
    QRectF bounds;
    for (const QPolygonF& stroke : strokes)
        bounds |= stroke.boundingRect();
    const double half = width / 2;
    bounds.adjust(-half, -half, half, half);
    double scale = std::clamp(kLineHeight / std::max(bounds.height(), 1.0), kLeastScale, kMostScale);
    scale = std::min({scale, (kLargestSide - 2.0 * kPictureMargin) / std::max(bounds.width(), 1.0),
                      (kLargestSide - 2.0 * kPictureMargin) / std::max(bounds.height(), 1.0)});
    const QSize size(static_cast<int>(std::ceil(bounds.width() * scale)) + 2 * kPictureMargin,
                     static_cast<int>(std::ceil(bounds.height() * scale)) + 2 * kPictureMargin);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kPictureMargin, kPictureMargin);
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    // Thin writing is thickened a little: the reader needs a line it can see.
    painter.setPen(QPen(Qt::black, std::max(width, 2.0 / scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& stroke : strokes) {
        if (stroke.size() == 1)
            painter.drawPoint(stroke.first());
        else
            painter.drawPolyline(stroke);
    }
    return picture;
}

void HandwritingMode::recognizeWritten()
{
    m_idle.stop();
    while (!m_written.isEmpty()) {
        // One page's writing at a time; a page that went away took its strokes with it.
        Slide* slide = m_written.first().slide;
        QList<QPolygonF> strokes;
        QRectF place;
        for (auto it = m_written.begin(); it != m_written.end();) {
            if (it->slide != slide) {
                ++it;
                continue;
            }
            strokes.append(it->points);
            place |= it->points.boundingRect();
            dropWritten(*it);
            it = m_written.erase(it);
        }
        if (!slide)
            continue;
        const QString text = board()->recognizeHandwriting(strokesPicture(strokes, m_writtenWidth));
        if (text.isEmpty()) {
            MyLog::instance()->outputMessage(QStringLiteral("Handwriting: nothing was recognised in %1 strokes.").arg(strokes.size()));
            continue;
        }
        writeText(slide, text, place.topLeft());
    }
}

void HandwritingMode::writeText(Slide* slide, const QString& text, const QPointF& at)
{
    BoardState* state = board()->boardState();
    TextElement* target = state->textElement();
    // Only a text on the shown page takes the writing: one taken off the page (an undone
    // creation, a removal) stays alive for its undo step but must not change behind the scenes.
    if (target && target->scene() && target->scene() == board()->currentSlide()) {
        QTextCursor cursor = target->textCursor();
        QTextCharFormat format = cursor.charFormat();
        format.setForeground(state->inkColor());
        cursor.insertText(text, format);
        target->setTextCursor(cursor);
        return;
    }
    auto* element = new TextElement;
    QFont font = element->font();
    if (state->textRecognitionFontSize() > 0)
        font.setPointSizeF(state->textRecognitionFontSize());
    element->setFont(font);
    element->setDefaultTextColor(state->inkColor());
    element->setPlainText(text);
    element->setPos(at);
    slide->add(element, false);
    board()->undoManager()->push(new AddAction(slide, element));
}
