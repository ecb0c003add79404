#pragma once
// Reads the content file of an unpacked IWB package (an SVG page set with IWB extension elements)
// into element records of the board engine, page by page. Its whole output is text: one JSON
// object per element. Used once: construct, parse, take the copies the getters return, destroy.
//
// parse may run on a worker thread: the reader makes no board object and touches no widget. What
// it needs of the screen is read on the GUI thread beforehand (guiDefaults) and handed to it; the
// points where a long document could keep the window waiting are reported through progress.

#include "platform/Result.h"

#include <QColor>
#include <QDomDocument>
#include <QFont>
#include <QJsonObject>
#include <QMap>
#include <QMatrix>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QTextCharFormat>
#include <QVector>

#include <functional>
#include <limits>

class QTextBlockFormat;
class QTextCursor;

// What a video file holds for the board, as the video information service finds it.
struct KtIwbVideoFacts
{
    QString thumbnailPath;
    int durationSeconds = 0;   // a begun second counts as a whole one
};

// The reader's outside world. screen, defaultFont and textColour come from the GUI thread.
struct KtIwbReadContext
{
    QRect screen;                 // primary screen: the view box of a content file that gives none
    QFont defaultFont;            // text without a font of its own
    QColor textColour;            // text without a colour of its own
    // May block; called on the thread that parses.
    std::function<KtIwbVideoFacts(const QString& videoPath)> videoProbe;
    // Called often while parsing, on the thread that parses.
    std::function<void()> progress;

    // The screen facts of this program: the primary screen, Arial at 12 points scaled to the
    // screen, the palette's window-text colour. GUI thread only. No probe, no progress.
    static KtIwbReadContext guiDefaults();
};

class KtReadIWBFile : public QObject
{
    Q_OBJECT

public:
    KtReadIWBFile(const QString& folder, const QString& contentFile, QObject* parent = nullptr);
    void setContext(const KtIwbReadContext& context);

    // Reads the content file and fills the pages. Fails with the reason when the file cannot be
    // opened, is larger than a content file can be, is not well-formed, is nested deeper than
    // Platform::kMaxXmlDepth levels or declares entities (they are refused, not expanded).
    Status parse();

    // Pages past the first `limit` are counted but not read (no records, no id). No limit by default.
    void setPageLimit(int limit);

    QRectF getViewBox() const { return viewBox; }
    // The ids of the pages read, in order.
    QStringList getPageIds() const { return pageIds; }
    // Every page of the file, those past the limit included.
    int getPageCount() const { return m_pageCount; }
    QMap<QString, QStringList> getPageRecords() const { return pageRecords; }
    // The hrefs of media whose file the package lacks or that cannot be read, in order: their
    // elements give no record, the rest of the page is read.
    QStringList getMissingFiles() const { return missingFiles; }
    // The hrefs of media that name a file outside the package (absolute, climbing with "..", or
    // a link leading out), in order.
    QStringList getOutsideFiles() const { return outsideFiles; }

    // Exposed for the tests of the transform reader and the matrix text.
    QMatrix parseTransform(const QDomElement& element, double& angle) const;
    QString matrixToString(const QMatrix& matrix) const;

private:
    void letEventsRun() const;
    void parseDocument();
    void parseIwbElement(const QDomElement& element);
    void parseSvg(const QDomElement& svg);
    void parseSvgPageset(const QDomElement& pageset);
    void parseSvgPage(const QDomElement& page);
    bool parseSvgElement(const QDomElement& element);
    bool parseSvgGroup(const QDomElement& group);

    // The record frame: id, matrix, rotation and type; then, once the converter's keys are in,
    // the attribute merge and the record appended to the page.
    QJsonObject beginRecord(const QDomElement& element, int type, const QString& id = QString()) const;
    void finishRecord(QJsonObject& record);
    void applyIwbAttributes(const QString& id, QJsonObject& record) const;

    // Shapes.
    bool parseSvgLine(const QDomElement& element);
    bool parseSvgRect(const QDomElement& element);
    bool parseSvgCircle(const QDomElement& element);
    bool parseSvgEllipse(const QDomElement& element);
    bool parseSvgPolygon(const QDomElement& element);
    QJsonObject beginFigure(const QDomElement& element, int figureType, const QStringList& geometry) const;
    void addStroke(const QDomElement& element, QJsonObject& record) const;
    void addFill(const QDomElement& element, QJsonObject& record) const;
    QVector<QPointF> readPoints(const QDomElement& element) const;
    QString segments(const QVector<QPointF>& points, int width, const QColor& colour, bool translucent) const;
    void continueStroke(const QString& strokeId, const QDomElement& element);

    // Media.
    bool parseSvgImage(const QDomElement& element);
    bool parseSvgAudio(const QDomElement& element);
    bool parseSvgVideo(const QDomElement& element);
    enum class PackageFile { Found, Missing, Unreadable, Outside };
    // Where href leads; path is the file inside the package folder when it is Found, else "".
    PackageFile packageFile(const QString& href, QString& path) const;
    // path with braces removed from its file name, the file renamed to it; path when it has none.
    QString withoutBraces(const QString& path) const;
    bool parseMedia(const QDomElement& element, int type);

    // Text and links.
    bool parseSvgText(const QDomElement& element);
    bool parseSvgLink(const QDomElement& element);
    void parseTextContent(const QDomNode& parent, QTextCursor& cursor, QTextBlockFormat& blockFormat,
                          QTextCharFormat& charFormat);
    void parseCharFormat(const QDomElement& tspan, QTextCharFormat& format) const;
    bool resolveLink(const QString& href, QString& type, QString& value);

    QString folder;
    QString contentFile;
    QDomDocument document;
    QRectF viewBox;
    QPointF viewCenter;
    QMap<QString, QStringList> pageRecords;
    QMap<QString, QStringList> extensionAttributes;
    QMap<QString, QString> linkAttributes;
    // The attribute strings of the groups being read, the outermost first.
    QVector<QStringList> groupAttributes;
    // Ink record id -> its position in currentPageRecords; for the page being read only.
    QMap<QString, int> strokeRecordIndex;
    QStringList pageIds;
    QStringList currentPageRecords;
    QTextCharFormat textCharFormat;
    QStringList missingFiles;
    QStringList outsideFiles;
    KtIwbReadContext m_context;
    int m_nesting = 0;   // depth of the element being read
    QSet<QString> m_pageIdSet;   // pageIds, for the look-up of a repeated id
    int m_pageLimit = std::numeric_limits<int>::max();
    int m_pageCount = 0;
};
