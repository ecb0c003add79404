#pragma once
// Style sheets whose numbers follow the design screen, the background-picture style of the
// kit's picture buttons, and the nine-slice background image of panels. Numbers are written in
// the general format with six significant digits (30.6667), unscaled values as reals.

#include <QImage>
#include <QString>

class QSize;

// "QToolButton{background-image:url('<path>');...;border:none;}": the picture centred, not repeated.
QString backgroundPictureStyle(const QString& picturePath);

// The vertical scroll bar of the page lists: every size is its design value x scale x the single
// factor. Callers pass scale 1.0.
QString verticalScrollBarStyle(qreal scale);

// Combo boxes named "QComboBox2": widths by the width factor, heights by the height factor.
QString comboBoxStyle();

// An image of `size` (premultiplied ARGB, transparent) with the picture at imagePath drawn over
// all of it, its corners of cornerW x cornerH kept and the rest stretched. A picture that cannot
// be loaded leaves the image transparent.
QImage createBkgImage(const QString& imagePath, const QSize& size, int cornerW, int cornerH);
