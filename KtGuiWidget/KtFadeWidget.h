#pragma once
// A titled pop-up panel that arrives in two animated phases: a 20-pixel strip slides in towards
// its anchor point, then widens to its full width. Drawn as a light rounded panel with a dark title
// bar and a small dark pointer at its lower left corner.

#include "KtGuiWidgetExport.h"

#include <QWidget>

#include <memory>

class KtToolButton;
class QHBoxLayout;

class KTGUIWIDGET_EXPORT KtFadeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtFadeWidget(QWidget* parent = nullptr);
    ~KtFadeWidget() override;

    // The point the panel arrives at, in the coordinates move() uses for this widget.
    void setOriPos(int x, int y);
    // The size the panel reaches at the end.
    void setOriSize(int w, int h);
    void setTitle(const QString& title);
    // Starts (or restarts) the appearance from the strip.
    void showExpan();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The close button and a title row (a stretch, then the button) for a subclass to install;
    // this class shows neither.
    KtToolButton* closeButton() const;
    QHBoxLayout* titleRowLayout() const;

private slots:
    void onShow();
    void onExpansion();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
