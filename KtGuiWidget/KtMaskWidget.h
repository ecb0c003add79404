#pragma once
// A borderless, always-on-top window shaped by a picture: only the picture's opaque part shows and
// takes clicks. A movable one follows the left button when dragged; a press released without
// moving is a click.

#include "KtGuiWidgetExport.h"

#include <QWidget>

#include <memory>

class KTGUIWIDGET_EXPORT KtMaskWidget : public QWidget
{
    Q_OBJECT

public:
    KtMaskWidget(QPixmap picture, bool movable, QWidget* parent = nullptr);
    ~KtMaskWidget() override;

signals:
    // The step of one drag move, in screen pixels.
    void moveDistance(QPoint distance);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
