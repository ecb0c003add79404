#pragma once
// The painted frame of the framework's frameless windows and dialogs (KtWidgetBase, KtDialogBase):
// a light rounded body, a black title bar with the title in bold white, a close icon at its right
// end, and drag-to-move by the title bar. The members are the windows' own: subclasses set title,
// titlePointSize and titleHeight directly. Sizes follow the tool programs' scaling rule, read anew
// at each paint and mouse event.

#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class KtTitleFrame
{
protected:
    explicit KtTitleFrame(int pointSize, const QString& text = QString());

    // The close icon's square (edges included), unpressed.
    QRect closeSquare(int windowWidth) const;
    void paintFrame(QWidget& window) const;
    // Where no compositing manager composes the window, its transparent corners would come out
    // black: the window then keeps to its rounded body.
    void shapeFrame(QWidget& window) const;
    // The mouse handling. pressFrame tells whether the window repaints; releaseFrame whether the
    // press and the release both lay on the close icon (the window repaints after every release).
    bool pressFrame(const QMouseEvent& event, int windowWidth);
    void moveFrame(QWidget& window, const QMouseEvent& event) const;
    bool releaseFrame(const QMouseEvent& event, int windowWidth);

    int titleHeight;       // 26 by the height factor at construction
    int titlePointSize;
    QString title;
    bool closePressed = false;
    bool titlePressed = false;
    QPoint dragStart;
};

// The frame on a window class (QWidget or QDialog): the mouse handling and the paint. A close icon
// clicked calls closeClicked() and then close().
template <typename Window>
class KtTitledWindow : public Window, protected KtTitleFrame
{
protected:
    KtTitledWindow(QWidget* parent, Qt::WindowFlags flags, int pointSize, const QString& text)
        : Window(parent, flags)
        , KtTitleFrame(pointSize, text)
    {
        this->setAttribute(Qt::WA_TranslucentBackground);
    }

    // Emits the window's onClose_signals.
    virtual void closeClicked() = 0;

    void mousePressEvent(QMouseEvent* event) override
    {
        if (pressFrame(*event, this->width()))
            this->update();
        Window::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        moveFrame(*this, *event);
        Window::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool clicked = releaseFrame(*event, this->width());
        this->update();
        if (clicked) {
            closeClicked();
            this->close();
        }
        Window::mouseReleaseEvent(event);
    }
    void paintEvent(QPaintEvent*) override { paintFrame(*this); }
    void resizeEvent(QResizeEvent* event) override
    {
        Window::resizeEvent(event);
        shapeFrame(*this);
    }
    void showEvent(QShowEvent* event) override
    {
        Window::showEvent(event);
        shapeFrame(*this);
    }
};
