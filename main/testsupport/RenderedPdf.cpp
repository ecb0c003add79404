/*
 * Has pdftoppm write the pages as PNG files into the work folder, then loads them in name order.
 */
#include "testsupport/RenderedPdf.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

QList<QImage> renderPdfPages(const QString& pdf, const QString& work, int dpi)
{
    QDir().mkpath(work);
    const QString root = QDir(work).filePath(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                                pdf, root});
    // The wait also fails when the program never started, so a missing program and one still
    // running after 60 seconds both end here.
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit
        || pdftoppm.exitCode() != 0) {
        qWarning().noquote() << "pdftoppm could not render" << pdf << ":" << pdftoppm.errorString()
                             << pdftoppm.readAllStandardError();
        return {};
    }
    // "page-1.png" ..., zero-padded to the width of the page count; their order is the pages'.
    QList<QImage> pages;
    // Every matching file is taken, so pictures left there earlier would count as pages.
    for (const QString& name : QDir(work).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages.append(QImage(QDir(work).filePath(name)));
    return pages;
}
