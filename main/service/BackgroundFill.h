#pragma once
// How a page background is kept in its slide file: the fill type ("Color", "Image", "Grid",
// "ColorGrid", "ImageGrid" or empty) and the fill value, its fields joined by ";". The slide
// service writes them for every background change and reads them back when a page is pasted.

#include "canvas/BackgroundGridData.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <optional>

namespace BackgroundFill {

// One background as the engine's page reports it. Which fields count depends on the type
// (Q_CANVAS_ENUM::BackgroundType): 1 and 5 the picture, 2 and 4 the colour, 3 to 5 the grid.
struct Background
{
    int type = 0;
    QColor color;
    QString imageId;
    bool scaled = false;
    int alpha = 255;
    QSize imageSize{-1, -1};
    BackgroundGridData grid;
};

// "" for type 0 and any unknown type.
QString fillType(int type);
// The fields of the type in their order: integers in decimal, the scaled flag as 0 or 1, the
// spacing with at most 6 significant digits, colours as "#rrggbb". The vertical spacing is not
// kept: it always equals the horizontal one.
QString fillValue(const Background& background);

// The background a stored fill type and value describe; nullopt for an empty or unknown fill
// type and for a value with fewer fields than its type needs (the page then keeps what it has).
// A number that cannot be read counts as 0; a fractional spacing is kept.
std::optional<Background> read(const QString& fillType, const QString& fillValue);

} // namespace BackgroundFill
