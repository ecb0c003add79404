#pragma once
// The page-play pen colour popup: a strip of colour buttons beside the page-play pen button. The
// main window creates one (parent: its central widget) and places it. GUI thread only.
//
// Only the popup and its interface are here yet; the colour buttons come with the slide show.

#include "widget/Kt4KWidget.h"

#include <QColor>

class KtPagePlayColorWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    explicit KtPagePlayColorWidget(QWidget* parent = nullptr);

    // Checks the button of the current pen colour.
    void refreshColorButtons();

signals:
    void on_changecolor_signal(QColor color);

public slots:
    void on_changepencolor_slot(QColor color);

private:
    QColor m_penColor;
};
