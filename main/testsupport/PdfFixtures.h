#pragma once
// PDF files written for the import's tests and benchmark: pages of text, shapes and a picture,
// each page numbered in big type so that a person can tell them apart on a screenshot.

#include <QSize>
#include <QString>

// Writes a PDF of pages pages of pointSize (in points; A4 landscape by default) to path; false
// when it cannot be written.
bool writeTestPdf(const QString& path, int pages, const QSize& pointSize = QSize(842, 595));
