#pragma once
// Ties the three main toolbars together: the side flag that tells at which edge the side panels
// open, the exchange of the two side toolbars, the tips option on all three, and the caption and
// background colours of the side toolbars, in step with the centre toolbar, the open panels and
// the page colour. Never shown. The main window creates it without parent and owns it; the page
// panels report page colours to it and the side toolbars their own colour. GUI thread only.

#include "widget/Kt4KWidget.h"

#include <QColor>

class IApplication;
class KtToolWidgetCenter;
class KtToolWidgetLeft;
class KtToolWidgetRight;
class IToolbarHost;

class KtToolsWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    KtToolsWidget(IApplication* app, QWidget* parent = nullptr);

    // 0: the menu, tools and resource panels open at the left edge, the page panels at the
    // right; 1: the two sides exchanged.
    int sideFlag() const { return m_sideFlag; }
    bool isExchanged() const { return m_exchanged; }

    // Takes the three toolbars from the main window and follows the side toolbars' requests.
    void initConnections();
    // Captions on (height 97) or off (64) on all three toolbars; lays the main window out again.
    void setToolTipMode(bool on);
    // The side toolbars' background after the popups closed or the centre toolbar moved.
    void setToolbarBackgroundColor(const QColor& color);
    // The page's background changed: the captions of all three toolbars follow it.
    void updateToolbarColors(QColor pageColor);

    QColor leftBackgroundColor() const { return m_leftBackground; }
    QColor rightBackgroundColor() const { return m_rightBackground; }
    int leftPanelWidth() const { return m_leftPanelWidth; }
    int rightPanelWidth() const { return m_rightPanelWidth; }
    int leftToolbarHeight() const { return m_leftToolbarHeight; }
    int rightToolbarHeight() const { return m_rightToolbarHeight; }

public slots:
    void on_changetooltip_slot(bool on);
    // Exchanges the side toolbars and the edges of the side panels.
    void on_changetoolsbar_slot();
    // A side toolbar changed its own look (its panel opened or closed).
    void on_changetoolleftbackgroundcolor_slot(int panelWidth, int toolbarHeight, QColor color);
    void on_changetoolrightbackgroundcolor_slot(int panelWidth, int toolbarHeight, QColor color);

private:
    IToolbarHost* mainWindow() const;
    QColor centreBackground() const;
    void recordToolbarHeights();

    IApplication* m_pApp;
    KtToolWidgetLeft* m_pLeft = nullptr;
    KtToolWidgetCenter* m_pCenter = nullptr;
    KtToolWidgetRight* m_pRight = nullptr;
    int m_sideFlag = 0;
    int m_leftPanelWidth = 0;
    int m_leftToolbarHeight = 0;
    int m_rightPanelWidth = 0;
    int m_rightToolbarHeight = 0;
    QColor m_leftBackground = QColor(255, 255, 255, 80);
    QColor m_rightBackground = QColor(255, 255, 255, 80);
    bool m_exchanged = false;
};
