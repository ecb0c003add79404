/*
 * Loads the pictures compiled into the program, and the style sheet, the way the toolkit does at
 * run time, and fails on what it cannot read. A single helper judges a picture by its path, and
 * the tests feed it paths from the button catalogue, from a walk through the resources, from a
 * fixed list and from the style sheet. Two tests also paint what they loaded onto a contact sheet,
 * which is saved when a folder is configured. Toolkit warnings are caught through the process-wide
 * message handler, so catchers must not overlap.
 */
#include "core/ButtonCatalogue.h"
#include "core/CoreConstants.h"
#include "KtTestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Collects the toolkit's warnings while alive, so a picture or style sheet the toolkit cannot read
// in full fails the test instead of printing a line nobody reads.
class WarningCatcher
{
public:
    // The list is shared by all catchers, so it is emptied before the handler goes in. A second
    // catcher inside the life of the first would wipe what the first had collected.
    WarningCatcher() { s_warnings.clear(); m_previous = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    QStringList warnings() const { return s_warnings; }

private:
    // Qt takes a plain function as handler, which has no object to write to; hence the static
    // list.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_warnings << message;
    }
    static inline QStringList s_warnings;
    QtMessageHandler m_previous;
};

// Returns an empty string for a good picture and otherwise the reason, which the callers put into
// their failure message. The file name's ending decides how it is read.
QString loadProblem(const QString& path)
{
    if (!QFile::exists(path))
        return "missing";
    if (path.endsWith(".svg")) {
        // Must exist before the renderer, which parses in its constructor. A file can count as
        // valid and still cause warnings about parts that were not understood.
        WarningCatcher catcher;
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return "not a valid SVG";
        if (!catcher.warnings().isEmpty())
            return catcher.warnings().join("; ");
        return QString();
    }
    if (path.endsWith(".gif")) {
        QMovie movie(path);
        return movie.isValid() && movie.frameCount() > 0 ? QString() : "not an animation";
    }
    return QImage(path).isNull() ? "not a picture" : QString();
}

// The first variable takes precedence over the default one. With neither set the result is empty,
// and the callers then write no sheet.
QString screenshotDir()
{
    QString dir = qEnvironmentVariable("KT_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = qEnvironmentVariable("KT_SCREENSHOT_DIR_DEFAULT");
    return dir;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void cataloguePicturesLoad();
    void everyCompiledPictureLoads();
    void namedPictures_data();
    void namedPictures();
    void styleSheetParsesAndItsPicturesLoad();
};

void TestResources::cataloguePicturesLoad()
{
    QMap<int, ButtonInfo> infos;
    QMap<QString, int> ids;
    ButtonCatalogue::build(infos, ids);

    // One sheet for a person: icon, state picture and second picture of every record.
    const int cell = 72;
    // Six records a row with three cells each make 6 * 3 * 72 = 1296 pixels. Adding 5 before
    // dividing rounds the rows up: 119 records give 124 / 6 = 20 rows.
    QImage sheet(cell * 3 * 6, cell * ((infos.size() + 5) / 6), QImage::Format_ARGB32);
    sheet.fill(QColor(200, 208, 215));
    QPainter painter(&sheet);
    int index = 0;
    for (const ButtonInfo& info : infos) {
        const QStringList pictures{info.iconPath, info.stateIconPath, info.secondIconPath};
        for (int i = 0; i < pictures.size(); ++i) {
            if (pictures[i].isEmpty())
                continue;
            const QString problem = loadProblem(pictures[i]);
            QVERIFY2(problem.isEmpty(), qPrintable(QString("%1 %2: %3").arg(info.name, pictures[i], problem)));
            // The record picks the group of three cells and i the cell in it. For index 7 and i =
            // 1 the picture starts at x = 216 + 72 + 4 = 292 and y = 72 + 4 = 76, leaving a margin
            // of 4 around its 64 pixels.
            QSvgRenderer(pictures[i]).render(&painter, QRectF((index % 6) * cell * 3 + i * cell + 4, (index / 6) * cell + 4, 64, 64));
        }
        if (!info.pixmapPath.isEmpty())
            QVERIFY2(loadProblem(info.pixmapPath).isEmpty(), qPrintable(info.pixmapPath));
        ++index;
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString dir = screenshotDir();
    if (!dir.isEmpty() && QDir().mkpath(dir))
        sheet.save(dir + "/command_catalogue_pictures.png");
}

void TestResources::everyCompiledPictureLoads()
{
    QStringList paths;
    for (const char* root : {":/svg", ":/tools", ":/krivo"}) {
        QDirIterator it(QLatin1String(root), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
    }
    // Guards the loop below, which would pass without checking anything if the resources were not
    // linked in.
    QVERIFY(paths.size() > 150);
    // Gives the pictures the same places on the sheet from run to run.
    paths.sort();

    // A sheet of every picture for a person, on the dark panel colour of the popups.
    const int cell = 72, columns = 16;
    // The row count is rounded up, so a last row that is partly filled still fits: 151 pictures
    // give 166 / 16 = 10 rows.
    QImage sheet(cell * columns, cell * ((paths.size() + columns - 1) / columns), QImage::Format_ARGB32);
    sheet.fill(QColor(67, 63, 61));
    QPainter painter(&sheet);
    for (int i = 0; i < paths.size(); ++i) {
        const QString problem = loadProblem(paths[i]);
        QVERIFY2(problem.isEmpty(), qPrintable(paths[i] + ": " + problem));
        const QRectF box((i % columns) * cell + 4, (i / columns) * cell + 4, 64, 64);
        if (paths[i].endsWith(".svg")) {
            QSvgRenderer renderer(paths[i]);
            // Fits the picture into the box without distorting it: a size of 192 x 35 becomes 64 x
            // 11.7.
            const QSizeF size = renderer.defaultSize().scaled(box.size().toSize(), Qt::KeepAspectRatio);
            renderer.render(&painter, QRectF(box.topLeft(), size));
        } else {
            const QImage image(paths[i]);
            painter.drawImage(QRectF(box.topLeft(), image.size().scaled(box.size().toSize(), Qt::KeepAspectRatio)), image);
        }
    }
    painter.end();
    const QString dir = screenshotDir();
    if (!dir.isEmpty() && QDir().mkpath(dir))
        sheet.save(dir + "/compiled_pictures.png");
}

void TestResources::namedPictures_data()
{
    // Pictures that windows of the board program load by name; a size is checked where windows rely on it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // A default QSize is invalid, which marks the rows whose size is not checked.
    const QSize any;
    for (const char* path : {
             ":/svg/images/svg/startup/SplashScreen.svg", ":/svg/images/svg/startup/SplashScreenNeutral.svg",
             ":/svg/images/svg/startup/SplashScreenBRISEL.svg", ":/svg/images/svg/startup/logoVorin.svg",
             ":/svg/images/svg/startup/SplashScreen1_2.gif", ":/svg/images/svg/startup/SplashScreen1.gif",
             ":/svg/images/svg/startup/SplashScreen4k1_2.gif", ":/svg/images/svg/startup/SplashScreen4k1_3.gif",
             ":/svg/images/svg/startup/SplashScreen2.gif", ":/svg/images/svg/startup/SplashScreen4k2.gif",
             ":/svg/images/svg/add.svg", ":/svg/images/svg/del.svg", ":/svg/images/svg/close.svg",
             ":/svg/images/svg/nail.svg", ":/svg/images/svg/nail1.svg", ":/svg/images/svg/color.svg",
             ":/svg/images/svg/color_background.svg", ":/svg/images/svg/straw.png",
             ":/svg/images/svg/roaming_size.png", ":/svg/images/svg/capture/capture.svg",
             ":/svg/images/svg/capture/irregcapture.svg", ":/svg/images/svg/cutscreen/exit.png",
             ":/svg/images/svg/cutscreen/current_.svg", ":/svg/images/svg/cutscreen/new_.svg",
             ":/svg/images/svg/cutscreen/file_.svg", ":/tools/images/tools/add.png", ":/tools/images/tools/del.png",
             ":/tools/images/tools/gray.png", ":/krivo/images/krivo/common/downarrow.svg"})
        QTest::newRow(path) << QString(path) << any;
    // Each name stands for two pictures, the second with an underscore before the ending.
    for (const char* name : {"two", "three", "four"}) {
        QTest::newRow(name) << QString(":/svg/images/svg/multiscreen/%1.svg").arg(name) << any;
        QTest::newRow(name) << QString(":/svg/images/svg/multiscreen/%1_.svg").arg(name) << any;
    }
    for (int n = 1; n <= 4; ++n) {
        QTest::newRow("bg") << QString(":/svg/images/svg/multiscreen/bg%1.svg").arg(n) << any;
        QTest::newRow("bg thumbnail") << QString(":/svg/images/svg/multiscreen/bg%1_1.svg").arg(n) << any;
    }
    // From here on the size must match exactly. Some of these paths also occur above, where they
    // are checked for loading alone.
    QTest::newRow("splash logo") << ":/svg/images/svg/startup/logoVorin.svg" << QSize(192, 35);
    QTest::newRow("progress") << ":/svg/images/svg/startup/progress.gif" << QSize(85, 101);
    QTest::newRow("progress 4k") << ":/svg/images/svg/startup/loading4k.gif" << QSize(167, 198);
    QTest::newRow("badge") << ":/tools/images/tools/add.png" << QSize(21, 21);
    QTest::newRow("eyedropper") << ":/svg/images/svg/straw.png" << QSize(32, 32);
}

void TestResources::namedPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Checked before the size, so an unreadable file is reported as such and not as a wrong size.
    const QString problem = loadProblem(path);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (size.isValid()) {
        // An SVG has no pixel size, so the default size its document gives is used; for other
        // formats the reader reports the size.
        const QSize actual = path.endsWith(".svg") ? QSvgRenderer(path).defaultSize() : QImageReader(path).size();
        QCOMPARE(actual, size);
    }
}

void TestResources::styleSheetParsesAndItsPicturesLoad()
{
    QFile file(QLatin1String(Core::kStyleSheetResource));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The same cut at the first NUL as in Startup::applyStyleSheet, so the text tested is the text
    // the program applies.
    bytes.truncate(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    const QString sheet = QString::fromLatin1(bytes);
    QVERIFY(sheet.contains("KtListBaseWidget_TitleLab"));

    // Captures what stands between "url(" and the next ")". Quotation marks would become part of
    // the path, and the picture would be reported as missing.
    const QRegularExpression url("url\\(([^)]+)\\)");
    int urls = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext(); ++urls) {
        const QString path = it.next().captured(1);
        QVERIFY2(loadProblem(path).isEmpty(), qPrintable(path));
    }
    // The exact count shows that the pattern still finds the pictures; with no match the loop
    // would pass unnoticed. It has to be updated when the sheet gains or loses a picture.
    QCOMPARE(urls, 11);

    // The toolkit parses the sheet when it polishes a widget; a rule it cannot read is a warning.
    WarningCatcher catcher;
    qApp->setStyleSheet(sheet);
    QWidget window;
    auto* label = new QLabel(&window);
    // Rules can select a widget by its object name, so the names are set before the widgets are
    // polished.
    label->setObjectName("KtListBaseWidget_TitleLab");
    auto* check = new QCheckBox(&window);
    check->setObjectName("KtGroupEditWidget_Check");
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setObjectName("VerticalScrollBar");
    auto* combo = new QComboBox(&window);
    combo->setObjectName("ArabQComboBox");
    window.ensurePolished();
    // The window was never shown, so its children are polished explicitly here.
    for (QWidget* child : window.findChildren<QWidget*>())
        child->ensurePolished();
    // Large enough for the pixel read at (10, 10) below. Grabbing paints the widget without
    // showing it.
    label->resize(20, 20);
    const QImage title = label->grab().toImage();
    window.grab();
    // Cleared before the checks, since a failed one returns at once and would leave the sheet on
    // the application for later tests.
    qApp->setStyleSheet(QString());
    QVERIFY2(catcher.warnings().isEmpty(), qPrintable(catcher.warnings().join("\n")));
    // Shows that the sheet had an effect on the label and was not merely parsed without warnings.
    QCOMPARE(title.pixelColor(10, 10), QColor(37, 32, 31));
}

KT_TEST(TestResources)
#include "TestResources.moc"
