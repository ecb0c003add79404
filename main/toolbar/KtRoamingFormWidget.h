#pragma once
// The popup of the toolbar's roaming (pan and zoom) tool, titled "Roaming": an overview picture of
// the current page on which the user chooses the part to show, a zoom slider from 10 to 400
// percent, the zoom as a percentage, and a reset button. Moving the slider zooms the main board's
// current page; a refresh (updateOverview) sets the slider from the page's zoom without zooming.
// The main window makes one (mode 1), hidden, and shows it beside the toolbar. GUI thread only.

#include "widget/KtFadesWidget.h"

#include <QRectF>

class IApplication;
class KtLabel;
class KtRoamingThumbnailWidget;
class KtSlider;
class KtToolButton;
class QVBoxLayout;

class KtRoamingFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtRoamingFormWidget(IApplication* app, int mode, QWidget* parent);
    ~KtRoamingFormWidget() override;

    // Slider position 0-140 to zoom percentage (10-400; 0 outside the range), and back (positions
    // outside 0-140 come back for zooms outside 1-400; the slider clamps them).
    static int zoomPercentForPosition(int position);
    static int positionForZoomPercent(int percent);

    // Takes a new overview of the main board's current page and sets the slider from its zoom,
    // without zooming. Without a main window, board or page nothing changes.
    void updateOverview();

    KtRoamingThumbnailWidget* overview() const { return m_pOverview; }
    KtSlider* zoomSlider() const { return m_pSlider; }
    KtLabel* percentLabel() const { return m_pPercentLabel; }
    KtToolButton* resetButton() const { return m_pResetButton; }

signals:
    // The part of the page chosen on the overview, in scene units.
    void changeViewRect(QRectF rect);

public slots:
    void onZoomReset();
    void onZoomValueChanged(int position);

private:
    IApplication* m_pApp;
    int m_nMode;
    KtRoamingThumbnailWidget* m_pOverview;
    KtSlider* m_pSlider;
    KtToolButton* m_pResetButton;
    KtLabel* m_pPercentLabel;
    QVBoxLayout* m_pColumnLayout;
    bool m_bUpdating = true;
    double m_screenAspect;
};
