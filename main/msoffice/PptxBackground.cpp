/*
 * Finds the background that applies to a slide and gives it as a plain colour or a painted
 * picture. The constructor settles the fill, the part whose relationships serve its pictures and
 * the theme reference that supplies the placeholder colour; colour() and picture() only read
 * these. Both lay the fill over white.
 */
#include "msoffice/PptxBackground.h"

#include "msoffice/PptxFillPainter.h"
#include "msoffice/PptxPackage.h"
#include "msoffice/PptxXml.h"

#include <QPainter>

namespace {

using PptxXml::child;

// The first fill among the children of holder.
QDomElement fillIn(const QDomElement& holder)
{
    // Children that are no fill are passed over; a:noFill ends the search too, and the constructor
    // turns it into a null fill.
    for (QDomElement e = holder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (PptxFillPainter::isFill(e) || e.tagName() == QLatin1String("a:noFill"))
            return e;
    }
    return QDomElement();
}

} // namespace

PptxBackground::PptxBackground(const PptxPackage& package, const PptxSlide& slide)
    : m_package(package)
    , m_slide(slide)
{
    // The nearest part wins: the first with a p:bg ends the search, even if that gives no fill.
    for (const std::shared_ptr<PptxPart>& part : {slide.slide, slide.layout, slide.master}) {
        if (!part)
            continue;
        const QDomElement background = child(child(part->document.documentElement(), "p:cSld"), "p:bg");
        if (background.isNull())
            continue;
        m_part = part;
        const QDomElement own = child(background, "p:bgPr");
        if (!own.isNull()) {
            m_fill = fillIn(own);
        } else {
            // A background fill of the theme, counted from 1001, in the reference's colour.
            m_reference = child(background, "p:bgRef");
            // A missing or unreadable idx gives 0 and so no fill. For 1003 the loop steps twice,
            // to the third entry; past the list's end the fill is null.
            const int index = m_reference.attribute(QStringLiteral("idx")).toInt();
            const QDomElement theme = slide.theme ? slide.theme->document.documentElement() : QDomElement();
            const QDomElement list = child(child(child(theme, "a:themeElements"), "a:fmtScheme"), "a:bgFillStyleLst");
            QDomElement fill = list.firstChildElement();
            for (int i = 1001; i < index && !fill.isNull(); ++i)
                fill = fill.nextSiblingElement();
            if (index >= 1001)
                m_fill = fill;
            // A theme's picture fill names its picture in the theme's relationships.
            if (m_fill.tagName() == QLatin1String("a:blipFill"))
                m_part = slide.theme;
        }
        if (m_fill.tagName() == QLatin1String("a:noFill"))
            m_fill = QDomElement();
        return;
    }
}

bool PptxBackground::isSolid() const
{
    return m_fill.tagName() == QLatin1String("a:solidFill");
}

QColor PptxBackground::colour() const
{
    if (!isSolid())
        return QColor();
    double alpha = 1.0;
    // With a p:bgPr background m_reference is a null element, so no theme reference supplies the
    // placeholder.
    const PptxColour placeholder = m_package.colourOf(m_slide, m_reference, PptxColour());
    QColor colour = m_package.colourOf(m_slide, m_fill, placeholder, &alpha).colour;
    // A page has no see-through background: what shows through a slide's is white.
    QColor shown = Qt::white;
    // Black at an alpha of 0.25 gives 0.75 in each channel, a light grey.
    shown.setRgbF(colour.redF() * alpha + (1 - alpha), colour.greenF() * alpha + (1 - alpha), colour.blueF() * alpha + (1 - alpha));
    return shown;
}

QImage PptxBackground::picture(const QSize& pixels) const
{
    if (isNone() || pixels.isEmpty())
        return QImage();
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Taken from the width alone: 960 pixels for a 720 point slide give 1.33.
    const double pixelsPerPoint = pixels.width() / m_package.slideSize().width();
    const PptxColour placeholder = m_package.colourOf(m_slide, m_reference, PptxColour());
    // A fill that cannot be painted gives a null image instead of a white page.
    if (!PptxFillPainter(m_package, m_slide, m_part).paint(painter, QRectF(picture.rect()), m_fill, placeholder, pixelsPerPoint))
        return QImage();
    return picture;
}
