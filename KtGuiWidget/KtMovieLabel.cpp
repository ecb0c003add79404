/*
 * Owns the movie being played and lends it to the label. A click is a left press whose release
 * comes before any move with the button held; the pressed flag carries that between the mouse
 * events.
 */
#include "KtMovieLabel.h"

#include <QMouseEvent>
#include <QMovie>

struct KtMovieLabel::Private
{
    bool pressed = false;
    std::unique_ptr<QMovie> movie;
};

KtMovieLabel::KtMovieLabel(QString fileName, QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f)
    , d(std::make_unique<Private>())
{
    changeMovie(fileName);
}

KtMovieLabel::~KtMovieLabel()
{
    setMovie(nullptr);  // the label must not keep a pointer to the movie it is about to lose
}

void KtMovieLabel::changeMovie(QString fileName)
{
    auto movie = std::make_unique<QMovie>(fileName);
    // The label must get the new movie first, as the next assignment destroys the old one.
    setMovie(movie.get());
    d->movie = std::move(movie);
    d->movie->start();
}

void KtMovieLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Lets the parent have presses of other buttons.
        event->ignore();
        return;
    }
    d->pressed = true;
    event->accept();
}

void KtMovieLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        d->pressed = false;
}

void KtMovieLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && d->pressed) {
        emit clicked();
        d->pressed = false;
    }
    QLabel::mouseReleaseEvent(event);
}
