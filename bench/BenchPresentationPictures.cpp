// The PowerPoint import as pictures through the real converter (LibreOffice and Poppler) on the
// main window at 1920 x 1080, offscreen: a 20-slide presentation written here (a title, a text box
// and two shapes a slide) from the import command to its end code, each run with a LibreOffice
// profile of its own as every import has (pictures_import_s, the best of 3 runs). The same
// presentation, converted to a PDF beforehand, through the PDF import (pdf_import_s, best of 3).
// The last line is the presentation import over the PDF import of the same 20 pages.

#include "BenchSupport.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "msoffice/VrImpExpPptAsPicHelper.h"
#include "testsupport/ImportFixtures.h"
#include "testsupport/PptxWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

constexpr int kSlides = 20;
constexpr int kRuns = 3;
constexpr int kWaitMs = 30 * 60 * 1000;

bool writePresentation(const QString& path)
{
    using Fixtures::PptxWriter;
    PptxWriter writer;
    for (int i = 1; i <= kSlides; ++i) {
        const int slide = writer.addSlide();
        writer.addShape(slide, PptxWriter::title(2, QStringLiteral("Lesson %1").arg(i), QRect(838200, 365125, 10515600, 1325563)));
        writer.addShape(slide, PptxWriter::textBox(3, QStringLiteral("Step %1 of the exercise, with its rule.").arg(i),
                                                   QRect(838200, 2000000, 7000000, 1200000)));
        writer.addShape(slide, PptxWriter::autoShape(4, "ellipse", QRect(8500000, 3500000, 2000000, 2000000), "4F81BD"));
        writer.addShape(slide, PptxWriter::autoShape(5, "rect", QRect(1500000, 4200000, 3000000, 1500000), "F79646"));
    }
    return writer.write(path);
}

// The presentation as a PDF, as LibreOffice makes it; "" when it could not.
QString convertToPdf(const QString& presentation, const QString& folder)
{
    QProcess converter;
    converter.start(QStringLiteral("soffice"),
                    {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                     QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + "/profile").toString(),
                     QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), folder, presentation});
    if (!converter.waitForFinished(kWaitMs) || converter.exitCode() != 0)
        return QString();
    const QString pdf = QDir(folder).filePath(QFileInfo(presentation).completeBaseName() + ".pdf");
    return QFileInfo::exists(pdf) ? pdf : QString();
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        Bench::out() << "# LibreOffice (libreoffice-impress) or Poppler (poppler-utils) is not installed" << Qt::endl;
        return 1;
    }
    QTemporaryDir root;
    const QString presentation = root.filePath("Lessons.pptx");
    if (!writePresentation(presentation))
        return 1;
    const QString pdf = convertToPdf(presentation, root.filePath("pdf"));
    if (pdf.isEmpty()) {
        Bench::out() << "# the presentation could not be converted to a PDF" << Qt::endl;
        return 1;
    }

    int picturePages = 0;
    const double picturesSeconds = Bench::bestOf(kRuns, [&] {
        ImportWorld world;
        MessageBoxAnswers boxes({QMessageBox::Ok});
        QList<int> codes;
        QObject receiver;
        QObject::connect(VrImpExpPptAsPicHelper::instance(), &VrImpExpHelperBase::errorOccured, &receiver,
                         [&codes](int code) { codes << code; });
        world.window()->importPath = presentation;
        QElapsedTimer clock;
        clock.start();
        world.window()->onImportPPTAsPic(98);
        Bench::waitOrStop([&] { return !codes.isEmpty(); }, kWaitMs, QStringLiteral("the presentation import's result"));
        const double seconds = clock.nsecsElapsed() / 1e9;
        Bench::waitOrStop([&] { return !world.window()->isImportInProgress(); }, kWaitMs,
                          QStringLiteral("the presentation import's end"));
        if (codes != QList<int>{0})
            Bench::out() << "# the presentation import ended with " << codes.value(0, -1) << Qt::endl;
        picturePages = world.navigator()->pageCount() - 1;
        world.world.files.flush();
        return seconds;
    });

    int pdfPages = 0;
    const double pdfSeconds = Bench::bestOf(kRuns, [&] {
        ImportWorld world;
        MessageBoxAnswers boxes({QMessageBox::Ok});
        QElapsedTimer clock;
        clock.start();
        world.importPdf(pdf);
        const double seconds = clock.nsecsElapsed() / 1e9;
        pdfPages = world.navigator()->pageCount() - 1;
        world.world.files.flush();
        return seconds;
    });

    Bench::print("slides", kSlides, 0);
    Bench::print("picture_pages_imported", picturePages, 0);
    Bench::print("pdf_pages_imported", pdfPages, 0);
    Bench::print("pictures_import_s", picturesSeconds, 3);
    Bench::print("pdf_import_s", pdfSeconds, 3);
    Bench::print("ratio", pdfSeconds > 0 ? picturesSeconds / pdfSeconds : 0, 3);
    return 0;
}
