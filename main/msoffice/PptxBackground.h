#pragma once
// The background a slide shows: its own, else its layout's, else its master's (p:bg), given as a
// fill of its own (p:bgPr) or as one of the theme's background fills in a colour (p:bgRef). The
// page gets a solid one as its colour and any other (gradient, picture, pattern) as its picture.
// Made for one slide on the import's thread.

#include <QColor>
#include <QDomElement>
#include <QImage>
#include <QSize>

#include <memory>

class PptxPackage;
struct PptxPart;
struct PptxSlide;

class PptxBackground
{
public:
    PptxBackground(const PptxPackage& package, const PptxSlide& slide);

    // No background of its own, nor of its layout or master: the page stays as it is.
    bool isNone() const { return m_fill.isNull(); }
    // A single colour: colour() is it.
    bool isSolid() const;
    QColor colour() const;
    // The background at pixels (the slide's size on the board); null when it cannot be drawn.
    QImage picture(const QSize& pixels) const;

private:
    const PptxPackage& m_package;
    const PptxSlide& m_slide;
    std::shared_ptr<PptxPart> m_part;   // the part whose p:bg it is
    QDomElement m_fill;
    QDomElement m_reference;            // the p:bgRef that named a theme fill, else null
};
