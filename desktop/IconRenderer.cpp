// Build step: draws an SVG icon at the sizes of the desktop's icon theme.
// kt_icon_renderer <icon.svg> <output folder> <name> <size>... writes <folder>/<size>x<size>/<name>.png.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Loads the picture once, then draws each size in turn into its own transparent square image and
// saves it before the next. The first bad size or failed write ends the run, so the sizes before
// it are already on disk. Exit code 2 stands for a wrong call, 1 for an unreadable picture or a
// failed write.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "Usage: kt_icon_renderer <icon.svg> <output folder> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kt_icon_renderer: '%s' is no SVG picture.\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString& text : arguments.mid(4)) {
        const int size = text.toInt();
        // Text that is no number becomes 0 in toInt(), so "abc" is refused here just as "0" or
        // "2000" is.
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "kt_icon_renderer: '%s' is no icon size.\n", qPrintable(text));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // The size fills both %2 places: folder "out" and size 48 give "out/48x48".
        const QString folder = QStringLiteral("%1/%2x%2").arg(arguments.at(2)).arg(size);
        const QString file = folder + QLatin1Char('/') + arguments.at(3) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file)) {
            std::fprintf(stderr, "kt_icon_renderer: could not write '%s'.\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
