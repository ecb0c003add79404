#pragma once
// The small floating palette that the settings dialog opens beside each of its default-colour
// buttons: eight swatches and an eyedropper in a 3 x 3 grid on a dark rounded panel. Kind 1 holds
// the drawing colours, kind 0 the fill colours; any other kind only the eyedropper. A click emits
// the colour; the palette stores nothing. GUI thread only.

#include "widget/Kt4KWidget.h"

#include <QColor>
#include <QList>

class KtSvgToolButton;

class KtSelectColorWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    KtSelectColorWidget(QWidget* parent, int kind);

    // Marks every swatch whose colour equals colour (QColor equality: the same colour in another
    // model is not equal); unmarks none.
    void setCurrentColor(const QColor& colour);

    const QList<QColor>& colours() const { return m_colours; }
    // The swatches in grid order, then the eyedropper.
    const QList<KtSvgToolButton*>& buttons() const { return m_buttons; }
    KtSvgToolButton* eyedropper() const { return m_pStraw; }

signals:
    void on_SelectColor(QColor colour);

public slots:
    void on_color_slot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QColor> m_colours;
    QList<KtSvgToolButton*> m_buttons;
    KtSvgToolButton* m_pStraw = nullptr;
};
