#pragma once
// The page-play pen colour popup: a strip of four colour buttons (red, green, blue, black) beside
// the page-play pen button. The main window creates one (parent: its central widget), places it
// and shows or hides it for the centre toolbar. GUI thread only.

#include "widget/Kt4KWidget.h"

#include <QColor>
#include <QList>

class KtSvgToolButton;

class KtPagePlayColorWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    explicit KtPagePlayColorWidget(QWidget* parent = nullptr);

    // Marks the button of the current pen colour, and no other.
    void refreshColorButtons();
    QColor currentColor() const { return m_penColor; }
    QList<KtSvgToolButton*> colorButtons() const { return m_buttons; }

signals:
    // The teacher picked that colour.
    void on_changecolor_signal(QColor color);

public slots:
    void on_colors_slot();
    // The pen colour was changed elsewhere: stored and marked; emits nothing.
    void on_changepencolor_slot(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QColor> m_colors;
    QList<KtSvgToolButton*> m_buttons;
    QColor m_penColor = QColor(255, 0, 0);
};
