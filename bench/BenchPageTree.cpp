// The page tree's pictures and rows, timed:
// - a page's picture rendered and its file written (what the tree does for a page whose content
//   changed), on an empty page and on a page of 5,000 ink elements;
// - a tree of 10 and of 99 pages filled from the pictures stored in the working folder (a
//   document opened), until its rows are laid out.
// The last line is the fill time per page at 99 pages over that at 10: near 1 when filling grows
// with the pages, well above 1 when each row costs more the more rows there are.

#include "BenchHandwriting.h"
#include "BenchSupport.h"

#include "utils/tests/DesignScreen.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPagePicture.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kInkElements = 5000;
constexpr int kPictureRuns = 20;
constexpr int kFillRuns = 5;
const QSize kPage(1600, 900);

// Milliseconds to render the page's picture and write its file, the median of several runs.
double pictureMs(Slide* page, const QString& folder)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int run = 0; run < kPictureRuns; ++run) {
        clock.start();
        const Result<QString> saved = KtPagePicture::save(KtPagePicture::render(page), folder, page->getID());
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (!saved)
            Bench::out() << "warning: " << saved.error() << Qt::endl;
    }
    return Bench::percentile(times, 0.5);
}

// Milliseconds to fill a shown tree with the stored pictures of `pages` pages and lay it out.
double fillMs(int pages, const QString& folder)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int run = 0; run < kFillRuns; ++run) {
        KtThumnailTreeWidget tree;
        tree.m_strThumbnailDir = folder;
        tree.resize(340, 900);
        tree.show();
        QApplication::processEvents();
        // Each run reads the pictures from their files: the pixmap cache (10 MiB) keeps those of 10
        // pages from the run before, but not those of 99.
        QPixmapCache::clear();
        clock.start();
        for (int i = 0; i < pages; ++i) {
            const QString id = QStringLiteral("p%1").arg(i + 1);
            const QPixmap picture(KtPagePicture::filePath(folder, id).valueOr(QString()));
            QTreeWidgetItem* row = tree.addPageItem(nullptr, i, picture, true);
            row->setData(0, Qt::WhatsThisRole, id);
        }
        QApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return Bench::percentile(times, 0.5);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    const DesignScreen screen(QRect(0, 0, 1920, 1080));
    const QString slides = root.filePath(QStringLiteral("Slides"));
    QDir().mkpath(slides);

    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.m_backgroundRect = QRectF(QPointF(), kPage);
    auto* empty = new Slide;
    empty->setID(QStringLiteral("empty"));
    board.insert(empty, true);
    auto* written = new Slide;
    written->setID(QStringLiteral("written"));
    board.insert(written, false);
    QRandomGenerator random(13);
    QList<IElement*> ink;
    for (int i = 0; i < kInkElements; ++i) {
        InkElement* word = benchHandwriting(random, kPage);
        word->setZValue(i + 1);
        ink.append(word);
    }
    written->add(ink, true);

    Bench::print(QStringLiteral("empty_page_picture_ms"), pictureMs(empty, slides), 3);
    Bench::print(QStringLiteral("page_5000_ink_picture_ms"), pictureMs(written, slides), 3);

    // The stored pictures of a 99-page document.
    const QImage picture = KtPagePicture::render(written);
    for (int i = 1; i <= 99; ++i)
        KtPagePicture::save(picture, slides, QStringLiteral("p%1").arg(i));
    const double ten = fillMs(10, slides);
    const double ninetyNine = fillMs(99, slides);
    Bench::print(QStringLiteral("fill_10_pages_ms"), ten, 3);
    Bench::print(QStringLiteral("fill_99_pages_ms"), ninetyNine, 3);
    Bench::print(QStringLiteral("fill_per_page_10_ms"), ten / 10, 3);
    Bench::print(QStringLiteral("fill_per_page_99_ms"), ninetyNine / 99, 3);
    Bench::print(QStringLiteral("ratio"), ten > 0 ? (ninetyNine / 99) / (ten / 10) : 0, 3);
    return 0;
}
