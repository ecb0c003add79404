#pragma once
// The arguments and the answers of Poppler's PDF programs, for every part that renders the pages
// of a PDF into pictures (the PDF import, the presentation converter): pdfinfo tells the pages and
// their sizes, pdftoppm renders pages to pictures of a given size. Every path is given absolute,
// so that no file name reads as an option. Pure functions; the runs are ProgramRunner's.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace Platform::PdfPages {

inline constexpr char kInfoProgram[] = "pdfinfo";
inline constexpr char kConverterProgram[] = "pdftoppm";

struct Info
{
    int pageCount = 0;    // pages of the file; 0 when the output names none
    // Of the pages asked for (at most pageCount), each as shown: a page turned a quarter has
    // its sides exchanged; invalid when pdfinfo gave no size.
    QList<QSizeF> sizes;
};

enum class Format { Ppm, Png };

// pdfinfo over pages 1 to lastPage.
QStringList infoArguments(const QString& pdf, int lastPage);
// What pdfinfo wrote for pages 1 to wanted.
Info readInfo(const QByteArray& output, int wanted);

// pdftoppm rendering pages first to last, each to pixels, or, when pixels is invalid, with its
// longer side longestSide long. With singleFile (one page) the picture is outputBase with the
// format's extension, else pdftoppm names each outputBase + "-" + the page number, padded with
// zeros to the digits of the file's last page (outputBase-01.png).
QStringList converterArguments(const QString& pdf, int first, int last, const QSize& pixels, int longestSide,
                               Format format, bool singleFile, const QString& outputBase);

} // namespace Platform::PdfPages
