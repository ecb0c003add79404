#pragma once
// A pen picture with call-out lines to its buttons, the page of every pen tab: it paints one
// picture at its top-left corner, sized for the primary screen from its natural (design) size,
// and nothing else. Its owner sets its size and places the rows of switches and lists on it.

#include <QPixmap>
#include <QWidget>

class PenImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PenImageWidget(QWidget* parent = nullptr);

    // Loads the picture at `path` at its natural size times the screen factors (the single
    // factor on both axes while `uniformScaling`, else the per-axis ones), keeping its aspect
    // ratio; a picture that cannot be read paints nothing. Shown at the next paint.
    void setImage(const QString& path);
    const QPixmap& image() const { return m_picture; }

    // Clear it before setImage for the per-axis factors.
    bool uniformScaling = true;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
