#pragma once
// Paints a fill of a presentation package (a:solidFill, a:gradFill, a:blipFill, a:pattFill) into
// a rectangle, as the slide shows it: colours through the theme, gradients along their angle or
// from their centre, pictures stretched or tiled, patterns in their two colours. The pictures are
// files of the part that holds the fill. Used on the import's thread.

#include <QDomElement>
#include <QRectF>

#include <memory>

class PptxPackage;
class QPainter;
struct PptxColour;
struct PptxPart;
struct PptxSlide;

class PptxFillPainter
{
public:
    // part: the slide, layout or master that holds the fill, whose relationships name its pictures.
    PptxFillPainter(const PptxPackage& package, const PptxSlide& slide, std::shared_ptr<PptxPart> part);

    // Whether element is a fill this painter draws (a:noFill is none).
    static bool isFill(const QDomElement& element);
    // Paints fill into rect; pixelsPerPoint sizes tiled pictures. placeholder stands in for the
    // "phClr" of a theme's fill. False when nothing was painted (a picture that cannot be read).
    bool paint(QPainter& painter, const QRectF& rect, const QDomElement& fill, const PptxColour& placeholder,
               double pixelsPerPoint) const;

private:
    void paintGradient(QPainter& painter, const QRectF& rect, const QDomElement& fill, const PptxColour& placeholder) const;
    bool paintPicture(QPainter& painter, const QRectF& rect, const QDomElement& fill, double pixelsPerPoint) const;
    void paintPattern(QPainter& painter, const QRectF& rect, const QDomElement& fill, const PptxColour& placeholder) const;

    const PptxPackage& m_package;
    const PptxSlide& m_slide;
    std::shared_ptr<PptxPart> m_part;
};
