/*
 * Runs an animation in a label centred on a white panel. Starting a movie frees the former one,
 * then sizes and places the label; later resizes of the panel only centre it again. The event
 * filter follows the parent only once it has been installed there.
 */
#include "hotkey/UIBase/WaitingWidget.h"

#include "hotkey/gui/SvgPixmap.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>

namespace {
constexpr char kProgressAnimation[] = ":/res/progress.gif";
} // namespace

WaitingWidget::WaitingWidget(QWidget* covered, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_covered(covered)
{
    initServerResources();
    m_label->setObjectName(QStringLiteral("waitingLabel"));
    startMovie(QLatin1String(kProgressAnimation));
}

WaitingWidget::~WaitingWidget()
{
    stopMovie();
}

void WaitingWidget::startMovie(const QString& fileName)
{
    if (m_movie)
        stopMovie();
    // The movie gets no parent, so stopMovie() has to free it, both here and in the destructor.
    m_movie = new QMovie(fileName, QByteArray());
    m_label->setMovie(m_movie);
    m_movie->start();
    // The label shows the whole first frame, centred; no frame, no size.
    m_label->adjustSize();
    m_label->move((width() - m_label->width()) / 2, (height() - m_label->height()) / 2);
}

void WaitingWidget::stopMovie()
{
    // The label lets go first, so that it never shows a freed animation.
    m_label->setMovie(nullptr);
    delete m_movie;
    m_movie = nullptr;
}

bool WaitingWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The guarded pointer turns null when the covered widget is destroyed; the panel then keeps
    // its last geometry.
    if (watched == parent() && event->type() == QEvent::Resize && m_covered)
        setGeometry(m_covered->geometry());
    return QWidget::eventFilter(watched, event);
}

void WaitingWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255, 255));
}

void WaitingWidget::resizeEvent(QResizeEvent* event)
{
    m_label->move((width() - m_label->width()) / 2, (height() - m_label->height()) / 2);
    update();
    QWidget::resizeEvent(event);
}
