#pragma once
// The panel behind the custom toolbar editor's preview band, painted in the toolbar's background
// colour.

#include "widget/Kt4KWidget.h"

#include <QColor>

class KtMainWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    explicit KtMainWidget(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Repaints.
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = QColor(255, 255, 255, 255);
};
