#pragma once
// A presentation package (".pptx") as the presentation reader sees it: unpacked once, within the
// unpacking limits, into a folder of the system's temporary folder; every part it uses read
// through the XML checks and parsed when the package is opened (a part that fails fails the
// whole package); the slides in the order the presentation lists them, each with its layout,
// master and theme; the shapes of each slide's shape tree with what the object model answers of
// them. The folder moves once, to where the import unpacks its package copy, so that the media
// lookups read the same files. One import's worker thread.

#include "document/KtElementBudget.h"
#include "document/KtXmlElementCap.h"
#include "msoffice/PptPartRelations.h"

#include "platform/Result.h"

#include <QColor>
#include <QDomElement>
#include <QList>
#include <QMarginsF>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>

class PptxPackage;

// One part of the package, parsed, with its relationships.
struct PptxPart
{
    QString file;   // in the folder the package was opened in
    QDomDocument document;
    PptPartRelations relations;
    // The shapes of its shape tree read, and whether the tree held more (the element limits).
    KtXmlElementCap::Page shapes;
};

// A colour as a shape gives it: its RGB and alpha, and whether it came from the theme's scheme.
struct PptxColour
{
    QColor colour{Qt::black};
    bool fromScheme = false;
};

// Line or fill of a shape, resolved through the shape's style and the theme.
struct PptxPaint
{
    int fillType = 1;            // Office's MsoFillType: solid 1, pattern 2, gradient 3, picture 6
    PptxColour colour;
    double transparency = 1.0;   // 1 - alpha; 1.0 for none
    double weight = 0.75;        // points (lines)
    int dashStyle = 1;           // Office's MsoLineDashStyle (lines)
};

struct PptxHyperlink
{
    QString address;
    bool onShape = true;  // false: on a run of the shape's text
};

// What the object model answers of one shape of a slide's tree.
struct PptxShape
{
    QDomElement element;
    int id = 0;
    QString name;                // as the presentation names it ("Picture 3")
    bool hidden = false;
    QRectF box;                  // points
    double rotation = 0;         // degrees
    bool flipH = false;
    bool flipV = false;
    int type = 0;                // Office's MsoShapeType
    int autoShapeType = 138;     // Office's MsoAutoShapeType; 138 for none in its table
    QString preset;
    double adjustment = 0;       // the first adjustment, as a fraction
    int placeholderType = 0;     // Office's PpPlaceholderType; 0 for none
    bool hasTextFrame = false;
    bool hasText = false;
    int orientation = 1;         // Office's MsoTextOrientation
    PptxPaint line;
    PptxPaint fill;
    QList<QPointF> nodes;        // slide points
    QString pictureFile;         // the picture's file (a:blip), "" when none
    QMarginsF crop;              // of the picture, each side cut as a fraction of its size
    QList<PptxHyperlink> hyperlinks;
};

// Where the groups around a shape put it: their own coordinates onto the slide's points.
struct PptxGroupFrame
{
    QTransform transform;   // a point of the group's coordinates -> a slide point
    double scaleX = 1.0;    // how the groups stretch a size
    double scaleY = 1.0;
    double rotation = 0.0;  // degrees the groups turn it
    bool hidden = false;

    // The frame of the shapes inside group (a p:grpSp), which this frame places.
    PptxGroupFrame inner(const QDomElement& group) const;
    // Puts a shape read in the group's coordinates where the slide shows it.
    void place(PptxShape& shape) const;
};

// One slide and the parts behind it.
struct PptxSlide
{
    int number = 0;   // from 1, in the presentation's order
    std::shared_ptr<PptxPart> slide;
    std::shared_ptr<PptxPart> layout;
    std::shared_ptr<PptxPart> master;
    std::shared_ptr<PptxPart> theme;
    QList<std::shared_ptr<PptxShape>> shapes;   // made once: each keeps its identity
    // Whether the slide held more shapes than were read: more than a page takes, or than were
    // left of what a lesson takes.
    KtElementBudget::Cut shapesLeftOut = KtElementBudget::Cut::None;
};

class PptxPackage
{
public:
    // Unpacks the package file and reads its parts; fails with the reason when it is no zip,
    // refused by the unpacking limits, has no presentation part, or a part it needs is missing,
    // refused or does not parse. The folder goes with the object unless it was moved. Only the
    // slides a lesson can take are read (KtDocument::kMaxLessonPages), each with at most the
    // shapes a page holds and all together at most those a lesson holds; the rest are counted.
    static Result<std::shared_ptr<PptxPackage>> open(const QString& packageFile);
    ~PptxPackage();

    QString packageFile() const { return m_packageFile; }
    QString folder() const { return m_folder; }
    QSizeF slideSize() const { return m_slideSize; }   // points
    // Every slide of the presentation, those past the ones read included.
    int slideCount() const { return m_slideCount; }
    // Slide number from 1; null outside and past the slides read.
    std::shared_ptr<PptxSlide> slide(int number) const;
    // A file found while the package was in its first folder, where it is now.
    QString located(const QString& file) const;
    // The file that part's relationship id names, where the package is now; "" for none inside it.
    QString fileOf(const PptxPart& part, const QString& id) const;
    // Moves the unpacked folder to folder (which must not exist yet); the package then no longer
    // deletes it. False (nothing moved) when it cannot be moved.
    bool moveFolder(const QString& folder);
    // The presentation's text styles of shapes that are no placeholder (p:defaultTextStyle).
    QDomElement defaultTextStyle() const { return m_defaultTextStyle; }
    // The placeholder of the layout (else of the master) that placeholder inherits from.
    QDomElement inheritedPlaceholder(const PptxSlide& slide, const QDomElement& placeholder, bool fromMaster) const;
    // The colour of holder's colour element, through the master's map and the theme; alpha gets
    // its a:alpha. placeholder stands in for "phClr".
    PptxColour colourOf(const PptxSlide& slide, const QDomElement& holder, const PptxColour& placeholder,
                        double* alpha = nullptr) const;

    // A part of a presentation as a DOM (without namespaces), its shape tree cut to pageElements
    // shapes and anything outside it to the element limits: what every reader of the unpacked
    // parts uses in place of a whole-file read.
    static Result<KtXmlElementCap::Dom> readPart(const QString& file,
                                                 int pageElements = KtDocument::kMaxPageElements);

private:
    PptxPackage() = default;
    Status read();
    // pageElements: the most shapes its shape tree may give.
    Result<std::shared_ptr<PptxPart>> part(const QString& file, int pageElements = KtDocument::kMaxPageElements);
    // The target file of the part's first relationship of that type ending.
    QString relatedFile(const PptxPart& part, const QString& typeEnding) const;
    void readShapes(PptxSlide& slide);
    void readShapes(PptxSlide& slide, const QDomElement& tree, const PptxGroupFrame& group, int depth);
    PptxShape readShape(const PptxSlide& slide, const QDomElement& element) const;
    PptxPaint fillOf(const PptxSlide& slide, const QDomElement& shapeProperties, const QDomElement& style) const;
    PptxPaint lineOf(const PptxSlide& slide, const QDomElement& shapeProperties, const QDomElement& style) const;

    QString m_packageFile;
    QString m_openedFolder;
    QString m_folder;
    bool m_ownsFolder = true;
    QSizeF m_slideSize;
    QDomElement m_defaultTextStyle;
    QMap<QString, std::shared_ptr<PptxPart>> m_parts;
    QList<std::shared_ptr<PptxSlide>> m_slides;
    int m_slideCount = 0;
};
