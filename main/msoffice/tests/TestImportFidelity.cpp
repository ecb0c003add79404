// The presentation import as editable objects measured against how LibreOffice shows the same
// decks: real presentations made by other programs (backgrounds of slides, layouts and masters,
// pictures in placeholders and cropped ones, bullets and numbering, custom shapes, text in shapes)
// are imported, each page is rendered at the size of LibreOffice's rendering of its slide and the
// two are compared. The figure is the root mean square of the colour differences (0 the same
// picture, 1 black against white) of both pictures shrunk to 320 pixels wide, so that a line of
// text set a pixel apart by another font engine counts little and a missing background, picture
// or text counts much. A table of the figures is printed; a slide above its threshold fails.
// Side-by-side pictures (LibreOffice left, the board right) of three slides go to the screenshot
// folder.

#include "testsupport/ImportFixtures.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "msoffice/VrImpExpHelperBase.h"
#include "msoffice/VrImpExpPptHelper.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"
#include "platform/ScreenshotFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <QtTest>

#include <cmath>

// Slide number -> its threshold.
using SlideThresholds = QMap<int, double>;
Q_DECLARE_METATYPE(SlideThresholds)

namespace {

constexpr int kCompareWidth = 320;
// The slides saved side by side for a person: a master's picture fill under shapes, a master's
// tiled background under bullets, a title band over a picture.
const QStringList kShownSlides{"backgrounds_3", "ececapstonespring2012_2", "customGeo_1"};
constexpr int kConvertMs = 240000;

// One deck of the set: its file, how many of its slides are taken and the threshold of each
// slide (a slide not listed has the deck's).
struct Deck
{
    const char* file;
    int slides;
    double threshold;
    SlideThresholds slideThresholds;
};

// Root mean square of the channel differences, 0 to 1, of a and b at the comparing size.
double difference(const QImage& a, const QImage& b)
{
    const QSize size(kCompareWidth, std::max(1, kCompareWidth * a.height() / std::max(1, a.width())));
    const QImage x = a.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int row = 0; row < size.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < size.width(); ++column) {
            const double dr = qRed(p[column]) - qRed(q[column]);
            const double dg = qGreen(p[column]) - qGreen(q[column]);
            const double db = qBlue(p[column]) - qBlue(q[column]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    return std::sqrt(sum / (3.0 * size.width() * size.height())) / 255.0;
}

// LibreOffice's rendering of the deck's first slides, at 96 dots an inch, as "slide-<n>.png".
bool renderReference(const QString& deck, int slides, const QString& folder)
{
    QProcess office;
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                  QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                  QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), folder, deck});
    if (!office.waitForFinished(kConvertMs))
        return false;
    const QString pdf = folder + QLatin1Char('/') + QFileInfo(deck).completeBaseName() + QStringLiteral(".pdf");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QString::number(slides), pdf, folder + QStringLiteral("/slide")});
    return render.waitForFinished(kConvertMs) && render.exitCode() == 0;
}

// pdftoppm pads the page number to the digits of the file's last page.
QImage referenceSlide(const QString& folder, int slide)
{
    for (int digits = 1; digits <= 3; ++digits) {
        const QString file = QStringLiteral("%1/slide-%2.png").arg(folder).arg(slide, digits, 10, QLatin1Char('0'));
        if (QFile::exists(file))
            return QImage(file);
    }
    return QImage();
}

QImage sideBySide(const QImage& left, const QImage& right)
{
    QImage both(left.width() * 2 + 8, left.height(), QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + 8, 0, right);
    return both;
}

} // namespace

class TestImportFidelity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decks_data();
    void decks();
    void cleanupTestCase();

private:
    QStringList m_table;
};

void TestImportFidelity::initTestCase()
{
    if (!hasPresentationConverter())
        QSKIP("LibreOffice and Poppler (libreoffice-impress, poppler-utils) render the references");
}

void TestImportFidelity::decks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slides");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<SlideThresholds>("slideThresholds");
    const QList<Deck> decks{
        {"backgrounds.pptx", 4, 0.15, {}},
        {"layouts.pptx", 10, 0.15, {}},
        {"WithMaster.pptx", 2, 0.15, {}},
        {"54542_cropped_bitmap.pptx", 1, 0.15, {}},
        {"sample.pptx", 2, 0.15, {}},
        {"ececapstonespring2012.pptx", 12, 0.15, {}},
        // Slide 5's title begins with an empty line: LibreOffice shrinks both lines into the band,
        // the board keeps the text as large as the file sets it.
        {"customGeo.pptx", 12, 0.15, {{5, 0.33}}},
    };
    for (const Deck& deck : decks)
        QTest::newRow(deck.file) << QString::fromLatin1(deck.file) << deck.slides << deck.threshold << deck.slideThresholds;
}

void TestImportFidelity::decks()
{
    QFETCH(QString, file);
    QFETCH(int, slides);
    QFETCH(double, threshold);
    QFETCH(SlideThresholds, slideThresholds);
    QTemporaryDir dir;
    const QString deck = dir.filePath(file);
    QVERIFY(QFile::copy(KtTests::sourceDir() + QStringLiteral("/tests/data/decks/") + file, deck));
    const QString reference = dir.filePath(QStringLiteral("reference"));
    QVERIFY(QDir().mkpath(reference));
    QVERIFY2(renderReference(deck, slides, reference), qPrintable(file));

    OwnTempFolder temp;
    temp.use();
    ImportWorld world;
    // The Office bridge of the program folder gives freeforms their points: set after the world,
    // whose folders name a program folder of their own.
    Platform::setProgramFolder(KtTests::programDir());
    const auto noFolder = qScopeGuard([] { Platform::setProgramFolder(QString()); });
    // Shown as the teacher sees it: the board laid out on the whole screen.
    world.world.showAt(QGuiApplication::primaryScreen()->geometry());
    QList<int> codes;
    QObject receiver;
    QObject::connect(VrImpExpPptHelper::instance(), &VrImpExpHelperBase::errorOccured, &receiver,
                     [&codes](int code) { codes << code; });
    MessageBoxAnswers boxes({QMessageBox::Ok, QMessageBox::Ok});
    world.window()->importPath = deck;
    world.window()->onImportPPTAsObjects(slides);
    QVERIFY(QTest::qWaitFor([&] { return world.presentationImportEnded(codes); }, kConvertMs));
    QCOMPARE(codes.last(), 0);
    QCOMPARE(world.navigator()->pageCount(), 1 + slides);
    const QString told = boxes.texts.isEmpty() ? QString() : boxes.texts.last().section(QLatin1Char('|'), -1);

    QStringList above;
    for (int n = 1; n <= slides; ++n) {
        const QImage expected = referenceSlide(reference, n);
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("%1 slide %2").arg(file).arg(n)));
        // The slide's place on the page, as the import fitted it into the board's area.
        const QSizeF points = QSizeF(expected.size()) * 0.75;
        const QRectF source(world.slideToScene(QPointF(0, 0), points), world.slideToScene(QPointF(points.width(), points.height()), points));
        QImage shown(expected.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
            world.page(n)->render(&painter, QRectF(shown.rect()), source, Qt::IgnoreAspectRatio);
        }
        const double figure = difference(expected, shown);
        const double limit = slideThresholds.value(n, threshold);
        m_table << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(file, -28)
                       .arg(n, 3)
                       .arg(figure, 6, 'f', 3)
                       .arg(limit, 6, 'f', 3)
                       .arg(figure <= limit ? QStringLiteral("same") : QStringLiteral("DIFFERENT"));
        if (figure > limit)
            above << QString::number(n);
        const QString name = QStringLiteral("%1_%2").arg(QFileInfo(file).completeBaseName()).arg(n);
        if (kShownSlides.contains(name))
            Platform::saveScreenshot(sideBySide(expected, shown), QStringLiteral("fidelity_%1.png").arg(name));
    }
    if (!told.isEmpty())
        m_table << QStringLiteral("%1 told: %2").arg(file, -28).arg(told);
    QVERIFY2(above.isEmpty(), qPrintable(QStringLiteral("%1: slides %2 differ from LibreOffice's rendering").arg(file, above.join(QStringLiteral(", ")))));
}

void TestImportFidelity::cleanupTestCase()
{
    if (m_table.isEmpty())
        return;
    // On the standard output: the test's log lines are capped, the table is not.
    QTextStream out(stdout);
    out << "\ndeck                          slide figure  limit  verdict\n" << m_table.join(QLatin1Char('\n')) << "\n";
    out.flush();
}

KT_TEST(TestImportFidelity)
#include "TestImportFidelity.moc"
