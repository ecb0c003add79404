#pragma once
// A round preview of a pen: a shaded disc with a dot in the pen's colour whose diameter is the
// pen's width.

#include "KtGuiWidgetExport.h"

#include <QPen>
#include <QWidget>

#include <memory>

class KTGUIWIDGET_EXPORT KtShowPaintWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtShowPaintWidget(const QPen& pen, QWidget* parent = nullptr);
    ~KtShowPaintWidget() override;

    void ChangeColor(QColor color);
    // Keeps the colour's red, green and blue; alpha 0 to 255.
    void ChangeColorAlph(int alpha);
    void ChangeWidth(int width);
    void ChangePen(const QPen& pen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
