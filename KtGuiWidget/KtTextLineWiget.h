#pragma once
// A one-line caption strip: bold centred text on a background colour, with a dotted grey line
// along its bottom edge.
// "Wiget" kept: the class name is the one the board program's panels know.

#include "KtGuiWidgetExport.h"

#include <QWidget>

#include <memory>

class KTGUIWIDGET_EXPORT KtTextLineWiget : public QWidget
{
    Q_OBJECT

public:
    explicit KtTextLineWiget(QString text, QWidget* parent = nullptr);
    ~KtTextLineWiget() override;

    void setText(QString text);
    void setColor(QColor textColour, QColor backgroundColour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
