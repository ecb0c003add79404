/*
 * Answers the calls of a PowerPoint automation client (Presentations, Open, Slides, Shapes,
 * TextFrame) from a pptx package read in the process. Going down the tree builds small
 * ModelObjects, and the lambdas that lead to slides and shapes share the Document, so the Reader
 * with its converter and temporary files lives until the last of them is gone. Plain values are
 * filled in when an object is made, while text, backgrounds and pictures are worked out on
 * request. Shape pictures come from the shape's own file or are cut from a slide that the
 * presentation converter rendered, and that converter also turns other formats into pptx.
 */
#include "msoffice/PptxObjectModel.h"

#include "msoffice/ImpExpHelper.h"
#include "msoffice/OfficeLog.h"
#include "msoffice/PptxBackground.h"
#include "msoffice/PptxPackage.h"
#include "msoffice/PptxText.h"
#include "document/KtZipFile.h"

#include "platform/PictureLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QTransform>

#include <functional>
#include <mutex>

namespace {

using Platform::IOfficeObject;
using ObjectPtr = std::unique_ptr<IOfficeObject>;

// Cuts a signature down to its name, so "Item(int)" and "Item" both come out as "Item".
// kSlideBackground and kShapePictureProblem are compared through it too, since names reach the
// lambdas already cut.
QByteArray memberName(const char* member)
{
    QByteArray name(member);
    const int paren = name.indexOf('(');
    return paren < 0 ? name : name.left(paren);
}

// One object of the model: its values by name, its sub-objects and calls made when asked for.
class ModelObject : public IOfficeObject
{
public:
    using Values = QMap<QByteArray, QVariant>;
    using SubObjects = std::function<ObjectPtr(const QByteArray& name, const QVariantList& arguments)>;
    using Calls = std::function<QVariant(const QByteArray& name, const QVariantList& arguments)>;

    // An identity of 0 takes the object's own address, which differs between two objects made for
    // the same thing. Slides and shapes pass the address of their shared data instead, so asking
    // for the same shape twice gives equal identities.
    ModelObject(quintptr identity, Values values, SubObjects subObjects = {}, Calls calls = {})
        : m_identity(identity ? identity : quintptr(this))
        , m_values(std::move(values))
        , m_subObjects(std::move(subObjects))
        , m_calls(std::move(calls))
    {
    }
    QVariant property(const char* member) override { return m_values.value(memberName(member)); }
    QVariant dynamicCall(const char* member, const QVariantList& arguments) override
    {
        const QByteArray name = memberName(member);
        // An invalid QVariant from m_calls means that the name is not one of its own, and the
        // stored value is tried next. A call that has been carried out must therefore return
        // something valid, as Close does with true.
        if (m_calls) {
            const QVariant result = m_calls(name, arguments);
            if (result.isValid())
                return result;
        }
        return m_values.value(name);
    }
    QVariant callWithOutArguments(const char* member, QVariantList& arguments) override
    {
        return dynamicCall(member, arguments);
    }
    // The reader's objects are read only.
    bool setProperty(const char*, const QVariant&) override { return false; }
    ObjectPtr querySubObject(const char* member, const QVariantList& arguments) override
    {
        return m_subObjects ? m_subObjects(memberName(member), arguments) : nullptr;
    }
    quintptr identity() const override { return m_identity; }

private:
    quintptr m_identity;
    Values m_values;
    SubObjects m_subObjects;
    Calls m_calls;
};

// Packs red into the lowest byte, the reverse of QRgb's order: red 255, green 128, blue 0 gives
// 255 + 128 * 256 = 33023. Alpha is dropped.
int officeRgb(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

ObjectPtr colourFormat(const PptxColour& colour)
{
    return std::make_unique<ModelObject>(0, ModelObject::Values{{"RGB", officeRgb(colour.colour)},
                                                                {"Type", colour.fromScheme ? 2 : 1}});
}

// What the objects of one reader share: its options, LibreOffice when first needed, the files it
// made (gone with it).
struct Reader
{
    Platform::OfficeObjectOptions options;
    std::unique_ptr<Platform::IPresentationProgram> program;
    bool programTried = false;
    QStringList files;

    // Runs when the last object holding the reader goes. A destructor's body comes before the
    // destruction of the members, so the converter program still exists while the files are
    // removed.
    ~Reader()
    {
        for (const QString& file : qAsConst(files))
            QFile::remove(file);
    }
    void fail(int code, const QString& source, const QString& why) const
    {
        qCWarning(lcMsOffice).noquote() << source << ":" << why;
        if (options.exceptions)
            options.exceptions(Platform::OfficeException{code, source, why, QString()});
    }
    // Starts the program at the first call and gives the same answer from then on. The flag is set
    // before the start, so a start that failed is not tried again for the next shape and null
    // remains the answer.
    Platform::IPresentationProgram* converter()
    {
        if (!programTried) {
            programTried = true;
            Platform::PresentationProgramOptions programOptions;
            programOptions.cancel = options.cancel;
            programOptions.pictureBox = options.pictureBox;
            program = Platform::officeAutomation().startPresentationProgram(programOptions);
            if (program && options.exceptions)
                program->setExceptionHandler(options.exceptions);
        }
        return program.get();
    }
};

// The text of a shape made invisible while the shape keeps it: each character a no-break space (a
// shape without any text would be an empty placeholder, which a slide does not show), without
// underlines, strokes or bullets.
void hideText(QDomDocument& document, const QDomElement& shape)
{
    const QDomNodeList texts = shape.elementsByTagName(QStringLiteral("a:t"));
    for (int t = 0; t < texts.size(); ++t) {
        QDomElement text = texts.at(t).toElement();
        // One no-break space for each UTF-16 unit, so "Title" becomes five of them. The old
        // children are removed in a loop as the text may be split over several nodes.
        const int length = text.text().size();
        while (text.hasChildNodes())
            text.removeChild(text.firstChild());
        text.appendChild(document.createTextNode(QString(length, QChar(0x00A0))));
    }
    // Underlines and strokes would still be drawn along blank characters. The defaults are treated
    // as well, since runs can inherit from them.
    for (const char* name : {"a:rPr", "a:defRPr", "a:endParaRPr"}) {
        const QDomNodeList runs = shape.elementsByTagName(QLatin1String(name));
        for (int r = 0; r < runs.size(); ++r) {
            QDomElement run = runs.at(r).toElement();
            run.removeAttribute(QStringLiteral("u"));
            run.removeAttribute(QStringLiteral("strike"));
        }
    }
    const QDomNodeList paragraphs = shape.elementsByTagName(QStringLiteral("a:p"));
    for (int p = 0; p < paragraphs.size(); ++p) {
        QDomElement paragraph = paragraphs.at(p).toElement();
        QDomElement properties = paragraph.firstChildElement(QStringLiteral("a:pPr"));
        if (properties.isNull())
            properties = paragraph.insertBefore(document.createElement(QStringLiteral("a:pPr")), paragraph.firstChild()).toElement();
        for (const char* bullet : {"a:buNone", "a:buChar", "a:buAutoNum", "a:buBlip"}) {
            for (QDomElement found = properties.firstChildElement(QLatin1String(bullet)); !found.isNull();
                 found = properties.firstChildElement(QLatin1String(bullet)))
                properties.removeChild(found);
        }
        // Where the format has it: before the tab stops, the run defaults and the extensions.
        QDomElement after;
        for (QDomElement e = properties.firstChildElement(); !e.isNull() && after.isNull(); e = e.nextSiblingElement()) {
            const QString name = e.tagName();
            if (name == QLatin1String("a:tabLst") || name == QLatin1String("a:defRPr") || name == QLatin1String("a:extLst"))
                after = e;
        }
        // Removing the paragraph's own bullet is not enough, because one can be inherited from a
        // list style; an explicit a:buNone overrides that. With no later element to go before, it
        // is appended, as insertBefore() with a null reference would put it first.
        const QDomElement none = document.createElement(QStringLiteral("a:buNone"));
        if (after.isNull())
            properties.appendChild(none);
        else
            properties.insertBefore(none, after);
    }
}

bool isMetafile(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("emf") || suffix == QLatin1String("wmf");
}

// One open presentation: its package, the pictures of its slides rendered so far, the pictures
// converted, and why a shape's picture could not be had.
struct Document
{
    // The members are destroyed from the last to the first, so the rendered presentation is
    // released before this hold on the reader, which owns the program and deletes the copy it was
    // opened from.
    std::shared_ptr<Reader> reader;
    std::shared_ptr<PptxPackage> package;
    std::unique_ptr<Platform::IOfficePresentation> rendered;
    bool renderTried = false;
    QMap<int, QImage> slidePictures;
    QMap<QString, QString> converted;          // a metafile -> its PNG, "" when it did not convert
    QHash<quintptr, QString> pictureProblems;  // shape -> why Copy() gave no picture

    // A copy of the package whose shapes have no text, for the pictures of shapes: the text of
    // those comes to the board as text of its own. The package itself when no copy can be made.
    QString textlessCopy()
    {
        QMap<QString, QByteArray> slides;
        const QDir root(package->folder());
        for (int number = 1; number <= package->slideCount(); ++number) {
            const std::shared_ptr<PptxPart>& part = package->slide(number)->slide;
            // A deep copy: QDom nodes are shared by reference, so hiding the text in the part's
            // own document would take it from the loaded slide too.
            QDomDocument slide = part->document.cloneNode(true).toDocument();
            // Finds shapes inside groups as well, however deep. Text in a graphic frame, such as a
            // table, is not in a p:sp and stays in the picture.
            const QDomNodeList shapes = slide.elementsByTagName(QStringLiteral("p:sp"));
            for (int i = 0; i < shapes.size(); ++i)
                hideText(slide, shapes.at(i).toElement());
            // The key is the slide file's path relative to the package folder, under which
            // zipFolder() is given the changed XML. An indent of -1 adds no whitespace between
            // elements, which could otherwise become part of the content.
            slides.insert(root.relativeFilePath(package->located(part->file)), slide.toByteArray(-1));
        }
        const QString copy = getTempFilePath(QStringLiteral(".pptx"));
        const Status written = KtZipFile::zipFolder(package->folder(), copy, slides);
        // A failed copy is removed here because only a finished one is put on the reader's list.
        // The package file returned instead must not get onto that list through this method:
        // ~Reader deletes what is listed, and it may be the very file the caller opened.
        if (!written) {
            qCWarning(lcMsOffice).noquote() << "The shapes' pictures come with their text:" << written.error();
            QFile::remove(copy);
            return package->packageFile();
        }
        reader->files.append(copy);
        return copy;
    }

    // Renders a slide at most once. The first request opens the textless copy, later ones reuse
    // the open presentation, and a null result is kept as well, so a slide of twenty shapes that
    // fails is not rendered twenty times.
    QImage slidePicture(int number)
    {
        if (slidePictures.contains(number))
            return slidePictures.value(number);
        if (!renderTried) {
            renderTried = true;
            Platform::IPresentationProgram* program = reader->converter();
            if (!program)
                qCWarning(lcMsOffice) << "No presentation converter is installed: shapes that only a picture can show"
                                         " are left out";
            else
                rendered = program->open(textlessCopy());
        }
        QImage picture;
        if (rendered) {
            const QString file = getTempFilePath(QStringLiteral(".png"));
            if (rendered->saveSlideAsPicture(number, file))
                picture.load(file);
            // The pixels are in memory by now, so the file goes at once instead of waiting for
            // ~Reader; this also clears up after a failed save.
            QFile::remove(file);
        }
        slidePictures.insert(number, picture);
        return picture;
    }

    // A picture file as something Qt reads: a metafile (EMF, WMF) converted to PNG by the
    // presentation converter once; "" (with the reason in problem) when it cannot be.
    QString readable(const QString& file, QString& problem)
    {
        if (!isMetafile(file))
            return file;
        // Both outcomes are remembered, a failure as an empty name, so a metafile used on many
        // slides is converted or given up once. Later calls return the same PNG path, which is why
        // the file is left for ~Reader to delete.
        if (!converted.contains(file)) {
            Platform::IPresentationProgram* program = reader->converter();
            const QString png = getTempFilePath(QStringLiteral(".png"));
            if (program && program->convert(file, QStringLiteral("png"), png)) {
                reader->files.append(png);
                converted.insert(file, png);
            } else {
                converted.insert(file, QString());
            }
        }
        const QString png = converted.value(file);
        if (png.isEmpty())
            problem = reader->converter() ? QObject::tr("it could not be converted")
                                          : QObject::tr("it needs LibreOffice, which is not installed");
        return png;
    }
};

// The picture of the file, within the picture limit; null (logged, the reason in problem) when it
// is above it or unreadable.
QImage readPicture(const QString& file, QString& problem)
{
    QImageReader reader(file);
    if (!Platform::pictureSizeWithinLimit(reader.size())) {
        qCWarning(lcMsOffice).noquote() << "The picture" << file << "is larger than pictures may be:" << reader.size()
                                        << "; its shape is left out";
        problem = QObject::tr("it is larger than the board takes pictures: %1 x %2 pixels")
                      .arg(reader.size().width())
                      .arg(reader.size().height());
        return QImage();
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(lcMsOffice).noquote() << "The picture" << file << "cannot be read:" << reader.errorString();
        problem = QObject::tr("it cannot be read");
    }
    return picture;
}

// Gets the picture in one of two ways. With a picture file the pixels come from it, and crop,
// flips and rotation are applied here. Without one the area is cut from the rendered slide, which
// has them already, along with whatever else the slide shows there. A null picture comes with its
// reason in problem.
QImage shapePicture(Document& document, const PptxSlide& slide, const PptxShape& shape, QString& problem)
{
    if (!shape.pictureFile.isEmpty()) {
        const QString file = document.readable(document.package->located(shape.pictureFile), problem);
        QImage picture = file.isEmpty() ? QImage() : readPicture(file, problem);
        if (picture.isNull())
            return picture;
        // The part of it the slide shows, flipped and turned as there.
        const QMarginsF& crop = shape.crop;
        if (!crop.isNull()) {
            // The crop holds the fraction cut from each side: 400 pixels with 0.25 left and 0.25
            // right keep 200 from x 100. Negative fractions reach outside the picture, so the
            // rounded rectangle is held within it, and an empty result leaves the picture whole.
            const QRect kept = QRectF(picture.width() * crop.left(), picture.height() * crop.top(),
                                      picture.width() * (1 - crop.left() - crop.right()),
                                      picture.height() * (1 - crop.top() - crop.bottom()))
                                   .toAlignedRect()
                                   .intersected(picture.rect());
            if (!kept.isEmpty())
                picture = picture.copy(kept);
        }
        // Flips come before the turn: mirrored after a turn of 30 degrees, the picture would lean
        // the other way.
        if (shape.flipH || shape.flipV)
            picture = picture.mirrored(shape.flipH, shape.flipV);
        if (shape.rotation == 0.0)
            return picture;
        // The result is the box around the turned picture: 400 x 200 turned by 90 degrees comes
        // out as 200 x 400, and slanted angles leave transparent corners.
        return picture.transformed(QTransform().rotate(shape.rotation), Qt::SmoothTransformation);
    }
    const QImage rendered = document.slidePicture(slide.number);
    if (rendered.isNull()) {
        problem = document.reader->converter() ? QObject::tr("its slide could not be rendered")
                                               : QObject::tr("only a picture can show it, which needs LibreOffice");
        return rendered;
    }
    // The shape's box is the one before the turn. Turning it about its own centre gives the
    // upright rectangle that holds the turned shape: 100 x 40 at 90 degrees becomes 40 x 100
    // around the same point.
    const QPointF centre = shape.box.center();
    const QRectF turned =
        QTransform().translate(centre.x(), centre.y()).rotate(shape.rotation).translate(-centre.x(), -centre.y()).mapRect(shape.box);
    // Pixels per slide unit, taken from the width and used in both directions: 1920 pixels for a
    // slide 960 wide give 2, so a box 50 wide at x 100 is cut from pixel 200 to 300. What lies off
    // the slide is trimmed, and a shape entirely outside leaves an empty cut.
    const double scale = rendered.width() / document.package->slideSize().width();
    const QRect cut = QRectF(turned.x() * scale, turned.y() * scale, turned.width() * scale, turned.height() * scale)
                          .toAlignedRect()
                          .intersected(rendered.rect());
    if (cut.isEmpty())
        problem = QObject::tr("it lies outside its slide");
    return cut.isEmpty() ? QImage() : rendered.copy(cut);
}

// Serves lines and fills alike. The flag decides which values exist, so asking a line for Type or
// a fill for Weight gives an invalid QVariant. The colour is copied into the lambda, and the
// object does not need the shape afterwards.
ObjectPtr paintObject(const PptxPaint& paint, bool line)
{
    ModelObject::Values values{{"Transparency", paint.transparency}};
    if (line) {
        values.insert("Weight", paint.weight);
        values.insert("DashStyle", paint.dashStyle);
    } else {
        values.insert("Type", paint.fillType);
    }
    const PptxColour colour = paint.colour;
    return std::make_unique<ModelObject>(0, values, [colour](const QByteArray& name, const QVariantList&) -> ObjectPtr {
        return name == "ForeColor" ? colourFormat(colour) : nullptr;
    });
}

ObjectPtr shapeObject(const std::shared_ptr<Document>& document, const std::shared_ptr<PptxSlide>& slide,
                      const std::shared_ptr<PptxShape>& shape);

// What a hyperlink hangs from: steps objects up to the shape.
ObjectPtr parentChain(const std::shared_ptr<Document>& document, const std::shared_ptr<PptxSlide>& slide,
                      const std::shared_ptr<PptxShape>& shape, int steps)
{
    // The hyperlink's own Parent call lands here first: with steps 2 it gets an empty object whose
    // Parent is the shape, with steps 4 three such objects come before the shape. A name other
    // than Parent gives null on the way.
    if (steps <= 1)
        return shapeObject(document, slide, shape);
    return std::make_unique<ModelObject>(0, ModelObject::Values{},
                                         [document, slide, shape, steps](const QByteArray& name, const QVariantList&) -> ObjectPtr {
                                             return name == "Parent" ? parentChain(document, slide, shape, steps - 1) : nullptr;
                                         });
}

ObjectPtr shapeObject(const std::shared_ptr<Document>& document, const std::shared_ptr<PptxSlide>& slide,
                      const std::shared_ptr<PptxShape>& shape)
{
    // Position and size are those of the box before it is turned, with Rotation given apart; the
    // picture from Copy has the turn in it already.
    const QRectF box = shape->box;
    ModelObject::Values values{{"Visible", shape->hidden ? Platform::kMsoFalse : Platform::kMsoTrue},
                               {"Id", shape->id},
                               {"Left", box.left()},
                               {"Top", box.top()},
                               {"Width", box.width()},
                               {"Height", box.height()},
                               {"Rotation", shape->rotation},
                               {"Type", shape->type},
                               {"AutoShapeType", shape->autoShapeType},
                               {"HorizontalFlip", shape->flipH ? Platform::kMsoTrue : Platform::kMsoFalse},
                               {"VerticalFlip", shape->flipV ? Platform::kMsoTrue : Platform::kMsoFalse},
                               {"HasTextFrame", shape->hasTextFrame ? Platform::kMsoTrue : Platform::kMsoFalse},
                               {"Name", shape->name}};
    const auto subObjects = [document, slide, shape](const QByteArray& name, const QVariantList&) -> ObjectPtr {
        if (name == "Line")
            return paintObject(shape->line, true);
        if (name == "Fill")
            return paintObject(shape->fill, false);
        if (name == "PlaceHolderFormat" && shape->placeholderType > 0)
            return std::make_unique<ModelObject>(0, ModelObject::Values{{"Type", shape->placeholderType}});
        if (name == "Adjustments") {
            // One adjustment is kept for a shape, so Item(1) answers. Other indexes fall through
            // to the stored values, which hold no Item, and end as an invalid QVariant.
            const double adjustment = shape->adjustment;
            return std::make_unique<ModelObject>(0, ModelObject::Values{{"Count", 1}}, ModelObject::SubObjects{},
                                                 [adjustment](const QByteArray& call, const QVariantList& arguments) {
                                                     return call == "Item" && arguments.value(0).toInt() == 1
                                                                ? QVariant(adjustment) : QVariant();
                                                 });
        }
        if (name == "Nodes") {
            const QList<QPointF> nodes = shape->nodes;
            return std::make_unique<ModelObject>(
                0, ModelObject::Values{{"Count", nodes.size()}}, [nodes](const QByteArray& item, const QVariantList& arguments) -> ObjectPtr {
                    // Indexes start at 1 as in the automation. A missing or non-numeric argument
                    // reads as 0, becomes -1 and is refused with null.
                    const int index = arguments.value(0).toInt() - 1;
                    if (item != "Item" || index < 0 || index >= nodes.size())
                        return nullptr;
                    // A point array of one row, as the automation gives it: (1, 1) x and (1, 2) y.
                    const QVariantList row{nodes.at(index).x(), nodes.at(index).y()};
                    return std::make_unique<ModelObject>(0, ModelObject::Values{{"Points", QVariantList{QVariant(row)}}});
                });
        }
        if (name == "TextFrame" && shape->hasTextFrame) {
            const PptxText::Body body = PptxText(*document->package, *slide, *shape).body();
            // For AutoSize, grow is looked at first: it gives 1 even with shrink set, shrink with
            // a fontScale of 1.0 gives 2, and shrink with 0.9 gives 0. The text itself waits until
            // TextRange is asked for.
            ModelObject::Values frame{{"HasText", shape->hasText ? Platform::kMsoTrue : Platform::kMsoFalse},
                                      {"Orientation", shape->orientation},
                                      {"MarginLeft", body.left},
                                      {"MarginTop", body.top},
                                      {"MarginRight", body.right},
                                      {"MarginBottom", body.bottom},
                                      {"VerticalAnchor", body.anchor},
                                      {"WordWrap", body.wrap ? Platform::kMsoTrue : Platform::kMsoFalse},
                                      // Office's MsoAutoSize: none 0, the shape to fit its text 1,
                                      // the text to fit its shape 2.
                                      // A text that its file shrank already is as the file has it.
                                      {"AutoSize", body.grow ? 1 : body.shrink && body.fontScale >= 1.0 ? 2 : 0}};
            return std::make_unique<ModelObject>(0, frame, [document, slide, shape](const QByteArray& range, const QVariantList&) -> ObjectPtr {
                if (range != "TextRange")
                    return nullptr;
                return std::make_unique<ModelObject>(
                    0, ModelObject::Values{{Platform::kTextRangeHtml,
                                            PptxText(*document->package, *slide, *shape).html(PptxText::pixelsPerPoint())}});
            });
        }
        return nullptr;
    };
    const auto calls = [document, slide, shape](const QByteArray& name, const QVariantList&) -> QVariant {
        if (name == memberName(kShapePictureProblem))
            return document->pictureProblems.value(quintptr(shape.get()));
        if (name != "Copy")
            return QVariant();
        QString problem;
        const QImage picture = shapePicture(*document, *slide, *shape, problem);
        // Written on success too, so the reason of an earlier attempt is replaced by an empty one.
        // The key is the shape's address, the same value its object has as identity.
        document->pictureProblems.insert(quintptr(shape.get()), problem);
        // The picture travels through the slot, much as a clipboard would carry it, and a null one
        // is put there as well. Copy returns true either way, so the caller learns of a failure
        // from the slot and asks for the reason separately.
        if (Platform::OfficePictureSlot* slot = document->reader->options.pictureSlot)
            slot->put(picture);
        return true;
    };
    return std::make_unique<ModelObject>(quintptr(shape.get()), values, subObjects, calls);
}

ObjectPtr slideObject(const std::shared_ptr<Document>& document, const std::shared_ptr<PptxSlide>& slide)
{
    const auto subObjects = [document, slide](const QByteArray& name, const QVariantList&) -> ObjectPtr {
        if (name == "Shapes") {
            return std::make_unique<ModelObject>(
                0, ModelObject::Values{{"Count", slide->shapes.size()}, {kShapesLeftOut, int(slide->shapesLeftOut)}},
                [document, slide](const QByteArray& item, const QVariantList& arguments) -> ObjectPtr {
                    const int index = arguments.value(0).toInt() - 1;
                    if (item != "Item" || index < 0 || index >= slide->shapes.size())
                        return nullptr;
                    return shapeObject(document, slide, slide->shapes.at(index));
                });
        }
        if (name == "Hyperlinks") {
            // The links of the slide's shapes and of their text, in the shapes' order.
            QList<QPair<std::shared_ptr<PptxShape>, PptxHyperlink>> links;
            for (const std::shared_ptr<PptxShape>& shape : slide->shapes)
                for (const PptxHyperlink& link : shape->hyperlinks)
                    links.append({shape, link});
            return std::make_unique<ModelObject>(
                0, ModelObject::Values{{"Count", links.size()}},
                [document, slide, links](const QByteArray& item, const QVariantList& arguments) -> ObjectPtr {
                    const int index = arguments.value(0).toInt() - 1;
                    if (item != "Item" || index < 0 || index >= links.size())
                        return nullptr;
                    // A structured binding cannot be captured by name in C++17, so the inner
                    // lambda takes shape through an initialiser.
                    const auto& [shape, link] = links.at(index);
                    // A link on the shape itself is two Parent calls away from it, a link in its
                    // text four; parentChain() counts them down.
                    const int steps = link.onShape ? 2 : 4;
                    return std::make_unique<ModelObject>(
                        0, ModelObject::Values{{"Address", link.address}, {"Type", link.onShape ? 1 : 0}},
                        [document, slide, shape = shape, steps](const QByteArray& parent, const QVariantList&) -> ObjectPtr {
                            return parent == "Parent" ? parentChain(document, slide, shape, steps) : nullptr;
                        });
                });
        }
        return nullptr;
    };
    const auto calls = [document, slide](const QByteArray& name, const QVariantList& arguments) -> QVariant {
        if (name != memberName(kSlideBackground))
            return QVariant();
        // A solid background gives the key colour, another one the key picture at the size in the
        // first argument, and none gives an empty map. That map is still a valid QVariant, so
        // dynamicCall() returns it.
        const PptxBackground background(*document->package, *slide);
        QVariantMap answer;
        if (background.isSolid())
            answer.insert(QStringLiteral("colour"), QVariant::fromValue(background.colour()));
        else if (!background.isNone())
            answer.insert(QStringLiteral("picture"), QVariant::fromValue(background.picture(arguments.value(0).toSize())));
        return answer;
    };
    return std::make_unique<ModelObject>(quintptr(slide.get()), ModelObject::Values{}, subObjects, calls);
}

ObjectPtr presentationObject(const std::shared_ptr<Document>& document)
{
    const auto subObjects = [document](const QByteArray& name, const QVariantList&) -> ObjectPtr {
        const std::shared_ptr<PptxPackage>& package = document->package;
        if (name == "PageSetup")
            return std::make_unique<ModelObject>(0, ModelObject::Values{{"SlideWidth", package->slideSize().width()},
                                                                        {"SlideHeight", package->slideSize().height()}});
        if (name == "Slides") {
            return std::make_unique<ModelObject>(
                0, ModelObject::Values{{"Count", package->slideCount()}},
                [document](const QByteArray& item, const QVariantList& arguments) -> ObjectPtr {
                    // The number goes to the package unchanged, as slides are counted from 1 there
                    // too; a null slide becomes a null object.
                    const std::shared_ptr<PptxSlide> slide = document->package->slide(arguments.value(0).toInt());
                    return item == "Item" && slide ? slideObject(document, slide) : nullptr;
                });
        }
        return nullptr;
    };
    const auto calls = [document](const QByteArray& name, const QVariantList& arguments) -> QVariant {
        // Releases nothing by itself: the package, the renderings and the files go when the last
        // object that shares them does.
        if (name == "Close")
            return true;
        if (name != "SaveCopyAs")
            return QVariant();
        const QString path = arguments.value(0).toString();
        // QFile::copy() does not overwrite, so a file already at the path has to go first.
        QFile::remove(path);
        if (!QFile::copy(document->package->packageFile(), path)) {
            document->reader->fail(1, QStringLiteral("SaveCopyAs"), QStringLiteral("'%1' could not be written.").arg(path));
            return false;
        }
        // The package is unpacked once: a copy of ours gets the folder it would be unpacked into.
        const QString folder = getTmpBaseName(path);
        // The folder moves only if its derived name differs from the path, since it cannot take
        // the name of the file just written.
        if (folder != path)
            document->package->moveFolder(folder);
        return true;
    };
    return std::make_unique<ModelObject>(0, ModelObject::Values{}, subObjects, calls);
}

bool isOpenXmlPackage(const QString& path)
{
    static const QStringList suffixes{"pptx", "pptm", "ppsx", "ppsm", "potx", "potm"};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

ObjectPtr openPresentation(const std::shared_ptr<Reader>& reader, const QString& path)
{
    QString packageFile = path;
    if (!isOpenXmlPackage(path)) {
        // Asks whether a program exists before converter() tries to start one. A program that is
        // absent and one that did not start both end in kOfficeNoConverter.
        Platform::IPresentationProgram* converter =
            Platform::officeAutomation().hasPresentationProgram() ? reader->converter() : nullptr;
        if (!converter) {
            reader->fail(Platform::kOfficeNoConverter, QStringLiteral("Presentations.Open"),
                         QStringLiteral("'%1' needs the presentation converter, which is not installed.").arg(path));
            return nullptr;
        }
        packageFile = getTempFilePath(QStringLiteral(".pptx"));
        // Listed before the conversion, so that a half-written file is deleted as well. A failed
        // conversion returns null without fail(): the program was given the caller's exceptions
        // callback, if there is one, when it started.
        reader->files.append(packageFile);
        if (!converter->convert(path, QStringLiteral("pptx"), packageFile))
            return nullptr;
    }
    Result<std::shared_ptr<PptxPackage>> package = PptxPackage::open(packageFile);
    if (!package) {
        reader->fail(-2147352567, QStringLiteral("Presentations.Open"), package.error());
        return nullptr;
    }
    auto document = std::make_shared<Document>();
    document->reader = reader;
    document->package = std::move(package).value();
    return presentationObject(document);
}

} // namespace

// Builds the root object, which knows Presentations and nothing else. Presentations opened through
// one root share its Reader, and with it one converter and one list of files, while each has a
// Document of its own.
std::unique_ptr<Platform::IOfficeObject> createPresentationReader(const Platform::OfficeObjectOptions& options)
{
    auto reader = std::make_shared<Reader>();
    reader->options = options;
    const auto presentations = [reader](const QByteArray& name, const QVariantList&) -> ObjectPtr {
        if (name != "Presentations")
            return nullptr;
        return std::make_unique<ModelObject>(0, ModelObject::Values{}, [reader](const QByteArray& open, const QVariantList& arguments) -> ObjectPtr {
            return open == "Open" ? openPresentation(reader, arguments.value(0).toString()) : nullptr;
        });
    };
    return std::make_unique<ModelObject>(0, ModelObject::Values{}, presentations);
}

void registerPresentationReader()
{
    static std::once_flag s_registered;
    // Registers once, however often and from whichever thread it is called; a second caller waits
    // until the first is through.
    std::call_once(s_registered, [] {
        Platform::registerOfficeObjectClass(QStringLiteral("PowerPoint.Application"), &createPresentationReader);
    });
}
