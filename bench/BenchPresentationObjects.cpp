// The PowerPoint import as editable objects on the main window at 1920 x 1080, offscreen: 30
// slides of 10 shapes (rectangles, ellipses, a triangle, a line, two text boxes and a picture),
// from the import command to its end code, best of 3. Once through the presentation reader of a
// package written here (reader_import_s), once over the same walk through a fake object tree
// that answers at once (fake_walk_s): the difference is what reading the package costs. The last
// line is the reader's import over the fake walk.

#include "BenchSupport.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "msoffice/VrImpExpPptHelper.h"
#include "testsupport/FakePresentationTree.h"
#include "testsupport/ImportFixtures.h"
#include "testsupport/PptxWriter.h"

#include "KtTestImages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using Fixtures::FakePresentationTree;
using Fixtures::PptxWriter;

constexpr int kSlides = 30;
constexpr int kRuns = 3;
constexpr int kWaitMs = 10 * 60 * 1000;
constexpr int kEmu = PptxWriter::kEmuPerPoint;

struct Shape
{
    QString kind;   // "rect", "ellipse", "triangle", "line", "text", "picture"
    QRectF box;     // points
};

const QList<Shape>& shapes()
{
    static const QList<Shape> list{{"rect", {40, 40, 120, 60}},     {"rect", {200, 40, 120, 60}},
                                   {"rect", {360, 40, 120, 60}},    {"ellipse", {40, 140, 100, 100}},
                                   {"ellipse", {200, 140, 100, 100}}, {"triangle", {360, 140, 120, 100}},
                                   {"line", {40, 280, 400, 0}},     {"text", {40, 320, 400, 40}},
                                   {"text", {40, 380, 400, 40}},    {"picture", {500, 300, 160, 120}}};
    return list;
}

QRect emu(const QRectF& box)
{
    return QRect(int(box.x() * kEmu), int(box.y() * kEmu), int(box.width() * kEmu), int(box.height() * kEmu));
}

bool writePackage(const QString& path)
{
    PptxWriter writer(QSize(720 * kEmu, 540 * kEmu));
    for (int i = 1; i <= kSlides; ++i) {
        const int slide = writer.addSlide();
        const QString picture = writer.addMedia(slide, QStringLiteral("photo%1.png").arg(i),
                                                KtTests::pngBytes(QSize(320, 240), Qt::darkCyan), PptxWriter::kImageRelation);
        int id = 2;
        for (const Shape& shape : shapes()) {
            const QRect box = emu(shape.box);
            if (shape.kind == "text")
                writer.addShape(slide, PptxWriter::textBox(id, QStringLiteral("Step %1 of the exercise").arg(i), box));
            else if (shape.kind == "picture")
                writer.addShape(slide, PptxWriter::picture(id, picture, box));
            else if (shape.kind == "line")
                writer.addShape(slide, PptxWriter::autoShape(id, "line", box, "000000"));
            else
                writer.addShape(slide, PptxWriter::autoShape(id, shape.kind, box, "4F81BD"));
            ++id;
        }
    }
    return writer.write(path);
}

void buildTree(FakePresentationTree& tree)
{
    QImage photo(QSize(320, 240), QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString html = QStringLiteral("<html><body><p><span style=\"font-size:24pt;\">Step of the exercise</span></p></body></html>");
    for (int i = 1; i <= kSlides; ++i) {
        const FakePresentationTree::Node slide = tree.addSlide();
        int id = 2;
        for (const Shape& shape : shapes()) {
            const int type = shape.kind == "text" ? FakePresentationTree::TextBox
                             : shape.kind == "picture" ? FakePresentationTree::Picture
                             : shape.kind == "line" ? FakePresentationTree::Line
                                                    : FakePresentationTree::AutoShape;
            const FakePresentationTree::Node node = FakePresentationTree::addShape(slide, type, shape.box, id++);
            FakePresentationTree::setLine(node, 1, 0);
            if (type == FakePresentationTree::AutoShape) {
                node->set("AutoShapeType", shape.kind == "rect" ? 1 : shape.kind == "ellipse" ? 9 : 7);
                FakePresentationTree::setFill(node, 1, 0xBD814F);
            } else if (type == FakePresentationTree::TextBox) {
                FakePresentationTree::setText(node, html);
            } else if (type == FakePresentationTree::Picture) {
                node->setCopyPicture(photo);
            }
        }
    }
}

// One import of path through the main window's command; its seconds to the end code.
double importOnce(const QString& path, const std::function<void()>& prepare, int& pages)
{
    ImportWorld world;
    prepare();
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QList<int> codes;
    // An event loop of its own, not a polling wait: the import asks the GUI thread for every
    // element and waits for the answer, and a poll's pauses would be counted as its time.
    QEventLoop loop;
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    QObject::connect(VrImpExpPptHelper::instance(), &VrImpExpHelperBase::errorOccured, &loop, [&codes, &loop](int code) {
        codes << code;
        loop.quit();
    });
    world.window()->importPath = path;
    QElapsedTimer clock;
    clock.start();
    world.window()->onImportPPTAsObjects(98);
    if (codes.isEmpty())
        loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    Bench::waitOrStop([&] { return !world.window()->isImportInProgress(); }, kWaitMs, QStringLiteral("the import's end"));
    if (codes != QList<int>{0})
        Bench::out() << "# the import ended with " << codes.value(0, -1) << Qt::endl;
    pages = world.navigator()->pageCount() - 1;
    world.world.files.flush();
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir root;
    const QString package = root.filePath("Lessons.pptx");
    if (!writePackage(package))
        return 1;
    int readerPages = 0;
    const double readerSeconds = Bench::bestOf(kRuns, [&] { return importOnce(package, [] {}, readerPages); });

    const QString fakePath = root.filePath("Fake lessons.pptx");
    QFile(fakePath).open(QIODevice::WriteOnly);
    int fakePages = 0;
    std::unique_ptr<Platform::FakeOfficeAutomation> office;
    const double fakeSeconds = Bench::bestOf(kRuns, [&] {
        return importOnce(fakePath, [&] {
            // One fake at a time: the one going would put the Linux automation back.
            office.reset();
            office = std::make_unique<Platform::FakeOfficeAutomation>();
            FakePresentationTree tree;
            buildTree(tree);
            tree.install(*office, fakePath);
        }, fakePages);
    });
    office.reset();

    Bench::print("slides", kSlides, 0);
    Bench::print("shapes_per_slide", shapes().size(), 0);
    Bench::print("reader_pages_imported", readerPages, 0);
    Bench::print("fake_pages_imported", fakePages, 0);
    Bench::print("reader_import_s", readerSeconds, 3);
    Bench::print("fake_walk_s", fakeSeconds, 3);
    Bench::print("ratio", fakeSeconds > 0 ? readerSeconds / fakeSeconds : 0, 3);
    return 0;
}
