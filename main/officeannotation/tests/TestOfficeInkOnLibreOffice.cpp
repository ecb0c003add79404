// The Office annotation with the real LibreOffice: a Writer document, a Calc sheet and an Impress
// presentation opened one after the other in an office of the test's own, each window on top in
// its turn; ink over a known place of each goes in through insertPictureAt, and the saved document
// tells where it went: into the paragraph under the ink, anchored to the cell under it, onto the
// current slide where it was drawn; and the document shows it there on the screen (kept as
// libreoffice_<writer|calc|impress>_ink.png). The places on the screen are read from the office's
// accessibility objects, as a screen reader finds them.

#include "officeannotation/VrSOfficeScreenAnnotation.h"

#include "KtTestLibreOffice.h"
#include "KtTestRegistry.h"
#include "platform/LibreOfficeModel.h"
#include "platform/ProgramWindows.h"
#include "platform/ScreenshotFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

using Object = std::unique_ptr<Platform::IOfficeObject>;
namespace LO = Platform::LibreOffice;

namespace {

// Pasted into the root's start tag by flatDocument, so that each prefix the three documents use is
// declared; without it the files would not be well-formed XML. The office:version attribute at the
// end belongs to the same tag.
constexpr char kNamespaces[] =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.3\"";

// Wraps the content in one flat ODF file: the root with its namespaces and mimetype, then the
// styles, then the body. The mimetype tells the office which kind of document it has. The styles
// may be empty, as they are for the text and the sheet.
QByteArray flatDocument(const char* mimetype, const QByteArray& styles, const QByteArray& body)
{
    // Starting from a QByteArray makes each + a joining of bytes; two plain char pointers could
    // not be added.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document ") + kNamespaces
           + " office:mimetype=\"" + mimetype + "\">" + styles + "<office:body>" + body + "</office:body></office:document>\n";
}

QByteArray textDocument()
{
    // The number in each paragraph tells them apart, both when the accessibility objects are
    // searched and when the saved file is read.
    QByteArray paragraphs;
    for (int i = 1; i <= 12; ++i)
        paragraphs += "<text:p>Paragraph " + QByteArray::number(i) + " of the lesson notes</text:p>";
    return flatDocument("application/vnd.oasis.opendocument.text", {}, "<office:text>" + paragraphs + "</office:text>");
}

QByteArray spreadsheet()
{
    // The value of a cell is row * 10 + column, counted from 1, so no two cells are alike: C5
    // holds 53, and the last row runs from 101 to 106.
    QByteArray rows;
    for (int r = 1; r <= 10; ++r) {
        rows += "<table:table-row>";
        for (int c = 1; c <= 6; ++c)
            rows += "<table:table-cell office:value-type=\"float\" office:value=\"" + QByteArray::number(r * 10 + c)
                    + "\"><text:p>" + QByteArray::number(r * 10 + c) + "</text:p></table:table-cell>";
        rows += "</table:table-row>";
    }
    return flatDocument("application/vnd.oasis.opendocument.spreadsheet", {},
                        "<office:spreadsheet><table:table table:name=\"Marks\">" + rows + "</table:table></office:spreadsheet>");
}

QByteArray presentation()
{
    // The slides are empty, so a picture found in the saved file can only be the inserted ink. All
    // three use the one master page of 28 x 15.75 cm, which puts the middle of a slide at (14,
    // 7.875); the Impress part below relies on that.
    QByteArray pages;
    for (int i = 1; i <= 3; ++i)
        pages += "<draw:page draw:name=\"slide" + QByteArray::number(i) + "\" draw:master-page-name=\"Plain\"/>";
    return flatDocument("application/vnd.oasis.opendocument.presentation",
                        "<office:automatic-styles><style:page-layout style:name=\"PM1\"><style:page-layout-properties "
                        "fo:page-width=\"28cm\" fo:page-height=\"15.75cm\" style:print-orientation=\"landscape\"/>"
                        "</style:page-layout></office:automatic-styles><office:master-styles><style:master-page "
                        "style:name=\"Plain\" style:page-layout-name=\"PM1\"/></office:master-styles>",
                        "<office:presentation>" + pages + "</office:presentation>");
}

// Gives back the path, or an empty string when the file could not be opened, so the test can check
// all of its files in one condition.
QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

// The ink: a few strokes on a transparent picture.
QString inkPicture(const QString& path)
{
    // The picture has the size of the rectangles it is drawn at later, 120 x 40, so one pixel of
    // it is one pixel of the screen and the ends of the stroke can be looked for at their own
    // coordinates.
    QImage ink(120, 40, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.setPen(QPen(Qt::red, 4));
    painter.drawLine(5, 35, 115, 5);
    painter.end();
    return ink.save(path) ? path : QString();
}

// The shown window of that class whose title names the file, uppermost first.
Platform::WindowEntry windowOf(const char* windowClass, const QString& name)
{
    // The list runs from the uppermost window down, so the first match is the one in front. With
    // no match an entry without a window comes back, which the waiting checks take as not there
    // yet.
    for (const Platform::WindowEntry& entry : Platform::programWindows().topLevelWindows()) {
        if (entry.shown && entry.className == QLatin1String(windowClass) && entry.title.contains(name))
            return entry;
    }
    return {};
}

// Compares with the first shown window whose class begins with libreoffice-. Windows of other
// programs lying above it are passed over, so this tells the order among the office's own windows,
// not on the whole screen.
bool uppermostOfficeWindow(const Platform::WindowEntry& window)
{
    for (const Platform::WindowEntry& entry : Platform::programWindows().topLevelWindows()) {
        if (entry.shown && entry.className.startsWith(QLatin1String("libreoffice-")))
            return entry.window == window.window;
    }
    return false;
}

// The office's Point and Size structures arrive as maps. A call that gives nothing leaves every
// number at 0 and so an empty rectangle, which callers test with isEmpty() before they use the
// place.
QRect screenRect(Platform::IOfficeObject& context)
{
    const QVariantMap at = context.dynamicCall("getLocationOnScreen()").toMap();
    const QVariantMap size = context.dynamicCall("getSize()").toMap();
    return QRect(at.value(QStringLiteral("X")).toInt(), at.value(QStringLiteral("Y")).toInt(),
                 size.value(QStringLiteral("Width")).toInt(), size.value(QStringLiteral("Height")).toInt());
}

// The accessibility object of the role below the document's window.
Object accessibleOfRole(Platform::IOfficeObject& object, int role, int depth = 6)
{
    // Searches depth first, the object itself before its children. The default depth of 6 covers
    // the object and six levels below it; the limit keeps the walk, where every step is a call
    // into the office, from running through a whole large tree.
    Object context = object.querySubObject("getAccessibleContext()");
    // The walk ends here in three cases: no context, the role found, or the depth used up. Only
    // the second gives an object back.
    if (!context || context->dynamicCall("getAccessibleRole()").toInt() == role || depth == 0)
        return context && context->dynamicCall("getAccessibleRole()").toInt() == role ? std::move(context) : nullptr;
    const int count = context->dynamicCall("getAccessibleChildCount()").toInt();
    for (int i = 0; i < count; ++i) {
        // The child is released at the end of each round; what is returned is the context found
        // below it, which the caller then owns.
        const Object child = context->querySubObject("getAccessibleChild(long)", {i});
        if (Object found = child ? accessibleOfRole(*child, role, depth - 1) : nullptr)
            return found;
    }
    return nullptr;
}

// The steps from a document to its window, each reached from the one before. When window is set,
// document and controller are set too, so the test needs to check only window.
struct Opened
{
    Object document;
    Object controller;
    Object window;   // the document's window in the frame
};

Opened openDocument(Platform::IOfficeObject& root, const QString& path)
{
    // Each step is taken only if the one before gave an object, so a failure anywhere leaves the
    // later members null instead of calling through a null pointer.
    Opened opened;
    const Object desktop = LO::desktop(root);
    // The _blank target asks for a frame of its own, so the documents already open stay open. The
    // 0 stands for no search flags and the empty map for no load properties.
    opened.document = desktop ? desktop->querySubObject("loadComponentFromURL(string, string, long, sequence<PropertyValue>)",
                                                        {QUrl::fromLocalFile(path).toString(), QStringLiteral("_blank"), 0, QVariantMap()})
                              : nullptr;
    opened.controller = opened.document ? opened.document->querySubObject("getCurrentController()") : nullptr;
    const Object frame = opened.controller ? opened.controller->querySubObject("getFrame()") : nullptr;
    opened.window = frame ? frame->querySubObject("getComponentWindow()") : nullptr;
    return opened;
}

// The saved flat document.
QByteArray saved(Platform::IOfficeObject& document, const QString& path)
{
    // store() writes back to the file the document was loaded from, so path must be that same
    // file. If it cannot be read the result is empty and the readers below find no picture in it.
    document.dynamicCall("store()");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of each paragraph holding a picture frame.
QStringList paragraphsWithPictures(const QByteArray& xml)
{
    QStringList found;
    QXmlStreamReader reader(xml);
    QString text;
    // Depth counts the text:p elements that are open. Only the outermost one starts and ends an
    // entry, so a paragraph nested in another adds to the text of the outer one.
    int depth = 0;
    bool picture = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The ++ sits last in the condition on purpose: it runs for every text:p start, nested
        // ones too, and must pair with the -- at the end element below.
        if (reader.isStartElement() && reader.qualifiedName() == QLatin1String("text:p") && depth++ == 0) {
            text.clear();
            picture = false;
        } else if (reader.isStartElement() && depth > 0 && reader.qualifiedName() == QLatin1String("draw:frame")) {
            picture = true;
            // Skipping the frame's content keeps any text inside it out of the paragraph's text,
            // and leaves the reader at the frame's end, so the rest of the paragraph is still
            // collected.
            reader.skipCurrentElement();
        } else if (reader.isCharacters() && depth > 0) {
            text += reader.text();
        } else if (reader.isEndElement() && reader.qualifiedName() == QLatin1String("text:p") && --depth == 0 && picture) {
            found << text;
        }
    }
    return found;
}

// The (row, column) of each table cell holding a picture frame, from 0.
QList<QPoint> cellsWithPictures(const QByteArray& xml)
{
    QList<QPoint> found;
    QXmlStreamReader reader(xml);
    // The row begins at -1 so that the first table-row makes it 0. A frame met before any row
    // belongs to no cell and is passed over by the check for row >= 0.
    int row = -1, column = 0, repeat = 1;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringRef name = reader.qualifiedName();
        if (reader.isStartElement() && name == QLatin1String("table:table-row")) {
            ++row;
            column = 0;
        } else if (reader.isStartElement() && (name == QLatin1String("table:table-cell") || name == QLatin1String("table:covered-table-cell"))) {
            // One element may stand for several equal cells. With the attribute missing toInt()
            // gives 0, which qMax turns into 1.
            repeat = qMax(1, reader.attributes().value(QStringLiteral("table:number-columns-repeated")).toInt());
        } else if (reader.isEndElement() && (name == QLatin1String("table:table-cell") || name == QLatin1String("table:covered-table-cell"))) {
            // The column moves on only at the end of the cell, so a frame inside it is given the
            // cell's own column. After an element repeated twice at column 0 the next cell is
            // column 2.
            column += repeat;
        } else if (reader.isStartElement() && name == QLatin1String("draw:frame") && row >= 0) {
            // The point holds the column as x and the row as y, so C5 is QPoint(2, 4).
            found << QPoint(column, row);
        }
    }
    return found;
}

// ODF lengths in centimetres ("14.001cm").
double centimetres(const QStringRef& length)
{
    // Turns the three units handled here into centimetres: "25.4mm" and "1in" both give 2.54. A
    // missing length or another unit gives -1, which lies outside the places the test accepts.
    QString text = length.toString();
    if (text.endsWith(QLatin1String("cm")))
        return text.chopped(2).toDouble();
    if (text.endsWith(QLatin1String("mm")))
        return text.chopped(2).toDouble() / 10;
    if (text.endsWith(QLatin1String("in")))
        return text.chopped(2).toDouble() * 2.54;
    return -1;
}

// The page (from 1) and place of each picture of a presentation's slides (not of its notes).
struct PlacedPicture
{
    // Counted by the draw:page elements in the order of the file, so it is the number of the
    // slide.
    int page;
    // The top left corner of the frame that holds the picture, not its middle.
    QPointF at;   // centimetres
};
QList<PlacedPicture> picturesOnPages(const QByteArray& xml)
{
    QList<PlacedPicture> found;
    QXmlStreamReader reader(xml);
    // Three things are carried along while reading: the number of the slide, whether its notes are
    // open, and the place of the last frame. The place stands on the frame but the picture is the
    // draw:image inside it, so it has to be remembered until the image comes.
    int page = 0;
    bool notes = false;
    QPointF frame(-1, -1);
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringRef name = reader.qualifiedName();
        if (reader.isStartElement() && name == QLatin1String("draw:page"))
            ++page;
        else if (name == QLatin1String("presentation:notes"))
            notes = reader.isStartElement();
        else if (reader.isStartElement() && name == QLatin1String("draw:frame"))
            frame = QPointF(centimetres(reader.attributes().value(QStringLiteral("svg:x"))),
                            centimetres(reader.attributes().value(QStringLiteral("svg:y"))));
        else if (reader.isStartElement() && name == QLatin1String("draw:image") && page > 0 && !notes)
            found << PlacedPicture{page, frame};
    }
    return found;
}

// The document shows the ink's red stroke where it was drawn: both of its ends (the picture's
// (5, 35) and (115, 5)) within a few pixels; the screen is kept.
bool showsInkAt(const QRect& drawn, const QString& picture)
{
    // Grabs the whole primary screen rather than the office's window, so the coordinates are the
    // ones drawn is given in, and something lying over the ink makes the check fail.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // Looks through 13 x 13 pixels around the point. The limits let through a red softened by
    // smoothing or scaling, but not the black of text or the white of a page.
    const auto redNear = [&screen](const QPoint& at) {
        for (int y = at.y() - 6; y <= at.y() + 6; ++y) {
            for (int x = at.x() - 6; x <= at.x() + 6; ++x) {
                const QColor seen = screen.pixelColor(x, y);
                if (seen.red() > 180 && seen.green() < 90 && seen.blue() < 90)
                    return true;
            }
        }
        return false;
    };
    // Both ends are needed to tell the size as well as the place. For ink drawn at (300, 200) they
    // are near (305, 235) and (415, 205); a picture shown at half size would have its right end
    // near (357, 202) and fail.
    if (!redNear(drawn.topLeft() + QPoint(5, 35)) || !redNear(drawn.topLeft() + QPoint(115, 5)))
        return false;
    // Kept only on success. The test calls this again and again while it waits, so the file shows
    // the moment the ink was there.
    Platform::saveScreenshot(screen, picture);
    return true;
}

// Role numbers as getAccessibleRole() gives them. accessibleOfRole looks for the last three; the
// paragraph role is compared directly among the text view's children.
constexpr int kParagraphRole = 41;
constexpr int kTableRole = 58;
constexpr int kPresentationViewRole = 83;
constexpr int kTextViewRole = 85;

} // namespace

class TestOfficeInkOnLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    // One slot for all three applications, since they share one running office and one annotation.
    void inkGoesWhereItWasDrawn();
};

void TestOfficeInkOnLibreOffice::inkGoesWhereItWasDrawn()
{
    // The office is a program of its own on the machine; without it there is nothing to test, so
    // the test is skipped and does not fail.
    if (KtTests::RunningLibreOffice::program().isEmpty())
        QSKIP("LibreOffice is not installed (scripts/packages.txt has it)");
    // The process number in the name keeps runs at the same time apart.
    KtTests::RunningLibreOffice office(QStringLiteral("kt-office-ink-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(office.settingWritten());
    const QDir folder(office.folder());
    // All files are written before the office starts, because the Writer document is handed to it
    // on the command line; the other two are opened later through the running office.
    const QString notes = writeFile(folder.filePath(QStringLiteral("notes.fodt")), textDocument());
    const QString marks = writeFile(folder.filePath(QStringLiteral("marks.fods")), spreadsheet());
    const QString slides = writeFile(folder.filePath(QStringLiteral("slides.fodp")), presentation());
    const QString ink = inkPicture(folder.filePath(QStringLiteral("ink.png")));
    QVERIFY(!notes.isEmpty() && !marks.isEmpty() && !slides.isEmpty() && !ink.isEmpty());
    QVERIFY(office.start({notes}));
    // Starting takes longest the first time, hence the two minutes. The window may show before the
    // office can be reached from outside, so root() is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(windowOf("libreoffice-writer", QStringLiteral("notes")).window, 120000);
    QTRY_VERIFY_WITH_TIMEOUT(KtTests::RunningLibreOffice::root(), 60000);
    const Object root = KtTests::RunningLibreOffice::root();
    VrSOfficeScreenAnnotation note(nullptr, nullptr);

    // Writer: the ink over the fifth paragraph goes into that paragraph.
    {
        const Object desktop = LO::desktop(*root);
        QVERIFY(desktop);
        Object document;
        // This document was opened by the start and not by openDocument, so it has to be found
        // among the office's open documents by the service it supports.
        for (Object& open : LO::documents(*desktop)) {
            if (LO::supports(*open, LO::kTextDocument))
                document = std::move(open);
        }
        QVERIFY(document);
        const Object controller = document->querySubObject("getCurrentController()");
        const Object frame = controller ? controller->querySubObject("getFrame()") : nullptr;
        const Object window = frame ? frame->querySubObject("getComponentWindow()") : nullptr;
        QVERIFY(window);
        Object textView;
        // The accessibility objects may come only some time after the window, so the search is
        // repeated until the text view is there.
        QTRY_VERIFY_WITH_TIMEOUT((textView = accessibleOfRole(*window, kTextViewRole)) != nullptr, 30000);
        QRect paragraph;
        // Run afresh on each try, since the paragraphs and their places may still be changing
        // while the document is laid out. The space after the 5 ends the number, so the whole
        // number is compared.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const int count = textView->dynamicCall("getAccessibleChildCount()").toInt();
            for (int i = 0; i < count; ++i) {
                const Object child = textView->querySubObject("getAccessibleChild(long)", {i});
                const Object context = child ? child->querySubObject("getAccessibleContext()") : nullptr;
                if (context && context->dynamicCall("getAccessibleRole()").toInt() == kParagraphRole
                    && context->dynamicCall("getText()").toString().startsWith(QLatin1String("Paragraph 5 "))) {
                    paragraph = screenRect(*context);
                    // An empty place means the paragraph is not laid out yet; giving false makes
                    // the wait try again.
                    return !paragraph.isEmpty();
                }
            }
            return false;
        }(), 30000);
        QVERIFY(uppermostOfficeWindow(windowOf("libreoffice-writer", QStringLiteral("notes"))));
        // The ink begins 60 pixels right of the paragraph's corner and 2 below its top, so its top
        // left corner lies in the fifth paragraph even if its 40 pixels of height reach past it.
        const QRect drawn(paragraph.left() + 60, paragraph.top() + 2, 120, 40);
        QVERIFY(note.insertPictureAt(drawn.x(), drawn.y(), drawn.width(), drawn.height(), ink));
        // Waited for, as the office paints the picture in its own time after the call has
        // returned.
        QTRY_VERIFY_WITH_TIMEOUT(showsInkAt(drawn, QStringLiteral("libreoffice_writer_ink.png")), 30000);
        const QByteArray text = saved(*document, notes);
        // The whole list is compared, so a second picture or one in a neighbouring paragraph fails
        // too.
        QCOMPARE(paragraphsWithPictures(text), QStringList{QStringLiteral("Paragraph 5 of the lesson notes")});
        // As large as it was drawn: 120 pixels at the office's 96 pixels an inch and 100 %.
        const int frameAt = text.indexOf("<draw:frame");
        // Only the start tag of the first frame is wanted: it is cut off before its > and closed
        // with /> to be read as an element of its own. The comparison above has already shown that
        // there is a frame. 120 / 96 is 1.25 inch, times 2.54 gives 3.175 cm.
        QXmlStreamReader reader(text.mid(frameAt, text.indexOf(">", frameAt) - frameAt) + "/>");
        reader.readNextStartElement();
        QVERIFY2(qAbs(centimetres(reader.attributes().value(QStringLiteral("svg:width"))) - 3.175) < 0.2,
                 qPrintable(reader.attributes().value(QStringLiteral("svg:width")).toString()));
    }

    // Calc: the ink over C5 is anchored to C5.
    {
        const Opened sheet = openDocument(*root, marks);
        QVERIFY(sheet.window);
        // The new window has to come to the front before the ink is inserted; until then the
        // Writer window may still be the uppermost one.
        QTRY_VERIFY_WITH_TIMEOUT(uppermostOfficeWindow(windowOf("libreoffice-calc", QStringLiteral("marks"))), 60000);
        Object grid;
        QTRY_VERIFY_WITH_TIMEOUT((grid = accessibleOfRole(*sheet.window, kTableRole)) != nullptr, 30000);
        // The arguments are row then column, both from 0: 4 is row 5 and 2 is column C.
        const Object cell = grid->querySubObject("getAccessibleCellAt(long, long)", {4, 2});
        QVERIFY(cell);
        const QRect c5 = screenRect(*cell->querySubObject("getAccessibleContext()"));
        QVERIFY(!c5.isEmpty());
        // A few pixels inside the cell's corner, so rounding cannot put the start of the ink into
        // a neighbouring cell.
        const QRect drawn(c5.left() + 3, c5.top() + 2, 120, 40);
        QVERIFY(note.insertPictureAt(drawn.x(), drawn.y(), drawn.width(), drawn.height(), ink));
        QTRY_VERIFY_WITH_TIMEOUT(showsInkAt(drawn, QStringLiteral("libreoffice_calc_ink.png")), 30000);
        // Column first here, the other way round from the call that fetched the cell.
        QCOMPARE(cellsWithPictures(saved(*sheet.document, marks)), QList<QPoint>{QPoint(2, 4)});
    }

    // Impress: the ink in the middle of the editing view lands in the middle of the current slide,
    // the second.
    {
        const Opened show = openDocument(*root, slides);
        QVERIFY(show.window);
        QTRY_VERIFY_WITH_TIMEOUT(uppermostOfficeWindow(windowOf("libreoffice-impress", QStringLiteral("slides"))), 60000);
        const Object pages = show.document->querySubObject("getDrawPages()");
        // Indexes start at 0, so 1 is the second slide.
        const Object second = pages ? pages->querySubObject("getByIndex(long)", {1}) : nullptr;
        QVERIFY(second);
        // Another slide than the first is made current on purpose: a picture that always went to
        // the first slide would otherwise pass.
        QVERIFY(show.controller->setProperty("CurrentPage", Platform::objectArgument(second.get())));
        Object view;
        QTRY_VERIFY_WITH_TIMEOUT((view = accessibleOfRole(*show.window, kPresentationViewRole)) != nullptr, 30000);
        QRect shown;
        // The assignment inside the condition keeps the last place read, so shown is the non-empty
        // rectangle once the wait is over.
        QTRY_VERIFY_WITH_TIMEOUT(!(shown = screenRect(*view)).isEmpty(), 30000);
        // The corner of the ink, not its middle, is set on the middle of the view, because the
        // saved file gives the corner of the frame.
        const QRect drawn(shown.center(), QSize(120, 40));
        QVERIFY(note.insertPictureAt(drawn.x(), drawn.y(), drawn.width(), drawn.height(), ink));
        QTRY_VERIFY_WITH_TIMEOUT(showsInkAt(drawn, QStringLiteral("libreoffice_impress_ink.png")), 30000);
        const QList<PlacedPicture> placed = picturesOnPages(saved(*show.document, slides));
        // Checked before first() is called, which needs a list that is not empty.
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().page, 2);
        // The whole slide shows in the middle of the view: its middle is the slide's, 28 x 15.75 cm.
        QVERIFY2(qAbs(placed.first().at.x() - 14.0) < 1.5 && qAbs(placed.first().at.y() - 7.875) < 1.5,
                 qPrintable(QStringLiteral("%1, %2").arg(placed.first().at.x()).arg(placed.first().at.y())));
    }
}

// The .moc include after this is needed because a class with Q_OBJECT is declared in a .cpp file.
KT_TEST(TestOfficeInkOnLibreOffice)
#include "TestOfficeInkOnLibreOffice.moc"
