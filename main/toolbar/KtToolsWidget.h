#pragma once
// The holder of the main toolbars' shared state: the side flag that tells at which edge the side
// panels open, the toolbar height of the tips mode, and the background colour of the two side
// toolbars. Never shown. The main window creates it without parent and owns it. GUI thread only.
//
// Only what the main window uses is here yet: the side flag with the exchange of the side
// toolbars, the tips mode with its heights, the background colour. The colour rules of the side
// toolbars come with the toolbars.

#include "widget/Kt4KWidget.h"

#include <QColor>

class IApplication;
class KtToolWidgetCenter;
class KtToolWidgetLeft;
class KtToolWidgetRight;
class MainWindow;

class KtToolsWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    KtToolsWidget(IApplication* app, QWidget* parent = nullptr);

    // 0: the menu, tools and resource panels open at the left edge, the page panels at the
    // right; 1: the two sides exchanged.
    int sideFlag() const { return m_sideFlag; }
    bool isExchanged() const { return m_exchanged; }

    // Takes the three toolbars from the main window and follows the side toolbars' exchange
    // request.
    void initConnections();
    // Captions on (height 97) or off (64) on all three toolbars; lays the main window out again.
    void setToolTipMode(bool on);
    void setToolbarBackgroundColor(const QColor& color);
    QColor leftBackgroundColor() const { return m_leftBackground; }
    QColor rightBackgroundColor() const { return m_rightBackground; }

public slots:
    void on_changetooltip_slot(bool on);
    // Exchanges the side toolbars and the edges of the side panels.
    void on_changetoolsbar_slot();

private:
    MainWindow* mainWindow() const;

    IApplication* m_pApp;
    KtToolWidgetLeft* m_pLeft = nullptr;
    KtToolWidgetCenter* m_pCenter = nullptr;
    KtToolWidgetRight* m_pRight = nullptr;
    int m_sideFlag = 0;
    bool m_exchanged = false;
    QColor m_leftBackground = QColor(255, 255, 255, 80);
    QColor m_rightBackground = QColor(255, 255, 255, 80);
};
