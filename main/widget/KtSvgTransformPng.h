#pragma once
// One hidden, process-wide widget that renders an SVG file into a pixmap or image of any size on a
// transparent background, stretched to the requested size whatever the picture's own proportions.
// Created on first use, never shown and never deleted. GUI thread only, and not reentrant: each
// call changes the shared widget's size and path.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class KtSvgTransformPng : public QWidget
{
    Q_OBJECT

public:
    static KtSvgTransformPng* instance();

    // A path that names no readable SVG gives a fully transparent result of the requested size;
    // a size with a zero or negative side gives a null pixmap.
    QPixmap toPixmap(const QString& svgPath, const QSize& size);
    QImage toImage(const QString& svgPath, const QSize& size);

protected:
    explicit KtSvgTransformPng(QWidget* parent = nullptr);
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_svgPath;
};
