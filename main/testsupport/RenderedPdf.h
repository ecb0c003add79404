#pragma once
// The pages of a PDF file rendered back to pictures by pdftoppm (poppler-utils), for tests that
// look at what an export wrote. At 72 dots per inch a page's picture is as large as its paper in
// points.

#include <QImage>
#include <QList>
#include <QString>

// The pages in order; none when pdftoppm is missing or refuses the file (the reason goes to the
// test log). work: a folder for the pictures.
QList<QImage> renderPdfPages(const QString& pdf, const QString& work, int dpi = 72);
