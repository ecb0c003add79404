#pragma once
// A painted tile: a colour tile with a red delete badge at its top-left corner, or a grey "add"
// face with a white plus.

#include "KtGuiWidgetExport.h"

#include <QWidget>

#include <memory>

class KTGUIWIDGET_EXPORT KtWidgetwithDelete : public QWidget
{
    Q_OBJECT

public:
    explicit KtWidgetwithDelete(QWidget* parent = nullptr);
    ~KtWidgetwithDelete() override;

    // A tile starts in tile face, deletable, with an invalid colour until one is set.
    void setTileColor(const QColor& color);
    void setAddMode(bool addMode);
    void setDeletable(bool deletable);

signals:
    // Both carry the tile's parent widget.
    void addSignal(QWidget* owner);
    void deleteSignal(QWidget* owner);
    void clickSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
