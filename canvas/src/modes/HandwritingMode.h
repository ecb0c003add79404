#pragma once
// Mode 44, handwriting recognition: the strokes stay on the page as written until the pen has
// rested for the board state's recognition time; then they are read as one picture and go away,
// and the text read goes into the board state's text element at its caret, in the ink colour, or,
// when that element is not on the current page, into a new text at the strokes' place (the
// recognition font size, the ink colour) added as one undo step. Leaving the mode reads what is
// written at once.

#include "modes/StrokeMode.h"

#include <QList>
#include <QPointer>
#include <QPolygonF>
#include <QTimer>

class QImage;
class StrokePreviewItem;

class HandwritingMode : public StrokeMode
{
public:
    explicit HandwritingMode(Board* board);
    ~HandwritingMode() override;

    Q_CANVAS_ENUM::ModeType modeType() const override;
    void deactivate() override;

    // The picture the recogniser reads: the strokes dark on white, scaled so that a line of
    // writing is about a printed line's height, with a margin.
    static QImage strokesPicture(const QList<QPolygonF>& strokes, double width);

protected:
    QColor strokeColor() const override;
    double strokeWidth() const override;
    bool press(const Contact& contact, const QPointF& scenePos) override;
    void finishStroke(Slide* slide, const QList<QPointF>& points) override;

private:
    struct Written
    {
        QPointer<Slide> slide;
        StrokePreviewItem* item = nullptr;
        QPolygonF points;
    };

    // Reads every written stroke, page by page, and drops them.
    void recognizeWritten();
    void writeText(Slide* slide, const QString& text, const QPointF& at);
    static void dropWritten(const Written& written);

    QList<Written> m_written;
    // The width the written strokes were drawn with.
    double m_writtenWidth = 1;
    QTimer m_idle;
};
