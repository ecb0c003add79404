#pragma once
// A font whose point size follows the tool programs' font rule (ToolScreen::scaledFont in
// KetloCommon, which the device server shares): the size times 96 / the desktop's logical
// horizontal DPI times the single factor (when above 1).
// A value type without data of its own; the size keeps its fraction.

#include <QFont>
#include <QString>

class scaledFont : public QFont
{
public:
    scaledFont() = default;
    // A copy whose point size is scaled; a font sized in pixels (no point size) keeps its size.
    scaledFont(const QFont& font);  // not explicit: it stands wherever a QFont is handed on
    scaledFont(const QString& family, int pointSize, int weight, bool italic);

    // Hides QFont's: sets the scaled size.
    void setPointSizeF(qreal size);
};
