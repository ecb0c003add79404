#pragma once
// A font whose point size is corrected for the design screen (the single factor of g_screenRect)
// and for the desktop's logical DPI (96 / dpiX, read anew for every font). The default constructor
// is a plain, unscaled font.

#include <QFont>

class KtFont : public QFont
{
public:
    KtFont();
    // Copies the font and scales its point size.
    explicit KtFont(const QFont& font);
    // The board program's usual form: KtFont("Arial", 10, 75 /* bold */ or 50 /* normal */, false).
    KtFont(const QString& family, int pointSize, int weight = -1, bool italic = false);

    // Sets the point size to `size` scaled (hides QFont::setPointSizeF, which does not scale).
    void setPointSizeF(qreal size);
};
