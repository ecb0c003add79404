#pragma once
// The factors of the screen scaling rule (utils/ScreenScale.h) by which the element frames, their
// button bars, panels and the text bar are sized, each counted as 1 where it would shrink, and
// the frames' pictures.

#include "utils/ScreenScale.h"

#include <QIcon>
#include <QSize>
#include <QString>

#include <algorithm>

inline double frameSingleFactor() { return std::max(1.0, double(getScreenScaleFactor())); }
inline double frameWidthFactor() { return std::max(1.0, double(getScreenWidthFactor())); }
inline double frameHeightFactor() { return std::max(1.0, double(getScreenHeightFactor())); }

// Where the frames' pictures are.
inline const QString kFramePictures = QStringLiteral(":/svg/images/svg/itemframe/");

// A picture drawn at side x side pixels once, so that the button shows it unscaled.
inline QIcon frameIcon(const QString& path, int side)
{
    return QIcon(QIcon(path).pixmap(QSize(side, side)));
}
