#pragma once
// A tool bar with the library's gradient look that reports presses instead of being dragged.

#include "KtGuiWidgetExport.h"

#include <QToolBar>

class KTGUIWIDGET_EXPORT KtToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit KtToolBar(QWidget* parent = nullptr);
    explicit KtToolBar(const QString& title, QWidget* parent = nullptr);

    // A vertical gradient from a black top edge through white to grey-blue.
    void setCustomStyle();
    void hideContextMenu();
    // Appends an expanding spacer, so that what is added after it goes to the far end.
    void addSpacerWidget();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
};
