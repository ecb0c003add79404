#pragma once
// The camera window's zoom popup: zoom out, restore and zoom in, in steps of 0.1 between 0.5 and
// 4. The zoom itself is not clamped: the button that would leave the range is disabled, so the
// zoom may end a step's rounding beyond it (4.0000000447 after 30 steps in). Restore is shown
// only while the zoom is not 1. A child of the camera window, which places and shows it.

#include "widget/KtFadesWidget.h"

class KtSvgTextButtonWidget;

class KtZoomForm : public KtFadesWidget
{
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 210;
    static constexpr int kDesignHeight = 130;
    static constexpr double kMinimumZoom = 0.5;
    static constexpr double kMaximumZoom = 4.0;
    // The step in single precision, as the zoom has always stepped (0.100000001490116).
    static constexpr double kStep = double(0.1f);

    explicit KtZoomForm(QWidget* parent);

    // Enables and disables the zoom buttons at the limits.
    void updateZoomButtons();

    double zoomValue() const { return m_zoom; }
    KtSvgTextButtonWidget* zoomInButton() const { return m_pZoomIn; }
    KtSvgTextButtonWidget* zoomOutButton() const { return m_pZoomOut; }
    KtSvgTextButtonWidget* resetButton() const { return m_pReset; }

signals:
    void zoom(double rValue);
    void restore();

public slots:
    void onZoomIn();
    void onZoomOut();
    void onRestore();

private:
    void select(KtSvgTextButtonWidget* chosen);

    // The pictures are named the other way round: "zoomin.svg" shows the minus sign.
    KtSvgTextButtonWidget* m_pZoomOut = nullptr;
    KtSvgTextButtonWidget* m_pReset = nullptr;
    KtSvgTextButtonWidget* m_pZoomIn = nullptr;
    double m_zoom = 1.0;
};
