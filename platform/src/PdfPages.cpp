/*
 * Prepares and reads the runs of command-line PDF tools without starting a process itself. One
 * function builds the arguments for listing page sizes, readInfo turns the printed text into a
 * page count and sizes, and converterArguments builds the call that renders a page range to
 * images. The functions share no state.
 */
#include "platform/PdfPages.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

namespace Platform::PdfPages {

QStringList infoArguments(const QString& pdf, int lastPage)
{
    return {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(lastPage),
            QFileInfo(pdf).absoluteFilePath()};
}

// Without a "Pages:" line the count parses as 0 and no sizes are returned. Otherwise there is one
// entry per page up to the smaller of wanted and the page count; a page whose size line is missing
// keeps an invalid QSizeF.
Info readInfo(const QByteArray& output, int wanted)
{
    const QString text = QString::fromLatin1(output);
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page\\s+(\\d+)\\s+size:\\s+([0-9.]+) x ([0-9.]+) pts"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression rotation(QStringLiteral("^Page\\s+(\\d+)\\s+rot:\\s+(-?\\d+)"),
                                             QRegularExpression::MultilineOption);
    Info info;
    info.pageCount = pages.match(text).captured(1).toInt();
    const int count = std::min(wanted, info.pageCount);
    for (int i = 0; i < count; ++i)
        info.sizes << QSizeF();
    for (auto it = size.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int page = match.captured(1).toInt();
        if (page >= 1 && page <= count)
            info.sizes[page - 1] = QSizeF(match.captured(2).toDouble(), match.captured(3).toDouble());
    }
    // A page turned a quarter is shown, and rendered, the other way round.
    for (auto it = rotation.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int page = match.captured(1).toInt();
        // Done after the sizes are in, since a later size would overwrite the swap. Both 270 and
        // -90 leave 90 here, so 595 x 842 becomes 842 x 595, while 180 leaves 0.
        if (page >= 1 && page <= count && std::abs(match.captured(2).toInt()) % 180 == 90)
            info.sizes[page - 1].transpose();
    }
    return info;
}

QStringList converterArguments(const QString& pdf, int first, int last, const QSize& pixels, int longestSide,
                               Format format, bool singleFile, const QString& outputBase)
{
    QStringList arguments{QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"), QString::number(last)};
    // A default-constructed QSize is invalid and so selects scaling by the longest side.
    if (pixels.isValid()) {
        arguments << QStringLiteral("-scale-to-x") << QString::number(pixels.width()) << QStringLiteral("-scale-to-y")
                  << QString::number(pixels.height());
    } else {
        arguments << QStringLiteral("-scale-to") << QString::number(longestSide);
    }
    if (format == Format::Png)
        arguments << QStringLiteral("-png");
    if (singleFile)
        arguments << QStringLiteral("-singlefile");
    arguments << QFileInfo(pdf).absoluteFilePath() << QFileInfo(outputBase).absoluteFilePath();
    return arguments;
}

} // namespace Platform::PdfPages
