#pragma once
// What the two small toolbars at the bottom corners of the main window share: a row of captioned
// SVG buttons keyed by id, a light rounded background shape, and the captions that show only
// while the toolbar is 97 (design) pixels high. KtToolWidgetLeft and KtToolWidgetRight add their
// buttons and what the buttons do. GUI thread only.

#include "widget/Kt4KWidget.h"

#include <QColor>
#include <QMap>

#include <functional>

class IApplication;
class KtSvgTextButtonWidget;
class MainWindow;
class QHBoxLayout;

class KtSideToolBar : public Kt4KWidget
{
    Q_OBJECT

public:
    KtSideToolBar(IApplication* app, QWidget* parent);

    KtSvgTextButtonWidget* button(int id) const { return m_buttons.value(id); }
    // Colour of the rounded background shape.
    void setShapeColor(const QColor& color);

signals:
    // One of the toolbar's buttons was pressed (the main window closes the selection frame).
    void btnClicked();

protected:
    // Reports the press and opens or closes the main window's popup or panel of that number.
    void openPopup(int number);
    // A w x h design-pixel button with its caption, appended to the row; clicked runs onClick.
    KtSvgTextButtonWidget* addButton(int id, const QString& caption, const QString& svgPath, int w, int h,
                                     std::function<void()> onClick);
    QHBoxLayout* row() const { return m_row; }
    MainWindow* mainWindow() const;
    IApplication* application() const { return m_pApp; }

    void paintEvent(QPaintEvent* event) override;

private:
    IApplication* m_pApp;
    QHBoxLayout* m_row;
    QMap<int, KtSvgTextButtonWidget*> m_buttons;  // children of the toolbar
    QColor m_shapeColor = QColor(224, 224, 224, 50);
};
