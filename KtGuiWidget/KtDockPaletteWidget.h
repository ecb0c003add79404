#pragma once
// The abstract base of the pages a KtDockPanel shows. A page gives its two tab pictures and says
// in which modes it is visible. The order of the three virtual operations is part of the library's
// interface: the board program derives pages from this class.

#include "KtGuiWidgetExport.h"

#include <QPixmap>
#include <QWidget>

// Passed through to the pages' mode test; the values belong to the page classes.
enum eDockMode : int {};

class KTGUIWIDGET_EXPORT KtDockPaletteWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtDockPaletteWidget(QWidget* parent = nullptr);

    // The tab picture while the page is not the one shown; the base has none.
    virtual QPixmap iconEnable() const;
    // The tab picture while the page is the one shown; the base has none.
    virtual QPixmap iconDisable() const;
    virtual bool isVisibleInMode(eDockMode mode) = 0;

public slots:
    // Shows the page when it is visible in `newMode`, hides it otherwise.
    void slotChangeMode(eDockMode newMode);
};
