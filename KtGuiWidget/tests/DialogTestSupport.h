#pragma once
// Helpers for the tests of the library's dialogs: acting on a modal dialog from a timer, as a
// user would while exec() runs, and reading what a dialog painted.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the modal dialog as soon as one is up, once.
class WhenModalUp : public QObject
{
public:
    explicit WhenModalUp(std::function<void(QWidget*)> act)
        : m_act(std::move(act))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_timer.stop();
                m_act(modal);
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget*)> m_act;
    QTimer m_timer;
};

// The widget as it paints itself, on a transparent background.
inline QImage renderWidget(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The dialogs' black look of a push button: black in the middle of its left edge, corners clear.
inline bool looksBlack(QWidget* button)
{
    const QImage image = renderWidget(button);
    return image.pixelColor(2, image.height() / 2) == QColor(Qt::black) && image.pixelColor(0, 0).alpha() < 255;
}

// How many rows from the top of `image`, down its middle column, are painted opaque black.
inline int blackBandHeight(const QImage& image)
{
    const int x = image.width() / 2;
    int y = 0;
    while (y < image.height() && image.pixelColor(x, y) == QColor(Qt::black))
        ++y;
    return y;
}

// A move with the left button held, straight to `widget` (QTest moves the cursor instead).
inline void dragTo(QWidget* widget, const QPoint& local)
{
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
