#pragma once
// A label that plays an animated picture (the busy animation of progress windows) and reports a
// press released without moving as a click.

#include "KtGuiWidgetExport.h"

#include <QLabel>

#include <memory>

class KTGUIWIDGET_EXPORT KtMovieLabel : public QLabel
{
    Q_OBJECT

public:
    // Starts playing the file (format taken from its content) at once.
    explicit KtMovieLabel(QString fileName, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~KtMovieLabel() override;

    // Replaces the movie by one of `fileName` and starts it.
    void changeMovie(QString fileName);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
