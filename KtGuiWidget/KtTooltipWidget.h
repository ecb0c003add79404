#pragma once
// A speech-bubble tool tip: a white rounded box with a light-blue border, a pointer at its lower
// left and one line of centred text. It sizes itself to the text.

#include "KtGuiWidgetExport.h"

#include <QWidget>

#include <memory>

class KTGUIWIDGET_EXPORT KtTooltipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtTooltipWidget(QWidget* parent = nullptr);
    ~KtTooltipWidget() override;

    // Shows `text` in `font` and resizes the bubble to the text plus 25 x 50 pixels.
    void setText(QString text, const QFont& font);
    QString text() const;
    void setTextColor(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
