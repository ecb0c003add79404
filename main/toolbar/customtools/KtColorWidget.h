#pragma once
// The band behind the preview buttons of the custom toolbar editor: a translucent rounded strip,
// 67 pixels wide for each tool, centred in the widget, as the toolbar itself will look.

#include "widget/Kt4KWidget.h"

#include <QColor>

class KtColorWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    explicit KtColorWidget(QWidget* parent = nullptr);

    // itemCount counts the two 30-pixel spacers beside the tools as items; repaints.
    void setBand(int itemCount, const QColor& colour);
    int bandWidth() const { return m_bandWidth; }
    QColor bandColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = QColor(224, 224, 224, 50);
    int m_bandWidth = 0;
};
