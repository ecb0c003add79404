#pragma once
// The library's frameless dialog base: the rounded panel with the black title band, a title row
// built on request, dragging by a band of settable height, and operations that put the title row
// on top of a layout.

#include "KtGuiWidgetExport.h"

#include <QDialog>
#include <QMargins>

#include <memory>

class QHBoxLayout;
class QVBoxLayout;

class KTGUIWIDGET_EXPORT KtWidgetBase : public QDialog
{
    Q_OBJECT

public:
    explicit KtWidgetBase(QWidget* parent = nullptr);
    ~KtWidgetBase() override;

    // A new row for the caller to place: the window title of this moment, a stretch and a close
    // button. The row's label is the one setCaption changes from then on.
    QHBoxLayout* getTitleBarLayout();
    // Changes the title row's caption; nothing before getTitleBarLayout has built the row.
    void setCaption(const QString& caption);
    // The height of the drag zone, in window pixels; the painted band keeps its own height.
    void setTitleHeight(const int& height);

    // Installs a new layout holding `content` (margins 15, 5, 13, 10), without a title row.
    void relayout(QWidget* content);
    // Puts a title row on top of `layout`, which must already be the dialog's layout.
    void relayout(QVBoxLayout* layout);
    void relayoutwithMargins(QVBoxLayout* layout, const QMargins& margins);

    // Direct children whose class is exactly KtPushButton get a push-button filter; plain QWidget
    // containers are searched in the same way, other containers are not entered.
    void subclassButtons();
    void subclassButtons(QWidget* widget);
    void unSubClassButtons();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
