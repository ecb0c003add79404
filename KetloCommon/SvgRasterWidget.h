#pragma once
// A hidden widget that renders an SVG file into a pixmap or image of any size on a transparent
// background, stretched to the requested size whatever the picture's own proportions, and rendered
// anew for each size. The board program and the tool programs each keep one, their
// KtSvgTransformPng. Never shown. GUI thread only, and not reentrant: each call changes the
// widget's size and path.

#include "KetloCommonExport.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT SvgRasterWidget : public QWidget
{
    Q_OBJECT

public:
    // A path that names no readable SVG gives a fully transparent result of the requested size;
    // a size with a zero or negative side gives a null pixmap.
    QPixmap toPixmap(const QString& svgPath, const QSize& size);
    QImage toImage(const QString& svgPath, const QSize& size);
    ~SvgRasterWidget() override;

protected:
    explicit SvgRasterWidget(QWidget* parent = nullptr);
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
