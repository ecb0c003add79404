#pragma once
// Presentation packages (".pptx") written by the tests and benchmarks themselves: a whole small
// package (content types, presentation, one slide master with its theme, one title layout, the
// slides) whose slides hold the shapes a test gives as PresentationML, with pictures and media
// stored as parts beside them. Sizes are EMU (12,700 a point). Every part can also be given as
// bytes of the test's own, for packages that are damaged or hostile on purpose.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Fixtures {

class PptxWriter
{
public:
    static constexpr int kEmuPerPoint = 12700;
    // The relationship types a slide uses.
    static constexpr char kImageRelation[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
    static constexpr char kVideoRelation[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/video";
    static constexpr char kAudioRelation[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/audio";
    static constexpr char kHyperlinkRelation[] =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

    // slideSize: the slides' size in EMU; 16:9 (13.33 x 7.5 inches) unless given.
    explicit PptxWriter(const QSize& slideSize = QSize(12192000, 6858000));

    // A new empty slide after the others; its number, from 1.
    int addSlide();
    // Appends a shape (a p:sp, p:pic, p:grpSp ... element as text) to the slide's shape tree.
    void addShape(int slide, const QString& xml);
    // A relationship of the slide; its id: id when given (written as it stands, quotes and all),
    // else the next free "rId<n>".
    QString relate(int slide, const QString& type, const QString& target, bool external = false,
                   const QString& id = QString());
    // The file ppt/media/<name> of the package, related from the slide with that type; its id.
    QString addMedia(int slide, const QString& name, const QByteArray& bytes, const QString& type);
    // The slide part is these bytes instead of the one written from its shapes.
    void setSlideBytes(int slide, const QByteArray& bytes);
    // The slide's relationship part is these bytes instead of the one written.
    void setSlideRelationBytes(int slide, const QByteArray& bytes);
    // A further entry of the package, or the bytes of one written otherwise.
    void setEntry(const QString& name, const QByteArray& bytes);

    // Shapes, each with its p:cNvPr id and its box in EMU.
    static QString title(int id, const QString& text, const QRect& box);
    static QString textBox(int id, const QString& text, const QRect& box);
    // A preset auto shape ("rect", "ellipse", "triangle" ...) filled with fillRgb ("RRGGBB").
    static QString autoShape(int id, const QString& preset, const QRect& box, const QString& fillRgb);
    // A picture of the image related as embedId.
    static QString picture(int id, const QString& embedId, const QRect& box);
    // A picture that plays media: a poster image, then the video's and the audio's relationship
    // (each left out when empty).
    static QString mediaPicture(int id, const QString& posterId, const QString& videoId, const QString& audioId,
                                const QRect& box);
    static QString group(int id, const QStringList& children, const QRect& box);

    // The package's entries, named as in the zip, in the order they are written.
    QList<QPair<QString, QByteArray>> entries() const;
    // Writes the package; false (with a warning) when it cannot be written.
    bool write(const QString& path) const;

private:
    struct Slide
    {
        QStringList shapes;
        QList<QStringList> relations;  // id, type, target, "External" or ""
        QByteArray bytes;              // set: written instead
        QByteArray relationBytes;
        int nextId = 2;                // rId1 is the layout
    };

    QByteArray slideXml(const Slide& slide) const;
    static QByteArray relationsXml(const QList<QStringList>& relations);

    QSize m_slideSize;
    QList<Slide> m_slides;
    QMap<QString, QByteArray> m_media;   // ppt/media/<name>
    QMap<QString, QByteArray> m_entries; // given by the test
};

} // namespace Fixtures
