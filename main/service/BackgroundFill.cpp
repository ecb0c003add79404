/*
 * Converts a page background to the pair of strings kept in the slide file and back. Writing and
 * reading share one layout by position: a picture block and a grid block of five fields each,
 * which the combined types put one after the other. The two halves mirror each other, so a field
 * added or moved in a writing helper must change in its reading helper and in the field counts
 * too.
 */
#include "service/BackgroundFill.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QLocale>
#include <QStringList>

namespace BackgroundFill {
namespace {

constexpr char kColor[] = "Color";
constexpr char kImage[] = "Image";
constexpr char kGrid[] = "Grid";
constexpr char kColorGrid[] = "ColorGrid";
constexpr char kImageGrid[] = "ImageGrid";
// These counts must match the lists that pictureFields and gridFields build. read uses them as the
// least size of a value and kPictureFields also as the offset of the grid block: an "ImageGrid"
// value needs 10 fields, with the grid at index 5.
constexpr int kPictureFields = 5;
constexpr int kGridFields = 5;

QStringList pictureFields(const Background& b)
{
    return {b.imageId, QString::number(b.scaled ? 1 : 0), QString::number(b.alpha),
            QString::number(b.imageSize.width()), QString::number(b.imageSize.height())};
}

QStringList gridFields(const BackgroundGridData& g)
{
    // A spacing of 12.3456789 is written as 12.3457. The number has a decimal point whatever the
    // user's locale, which readGrid relies on.
    return {QString::number(g.nGridType), QString::number(g.nLineStyle), QString::number(g.dHorSpacing, 'g', 6),
            QString::number(g.nReserved), g.lineColor.name()};
}

int wholeNumber(const QString& field)
{
    // A fraction is no whole number either: "12.5" gives 0, not 12.
    return field.trimmed().toInt();  // not a number: 0
}

// The caller has checked that f holds at least five fields from at on; nothing is checked here.
void readPicture(const QStringList& f, int at, Background& b)
{
    b.imageId = f[at];
    b.scaled = wholeNumber(f[at + 1]) != 0;
    b.alpha = wholeNumber(f[at + 2]);
    b.imageSize = QSize(wholeNumber(f[at + 3]), wholeNumber(f[at + 4]));
}

void readGrid(const QStringList& f, int at, Background& b)
{
    b.grid.nGridType = wholeNumber(f[at]);
    b.grid.nLineStyle = wholeNumber(f[at + 1]);
    b.grid.dHorSpacing = b.grid.dVerSpacing = QLocale::c().toDouble(f[at + 2].trimmed());
    b.grid.nReserved = wholeNumber(f[at + 3]);
    b.grid.lineColor = QColor(f[at + 4].trimmed());
}

} // namespace

QString fillType(int type)
{
    switch (type) {
    case Q_CANVAS_ENUM::Background_Picture: return QLatin1String(kImage);
    case Q_CANVAS_ENUM::Background_Color: return QLatin1String(kColor);
    case Q_CANVAS_ENUM::Background_Grid: return QLatin1String(kGrid);
    case Q_CANVAS_ENUM::Background_ColorGrid: return QLatin1String(kColorGrid);
    case Q_CANVAS_ENUM::Background_PictureGrid: return QLatin1String(kImageGrid);
    default: return QString();
    }
}

QString fillValue(const Background& b)
{
    QStringList fields;
    switch (b.type) {
    case Q_CANVAS_ENUM::Background_Picture:
        fields = pictureFields(b);
        break;
    case Q_CANVAS_ENUM::Background_Color:
        return b.color.name();
    case Q_CANVAS_ENUM::Background_Grid:
        fields = gridFields(b.grid);
        break;
    case Q_CANVAS_ENUM::Background_ColorGrid:
        // White with grid type 1, line style 2, spacing 20, reserved 0 and black lines becomes
        // "#ffffff;1;2;20;0;#000000".
        fields = QStringList{b.color.name()} + gridFields(b.grid);
        break;
    case Q_CANVAS_ENUM::Background_PictureGrid:
        fields = pictureFields(b) + gridFields(b.grid);
        break;
    default:
        return QString();
    }
    return fields.join(QLatin1Char(';'));
}

std::optional<Background> read(const QString& type, const QString& value)
{
    // The size tests below ask for a minimum, so surplus fields at the end are ignored.
    const QStringList f = value.split(QLatin1Char(';'));  // empty fields kept, by position
    Background b;
    if (type == QLatin1String(kColor)) {
        b.type = Q_CANVAS_ENUM::Background_Color;
        b.color = QColor(value.trimmed());
    } else if (type == QLatin1String(kImage) && f.size() >= kPictureFields) {
        b.type = Q_CANVAS_ENUM::Background_Picture;
        readPicture(f, 0, b);
    } else if (type == QLatin1String(kGrid) && f.size() >= kGridFields) {
        b.type = Q_CANVAS_ENUM::Background_Grid;
        readGrid(f, 0, b);
    } else if (type == QLatin1String(kColorGrid) && f.size() >= 1 + kGridFields) {
        b.type = Q_CANVAS_ENUM::Background_ColorGrid;
        b.color = QColor(f[0].trimmed());
        readGrid(f, 1, b);
    } else if (type == QLatin1String(kImageGrid) && f.size() >= kPictureFields + kGridFields) {
        b.type = Q_CANVAS_ENUM::Background_PictureGrid;
        readPicture(f, 0, b);
        readGrid(f, kPictureFields, b);
    } else {
        return std::nullopt;
    }
    return b;
}

} // namespace BackgroundFill
