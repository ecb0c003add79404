#pragma once
// The text of one shape of a presentation package, as the objects import brings it to the board:
// Qt rich-text HTML of its paragraphs, each with what it inherits level by level from the shape's
// own list style, its placeholders on the layout and the master, and the master's (for a
// placeholder) or the presentation's (for any other shape) text styles: alignment, margins and
// first-line indent, spacing, bullets and automatic numbering, and its runs' sizes, faces,
// weights and colours; and the body around the text: its insets, its anchoring and its autofit.
// Lengths in the HTML are pixels at pixelsPerPoint, sizes in points, so that the text lays out
// as it would at that many pixels a point. Made for one shape on the import's thread.

#include <QDomElement>
#include <QList>
#include <QString>

class PptxPackage;
struct PptxShape;
struct PptxSlide;

class PptxText
{
public:
    // The text body's frame.
    struct Body
    {
        double left = 7.2;     // insets, points
        double top = 3.6;
        double right = 7.2;
        double bottom = 3.6;
        int anchor = 1;        // Office's MsoVerticalAnchor: top 1, middle 3, bottom 4
        bool wrap = true;
        bool shrink = false;   // autofit: the text is made smaller to fit (fontScale below)
        bool grow = false;     // autofit: the shape grows with its text
        double fontScale = 1.0;
        double spacingReduction = 0.0;   // of the line spacing, 0 to 1
    };

    PptxText(const PptxPackage& package, const PptxSlide& slide, const PptxShape& shape);

    // How many pixels a point of a font has on the board: the screen's logical resolution over 72.
    // Set on the GUI thread before an import, read on the import's thread.
    static void setPixelsPerPoint(double pixelsPerPoint);
    static double pixelsPerPoint();

    Body body() const { return m_body; }
    QString html(double pixelsPerPoint) const;

private:
    // The level properties (a:lvlNpPr) that paragraphs of level (1 to 9) inherit, nearest first:
    // the shape's own and its placeholders', or (shared) the master's or the presentation's.
    QList<QDomElement> levelStyles(int level, bool shared) const;
    void readBody();

    const PptxPackage& m_package;
    const PptxSlide& m_slide;
    const PptxShape& m_shape;
    QDomElement m_txBody;
    QDomElement m_placeholder;
    QList<QDomElement> m_inheritedBodies;   // the txBody of the layout's, then the master's placeholder
    Body m_body;
};
