#pragma once
// The figure of a shape drag, shown before it is on the page: painted by a transparent widget
// over the board's viewport, not by the scene, so that the page under it is not drawn again at
// each step (the board answers those repaints from its picture of what it last painted). The
// preview never reaches the page, its thumbnails or its records.

#include <QPointer>
#include <QWidget>

#include <memory>

class FigureElement;
class QGraphicsView;

class ShapePreview : public QWidget
{
public:
    explicit ShapePreview(QGraphicsView* view);
    ~ShapePreview() override;

    // Shows figure (page coordinates; owned by the preview) in place of the one shown.
    void show(std::unique_ptr<FigureElement> figure);
    // The figure shown, handed over; the preview is then empty and hidden.
    std::unique_ptr<FigureElement> take();
    // Hides the preview and drops its figure.
    void clear();
    bool isShowing() const { return m_figure != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The viewport area the figure covers.
    QRect areaOf(const FigureElement* figure) const;

    QGraphicsView* m_view;
    std::unique_ptr<FigureElement> m_figure;
};
