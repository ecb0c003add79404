#pragma once
// The board program's colour picker: a frameless panel titled "Select Color" over a colour map.
// While it is shown every press on the screen, inside the dialog or outside it, takes the colour
// of the screen pixel under the pointer, shown as a swatch and as its name, until "OK" accepts it.
// From 300 ms after it is shown it holds the mouse grab and an eyedropper cursor; both are given
// back whenever it closes, by OK, its close area, Escape or its owner. Callers run it modally and
// read selectedColor after an accepted result. GUI thread only.

#include "Eyedropper.h"

#include <QColor>
#include <QCursor>
#include <QDialog>

class KtLabel;
class KtSToolButton;
class KtSvgToolButton;

class KtColorsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KtColorsDialog(QWidget* parent = nullptr);
    ~KtColorsDialog() override;

    // Invalid while nothing was picked.
    QColor selectedColor() const { return m_color; }

public slots:
    void on_ok_slot();
    void onGrabMouseDelay();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool inOkArea(const QPoint& global) const;
    bool inCloseArea(const QPoint& global, int w, int h) const;
    void pickColourAt(const QPoint& global);

    KtLabel* m_pColorLabel;
    KtSToolButton* m_pOkButton;
    KtSvgToolButton* m_pCloseButton;
    KtSvgToolButton* m_pColorButton;
    QColor m_color;
    QCursor m_strawCursor;
    Vorin::Common::Eyedropper m_eyedropper;
};
