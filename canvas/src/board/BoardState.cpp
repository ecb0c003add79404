/*
 * Keeps a board's current drawing settings: ink, figure, writing brush, point eraser and text
 * recognition values, plus the text element that handwriting goes into. Setters store what they
 * are given without range checks, and they neither emit a signal nor repaint, so a new value
 * counts from the next time a getter is called. Nearly all of it sits in Private; the pixel fill
 * colour and the touching flag are members of the class itself.
 */
#include "canvas/BoardState.h"

#include "canvas/TextElement.h"

#include <QPointer>
#include <QString>

struct BoardState::Private
{
    QColor inkColor = Qt::black;
    int inkThickness = 4;
    QString inkImagePath;
    QString inkImageKey;
    QColor figureForeground = Qt::black;
    // Alpha is 0, so a figure filled with this colour lets what lies under it show through until
    // another colour is set.
    QColor figureBackground = Qt::transparent;
    int figureThickness = 3;
    QColor writingBrushColor = Qt::black;
    double writingBrushThickness = 10.0;
    QSizeF pointEraserSize = QSizeF(30, 30);
    double textRecognitionFontSize = 36.0;
    // 2000 is two seconds.
    int textRecognitionMilliSecond = 2000;
    // Guarded: the element may be destroyed while it is the target.
    QPointer<TextElement> textElement;
};

BoardState::BoardState()
    : m_pixelFillColor(Qt::black)
    , d(std::make_unique<Private>())
{
}

// Defaulted here, where Private is complete, because a std::unique_ptr needs the full type to
// delete it.
BoardState::~BoardState() = default;

void BoardState::setInkColor(const QColor& color) { d->inkColor = color; }
QColor BoardState::inkColor() const { return d->inkColor; }
void BoardState::setInkThickness(int thickness) { d->inkThickness = thickness; }
int BoardState::inkThickness() const { return d->inkThickness; }

void BoardState::setInkImage(const QString& path, const QString& key)
{
    // Path and key are replaced together: to change just one, pass the other's present value
    // again.
    d->inkImagePath = path;
    d->inkImageKey = key;
}

QString BoardState::inkImagePath() const { return d->inkImagePath; }
QString BoardState::inkImageKey() const { return d->inkImageKey; }

void BoardState::setFigureForegroundColor(const QColor& color) { d->figureForeground = color; }
QColor BoardState::figureForegroundColor() const { return d->figureForeground; }
void BoardState::setFigureBackgroundColor(const QColor& color) { d->figureBackground = color; }
QColor BoardState::figureBackgroundColor() const { return d->figureBackground; }
void BoardState::setFigureThickness(int thickness) { d->figureThickness = thickness; }
int BoardState::figureThickness() const { return d->figureThickness; }

void BoardState::setWritingBrushColor(const QColor& color) { d->writingBrushColor = color; }
QColor BoardState::writingBrushColor() const { return d->writingBrushColor; }
void BoardState::setWritingBrushThickness(double thickness) { d->writingBrushThickness = thickness; }
double BoardState::writingBrushThickness() const { return d->writingBrushThickness; }

void BoardState::setPointEraserSize(const QSizeF& size) { d->pointEraserSize = size; }
QSizeF BoardState::pointEraserSize() const { return d->pointEraserSize; }

void BoardState::setTextRecognitionFontSize(double size) { d->textRecognitionFontSize = size; }
double BoardState::textRecognitionFontSize() const { return d->textRecognitionFontSize; }
void BoardState::setTextRecognitionMilliSecond(int milliseconds) { d->textRecognitionMilliSecond = milliseconds; }
int BoardState::textRecognitionMilliSecond() const { return d->textRecognitionMilliSecond; }
// Takes no ownership. Null clears the target, as Slide::remove does when the target element leaves
// its page.
void BoardState::setTextElement(TextElement* element) { d->textElement = element; }
// Null when no target is set or the element has been destroyed since, so test the result before
// using it.
TextElement* BoardState::textElement() const { return d->textElement; }

void BoardState::setTouchingBoard(bool touching)
{
    m_bTouchingBoard = touching;
}
