/*
 * Draws one DrawingML fill into a rectangle with QPainter. paint() looks at the fill's tag and
 * hands gradients, pictures and patterns to a private method, while a solid colour is filled on
 * the spot. Colours are looked up in the package for the given slide, with an alpha that starts at
 * opaque and is then put into the QColor. The object keeps references to the package and the
 * slide, so both must outlive it, and painting changes none of its fields.
 */
#include "msoffice/PptxFillPainter.h"

#include "msoffice/OfficeLog.h"
#include "msoffice/PptxPackage.h"
#include "msoffice/PptxXml.h"

#include "platform/PictureLimit.h"

#include <QImageReader>
#include <QMap>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

using PptxXml::child;

// Office's preset patterns as Qt draws them, the nearest each.
Qt::BrushStyle patternStyle(const QString& preset)
{
    static const QMap<QString, Qt::BrushStyle> styles{
        {"pct5", Qt::Dense7Pattern},   {"pct10", Qt::Dense7Pattern},  {"pct20", Qt::Dense6Pattern},
        {"pct25", Qt::Dense6Pattern},  {"pct30", Qt::Dense5Pattern},  {"pct40", Qt::Dense5Pattern},
        {"pct50", Qt::Dense4Pattern},  {"pct60", Qt::Dense3Pattern},  {"pct70", Qt::Dense3Pattern},
        {"pct75", Qt::Dense2Pattern},  {"pct80", Qt::Dense2Pattern},  {"pct90", Qt::Dense1Pattern},
        {"horz", Qt::HorPattern},      {"ltHorz", Qt::HorPattern},    {"dkHorz", Qt::HorPattern},
        {"vert", Qt::VerPattern},      {"ltVert", Qt::VerPattern},    {"dkVert", Qt::VerPattern},
        {"cross", Qt::CrossPattern},   {"smGrid", Qt::CrossPattern},  {"lgGrid", Qt::CrossPattern},
        {"dnDiag", Qt::FDiagPattern},  {"ltDnDiag", Qt::FDiagPattern}, {"dkDnDiag", Qt::FDiagPattern},
        {"wdDnDiag", Qt::FDiagPattern}, {"upDiag", Qt::BDiagPattern}, {"ltUpDiag", Qt::BDiagPattern},
        {"dkUpDiag", Qt::BDiagPattern}, {"wdUpDiag", Qt::BDiagPattern}, {"diagCross", Qt::DiagCrossPattern},
    };
    return styles.value(preset, Qt::Dense4Pattern);
}

} // namespace

PptxFillPainter::PptxFillPainter(const PptxPackage& package, const PptxSlide& slide, std::shared_ptr<PptxPart> part)
    : m_package(package)
    , m_slide(slide)
    , m_part(std::move(part))
{
}

bool PptxFillPainter::isFill(const QDomElement& element)
{
    // Compares the prefixed tag as written. The four names are those paint() handles; a kind added
    // only here would be accepted and then make paint() return false.
    const QString name = element.tagName();
    return name == QLatin1String("a:solidFill") || name == QLatin1String("a:gradFill") || name == QLatin1String("a:blipFill")
           || name == QLatin1String("a:pattFill");
}

bool PptxFillPainter::paint(QPainter& painter, const QRectF& rect, const QDomElement& fill, const PptxColour& placeholder,
                            double pixelsPerPoint) const
{
    const QString name = fill.tagName();
    if (name == QLatin1String("a:solidFill")) {
        double alpha = 1.0;
        QColor colour = m_package.colourOf(m_slide, fill, placeholder, &alpha).colour;
        colour.setAlphaF(alpha);
        painter.fillRect(rect, colour);
        return true;
    }
    if (name == QLatin1String("a:gradFill")) {
        paintGradient(painter, rect, fill, placeholder);
        return true;
    }
    if (name == QLatin1String("a:blipFill"))
        return paintPicture(painter, rect, fill, pixelsPerPoint);
    if (name == QLatin1String("a:pattFill")) {
        paintPattern(painter, rect, fill, placeholder);
        return true;
    }
    return false;
}

void PptxFillPainter::paintGradient(QPainter& painter, const QRectF& rect, const QDomElement& fill,
                                    const PptxColour& placeholder) const
{
    QGradientStops stops;
    for (QDomElement stop = child(child(fill, "a:gsLst"), "a:gs"); !stop.isNull();
         stop = stop.nextSiblingElement(QStringLiteral("a:gs"))) {
        double alpha = 1.0;
        QColor colour = m_package.colourOf(m_slide, stop, placeholder, &alpha).colour;
        colour.setAlphaF(alpha);
        // Positions are in thousandths of a percent: 50000 becomes 0.5, a missing one 0. The clamp
        // keeps values such as 120000 within the 0 to 1 that QGradient accepts.
        stops << QGradientStop(std::clamp(stop.attribute(QStringLiteral("pos")).toDouble() / 100000.0, 0.0, 1.0), colour);
    }
    // A file may list its stops out of order, but QGradient wants them ascending; stops at one
    // position keep their file order.
    std::stable_sort(stops.begin(), stops.end(), [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
    if (stops.isEmpty())
        return;
    const QDomElement path = child(fill, "a:path");
    if (!path.isNull()) {
        // From the centre of the fill rectangle (each side in thousandths of a percent inward)
        // out to the corners: the first stop at the centre.
        const QDomElement to = child(path, "a:fillToRect");
        // Measures from the side it names: l and r of 50000 give (0.5 + 0.5) / 2, the middle, and
        // l of 100000 with r of 0 gives (1 + 1) / 2, the right edge. Without a:fillToRect both are
        // 0 and the centre is the middle again.
        const auto inward = [&to](const char* side) { return to.attribute(QLatin1String(side)).toDouble() / 100000.0; };
        const QPointF centre(rect.left() + rect.width() * (inward("l") + (1 - inward("r"))) / 2,
                             rect.top() + rect.height() * (inward("t") + (1 - inward("b"))) / 2);
        // The farthest corner sets the radius, so the last stop is reached there and not earlier:
        // a 200 x 100 rectangle with its centre in the middle gives hypot(100, 50), about 112.
        double radius = 0;
        for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
            radius = std::max(radius, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()));
        QRadialGradient gradient(centre, std::max(1.0, radius));
        gradient.setStops(stops);
        painter.fillRect(rect, gradient);
        return;
    }
    // Along the angle (clockwise from the x axis), across the whole rectangle.
    const double angle = qDegreesToRadians(child(fill, "a:lin").attribute(QStringLiteral("ang")).toDouble() / 60000.0);
    const QPointF direction(std::cos(angle), std::sin(angle));
    // Half the rectangle's extent along the direction, so the end stops fall on its outermost
    // corners: 200 x 100 gives 100 at 0 degrees, 50 at 90 and about 106 at 45.
    const double half = (std::abs(rect.width() * direction.x()) + std::abs(rect.height() * direction.y())) / 2;
    QLinearGradient gradient(rect.center() - direction * half, rect.center() + direction * half);
    gradient.setStops(stops);
    painter.fillRect(rect, gradient);
}

bool PptxFillPainter::paintPicture(QPainter& painter, const QRectF& rect, const QDomElement& fill, double pixelsPerPoint) const
{
    const QString embed = child(fill, "a:blip").attribute(QStringLiteral("r:embed"));
    if (!m_part || embed.isEmpty())
        return false;
    const QString file = m_package.fileOf(*m_part, embed);
    if (file.isEmpty())
        return false;
    // The size is asked for before decoding, so a picture that is too large is turned away before
    // its pixels take up memory.
    QImageReader reader(file);
    if (!Platform::pictureSizeWithinLimit(reader.size())) {
        qCWarning(lcMsOffice).noquote() << "The picture" << file << "of a fill is larger than pictures may be:" << reader.size();
        return false;
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(lcMsOffice).noquote() << "The picture" << file << "of a fill cannot be read:" << reader.errorString();
        return false;
    }
    // The part of the picture the fill shows: each side cut in thousandths of a percent.
    const QDomElement cut = child(fill, "a:srcRect");
    if (!cut.isNull()) {
        const auto side = [&cut](const char* name) { return cut.attribute(QLatin1String(name)).toDouble() / 100000.0; };
        const QRectF kept(picture.width() * side("l"), picture.height() * side("t"),
                          picture.width() * (1 - side("l") - side("r")), picture.height() * (1 - side("t") - side("b")));
        // Rounded outward to whole pixels, then held inside the picture, since negative cuts reach
        // beyond it. A 400 pixel width with l 10000 and r 25000 keeps 260 pixels from x 40; a cut
        // that leaves nothing is ignored.
        const QRect whole = kept.toAlignedRect().intersected(picture.rect());
        if (!whole.isEmpty())
            picture = picture.copy(whole);
    }
    // The hint, clip and brush origin set below belong to this fill alone, so each return from
    // here on needs its restore().
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect, Qt::IntersectClip);
    const QDomElement tile = child(fill, "a:tile");
    if (tile.isNull()) {
        painter.drawImage(rect, picture);
        painter.restore();
        return true;
    }
    // Tiles at the picture's own size (its resolution, 96 dots an inch when it tells none),
    // scaled and shifted as the tile says, from the rectangle's top left.
    const double dotsPerInch = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : 96.0;
    const auto percent = [&tile](const char* name) {
        const QString value = tile.attribute(QLatin1String(name));
        return value.isEmpty() ? 1.0 : value.toDouble() / 100000.0;
    };
    // From pixels to inches to points to board pixels: 96 pixels at 96 dots an inch are 72 points,
    // which at 2 pixels a point and an sx of 50000 make a tile 72 pixels wide. The floor of 1
    // keeps tiny or negative scales from giving an empty image.
    const QSizeF size(std::max(1.0, picture.width() * 72.0 / dotsPerInch * pixelsPerPoint * percent("sx")),
                      std::max(1.0, picture.height() * 72.0 / dotsPerInch * pixelsPerPoint * percent("sy")));
    const QImage scaled = picture.scaled(size.toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF shift(tile.attribute(QStringLiteral("tx")).toDouble() / PptxXml::kEmuPerPoint * pixelsPerPoint,
                        tile.attribute(QStringLiteral("ty")).toDouble() / PptxXml::kEmuPerPoint * pixelsPerPoint);
    // A texture brush repeats from the painter's origin unless told otherwise. From here it
    // repeats in both directions, so a shift leaves no gap at the edges.
    painter.setBrushOrigin(rect.topLeft() + shift);
    painter.fillRect(rect, QBrush(scaled));
    painter.restore();
    return true;
}

void PptxFillPainter::paintPattern(QPainter& painter, const QRectF& rect, const QDomElement& fill,
                                   const PptxColour& placeholder) const
{
    double alpha = 1.0;
    QColor back = m_package.colourOf(m_slide, child(fill, "a:bgClr"), placeholder, &alpha).colour;
    back.setAlphaF(alpha);
    // Set back to opaque so that the second lookup does not start from the background's alpha.
    alpha = 1.0;
    QColor fore = m_package.colourOf(m_slide, child(fill, "a:fgClr"), placeholder, &alpha).colour;
    fore.setAlphaF(alpha);
    // The background goes first because a pattern brush leaves the pixels between its marks
    // untouched.
    painter.fillRect(rect, back);
    painter.fillRect(rect, QBrush(fore, patternStyle(fill.attribute(QStringLiteral("prst")))));
}
