/*
 * Assembles a small presentation package from XML text and zips it. A caller adds slides,
 * registers media and other relations to get their ids, and puts those ids into the shape
 * fragments it adds. Nothing is rendered until entries() walks the collected slides, pairs each
 * part with its relations, and lets the test's own bytes take the place of generated ones; write()
 * then stores that list as a zip. The parts refer to one another by path and relation id, so names
 * and numbers in contentTypes(), presentation() and entries() must change together.
 */
#include "testsupport/PptxWriter.h"

#include <QDebug>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace Fixtures {
namespace {

// The three prefixes are declared once on a part's root element. Shape fragments use them without
// declaring them, so a fragment is valid only inside such a root.
const char kNamespaces[] = "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                           "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char kRelationsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";
// Ends in a slash so that officeRelation() can append the short type name, such as "slide" or
// "theme".
const char kOfficeRelations[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Turns <, >, & and the double quote into entities that XML knows as well. The single quote stays
// as it is, so attributes built here must be in double quotes.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The box goes in unscaled, so callers give it in the format's own unit, 914400 to the inch: a
// width of 1828800 is two inches.
QString transform(const QRect& box)
{
    return QStringLiteral("<a:xfrm><a:off x=\"%1\" y=\"%2\"/><a:ext cx=\"%3\" cy=\"%4\"/></a:xfrm>")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// Makes one paragraph with a single run, whatever the text holds. The size is in hundredths of a
// point, so 2400 means 24 points. The text is filled in last, so that a "%1" inside it is not
// taken for a placeholder by a later arg().
QString runs(const QString& text, int hundredthsOfPoint, bool bold)
{
    return QStringLiteral("<p:txBody><a:bodyPr wrap=\"square\"/><a:lstStyle/><a:p><a:r><a:rPr lang=\"en-US\" "
                          "sz=\"%1\" b=\"%2\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill><a:latin "
                          "typeface=\"Liberation Sans\"/></a:rPr><a:t>%3</a:t></a:r></a:p></p:txBody>")
        .arg(hundredthsOfPoint)
        .arg(bold ? 1 : 0)
        .arg(escaped(text));
}

// The root group that a shape tree must open with. It takes id 1, so the shapes of a slide need
// ids from 2 up to stay distinct.
QString treeStart()
{
    return QStringLiteral("<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
                          "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" "
                          "y=\"0\"/><a:chExt cx=\"0\" cy=\"0\"/></a:xfrm></p:grpSpPr>");
}

// Relation parts and media get their type by file extension, while the XML parts with a type of
// their own need an override by path. A medium whose extension is not listed, such as jpg, has no
// type unless the test replaces this part through setEntry().
QByteArray contentTypes(int slides)
{
    QString xml = QLatin1String(kDeclaration);
    xml += QStringLiteral(
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Default Extension=\"gif\" ContentType=\"image/gif\"/>"
        "<Default Extension=\"GIF\" ContentType=\"image/gif\"/>"
        "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
        "<Default Extension=\"mp4\" ContentType=\"video/mp4\"/>"
        "<Default Extension=\"mp3\" ContentType=\"audio/mpeg\"/>"
        "<Default Extension=\"wav\" ContentType=\"audio/wav\"/>"
        "<Override PartName=\"/ppt/presentation.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml\"/>"
        "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml\"/>"
        "<Override PartName=\"/ppt/slideLayouts/slideLayout1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml\"/>"
        "<Override PartName=\"/ppt/theme/theme1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>");
    // The paths must match the ones entries() writes, which also count slides from 1.
    for (int i = 1; i <= slides; ++i)
        xml += QStringLiteral("<Override PartName=\"/ppt/slides/slide%1.xml\" "
                              "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slide+xml\"/>")
                   .arg(i);
    xml += QStringLiteral("</Types>");
    return xml.toUtf8();
}

QByteArray presentation(int slides, const QSize& size)
{
    QString ids;
    // Slide ids start at 256, the lowest the format allows, and relation ids at rId3, because
    // entries() gives rId1 to the master and rId2 to the theme. Slide 3 thus gets id 258 and rId5.
    for (int i = 1; i <= slides; ++i)
        ids += QStringLiteral("<p:sldId id=\"%1\" r:id=\"rId%2\"/>").arg(255 + i).arg(2 + i);
    return (QLatin1String(kDeclaration)
            + QStringLiteral("<p:presentation %1><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/>"
                             "</p:sldMasterIdLst><p:sldIdLst>%2</p:sldIdLst><p:sldSz cx=\"%3\" cy=\"%4\"/>"
                             "<p:notesSz cx=\"6858000\" cy=\"9144000\"/><p:defaultTextStyle><a:lvl1pPr><a:defRPr "
                             "sz=\"1800\"/></a:lvl1pPr></p:defaultTextStyle></p:presentation>")
                  .arg(QLatin1String(kNamespaces), ids)
                  .arg(size.width())
                  .arg(size.height()))
        .toUtf8();
}

// The format wants all twelve scheme colours, and at least three entries in each of the fill,
// line, effect and background lists, which is why equal entries are repeated here.
QByteArray theme()
{
    // The name is used for both the opening and the closing tag, so %1 appears twice and one
    // argument fills both.
    const auto colour = [](const char* name, const char* rgb) {
        return QStringLiteral("<a:%1><a:srgbClr val=\"%2\"/></a:%1>").arg(QLatin1String(name), QLatin1String(rgb));
    };
    QString scheme = QStringLiteral("<a:clrScheme name=\"Test\">");
    scheme += colour("dk1", "000000") + colour("lt1", "FFFFFF") + colour("dk2", "1F497D") + colour("lt2", "EEECE1")
              + colour("accent1", "4F81BD") + colour("accent2", "C0504D") + colour("accent3", "9BBB59")
              + colour("accent4", "8064A2") + colour("accent5", "4BACC6") + colour("accent6", "F79646")
              + colour("hlink", "0000FF") + colour("folHlink", "800080");
    scheme += QStringLiteral("</a:clrScheme>");
    const QString font = QStringLiteral("<a:latin typeface=\"Liberation Sans\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>");
    const QString solid = QStringLiteral("<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>");
    // A template filled once per line style below. Widths count 12700 to the point, so 9525, 25400
    // and 38100 give 0.75, 2 and 3 points. The colour phClr stands for that of the shape using the
    // style.
    const QString line = QStringLiteral("<a:ln w=\"%1\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>");
    return (QLatin1String(kDeclaration)
            + QStringLiteral("<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                             "name=\"Test\"><a:themeElements>%1<a:fontScheme name=\"Test\"><a:majorFont>%2"
                             "</a:majorFont><a:minorFont>%2</a:minorFont></a:fontScheme><a:fmtScheme name=\"Test\">"
                             "<a:fillStyleLst>%3%3%3</a:fillStyleLst><a:lnStyleLst>%4%5%6</a:lnStyleLst>"
                             "<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle>"
                             "<a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle>"
                             "</a:effectStyleLst><a:bgFillStyleLst>%3%3%3</a:bgFillStyleLst></a:fmtScheme>"
                             "</a:themeElements></a:theme>")
                  .arg(scheme, font, solid, line.arg(9525), line.arg(25400), line.arg(38100)))
        .toUtf8();
}

// Shared by the master and the layout, so that a slide's title, which has the same placeholder
// type, finds one to inherit from. The box is fixed and does not follow the slide size: 838200 on
// either side of 10515600 centres it on a slide 12192000 wide.
QString titlePlaceholder()
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Title Placeholder 1\"/><p:cNvSpPr><a:spLocks "
                          "noGrp=\"1\"/></p:cNvSpPr><p:nvPr><p:ph type=\"title\"/></p:nvPr></p:nvSpPr><p:spPr>"
                          "<a:xfrm><a:off x=\"838200\" y=\"365125\"/><a:ext cx=\"10515600\" cy=\"1325563\"/></a:xfrm>"
                          "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr/>"
                          "<a:lstStyle/><a:p><a:endParaRPr lang=\"en-US\"/></a:p></p:txBody></p:sp>");
}

// The layout's id is one above the master's id in presentation(), since both come from one number
// range and must differ. The colour map ties names such as tx1 to theme colours such as dk1; the
// title style's tx1 is resolved through it.
QByteArray master()
{
    return (QLatin1String(kDeclaration)
            + QStringLiteral("<p:sldMaster %1><p:cSld><p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"FFFFFF\"/>"
                             "</a:solidFill><a:effectLst/></p:bgPr></p:bg><p:spTree>%2%3</p:spTree></p:cSld>"
                             "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" "
                             "accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" "
                             "accent6=\"accent6\" hlink=\"hlink\" folHlink=\"folHlink\"/><p:sldLayoutIdLst>"
                             "<p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/></p:sldLayoutIdLst><p:txStyles>"
                             "<p:titleStyle><a:lvl1pPr><a:defRPr sz=\"4400\"><a:solidFill><a:schemeClr val=\"tx1\"/>"
                             "</a:solidFill><a:latin typeface=\"+mj-lt\"/></a:defRPr></a:lvl1pPr></p:titleStyle>"
                             "<p:bodyStyle><a:lvl1pPr><a:defRPr sz=\"2800\"/></a:lvl1pPr></p:bodyStyle>"
                             "<p:otherStyle><a:lvl1pPr><a:defRPr sz=\"1800\"/></a:lvl1pPr></p:otherStyle>"
                             "</p:txStyles></p:sldMaster>")
                  .arg(QLatin1String(kNamespaces), treeStart(), titlePlaceholder()))
        .toUtf8();
}

// Carries no colour map of its own but defers to the master's, as the slides do too.
QByteArray layout()
{
    return (QLatin1String(kDeclaration)
            + QStringLiteral("<p:sldLayout %1 type=\"title\" preserve=\"1\"><p:cSld name=\"Title Slide\"><p:spTree>%2%3"
                             "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>")
                  .arg(QLatin1String(kNamespaces), treeStart(), titlePlaceholder()))
        .toUtf8();
}

// Gives the four fields in the order relationsXml() reads them: id, full type, target, mode. The
// empty mode marks a target inside the package; the field must still be there, because it is read
// by position.
QStringList officeRelation(const QString& id, const char* type, const QString& target)
{
    return {id, QLatin1String(kOfficeRelations) + QLatin1String(type), target, QString()};
}

} // namespace

PptxWriter::PptxWriter(const QSize& slideSize)
    : m_slideSize(slideSize)
{
}

// Returns the slide's number, counted from 1, which the other methods take as their slide
// argument. The layout relation uses up rId1 of this slide.
int PptxWriter::addSlide()
{
    Slide slide;
    slide.relations.append(officeRelation(QStringLiteral("rId1"), "slideLayout", QStringLiteral("../slideLayouts/slideLayout1.xml")));
    m_slides.append(slide);
    return m_slides.size();
}

// The number must come from addSlide(), as it is not checked. The fragment is kept as given, and
// fragments are written in the order added, so a later shape lies over an earlier one.
void PptxWriter::addShape(int slide, const QString& xml)
{
    m_slides[slide - 1].shapes.append(xml);
}

// The type is written as given, so it must be the full type and not a short name. An id of the
// caller's own does not move the counter on, and clashes are not looked for, so it should be one
// the counter will not reach on this slide.
QString PptxWriter::relate(int slide, const QString& type, const QString& target, bool external, const QString& id)
{
    Slide& part = m_slides[slide - 1];
    const QString relationId = id.isEmpty() ? QStringLiteral("rId%1").arg(part.nextId++) : id;
    part.relations.append({relationId, type, target, external ? QStringLiteral("External") : QString()});
    return relationId;
}

// Media belong to the package, not to the slide: the bytes are kept by file name, while the
// relation is the slide's. The target is relative to ppt/slides and so leads to ppt/media, where
// entries() puts the file. The returned id is what picture() takes as embedId.
QString PptxWriter::addMedia(int slide, const QString& name, const QByteArray& bytes, const QString& type)
{
    m_media.insert(name, bytes);
    return relate(slide, type, QStringLiteral("../media/") + name);
}

// Replaces the whole slide part, so shapes added to it are no longer written. Empty but non-null
// bytes give an empty part; a null array brings the generated XML back.
void PptxWriter::setSlideBytes(int slide, const QByteArray& bytes)
{
    m_slides[slide - 1].bytes = bytes;
}

// Works apart from setSlideBytes(): either part can be replaced while the other is still
// generated. Null and empty differ here in the same way.
void PptxWriter::setSlideRelationBytes(int slide, const QByteArray& bytes)
{
    m_slides[slide - 1].relationBytes = bytes;
}

// The name is the full path inside the package, such as "ppt/presentation.xml". The entry is
// applied last, so it also wins over bytes set for a slide.
void PptxWriter::setEntry(const QString& name, const QByteArray& bytes)
{
    m_entries.insert(name, bytes);
}

// Gives a position but no geometry, which comes from the layout's title placeholder. The text is
// 60 points and bold.
QString PptxWriter::title(int id, const QString& text, const QRect& box)
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"Title %1\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/>"
                          "</p:cNvSpPr><p:nvPr><p:ph type=\"title\"/></p:nvPr></p:nvSpPr><p:spPr>%2</p:spPr>%3</p:sp>")
        .arg(id)
        .arg(transform(box), runs(text, 6000, true));
}

QString PptxWriter::textBox(int id, const QString& text, const QRect& box)
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"TextBox %1\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/>"
                          "</p:nvSpPr><p:spPr>%2<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr>"
                          "%3</p:sp>")
        .arg(id)
        .arg(transform(box), runs(text, 2400, false));
}

// The preset is a shape name of the format, such as "rect" or "ellipse", and the fill is six hex
// digits without a hash sign. The outline of 12700 is one point wide.
QString PptxWriter::autoShape(int id, const QString& preset, const QRect& box, const QString& fillRgb)
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"Shape %1\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
                          "<p:spPr>%2<a:prstGeom prst=\"%3\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr "
                          "val=\"%4\"/></a:solidFill><a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"000000\"/>"
                          "</a:solidFill></a:ln></p:spPr></p:sp>")
        .arg(id)
        .arg(transform(box), escaped(preset), escaped(fillRgb));
}

// The picture is stretched to the box, so a box of other proportions distorts it; the aspect lock
// only concerns later resizing in an editor.
QString PptxWriter::picture(int id, const QString& embedId, const QRect& box)
{
    return QStringLiteral("<p:pic><p:nvPicPr><p:cNvPr id=\"%1\" name=\"Picture %1\"/><p:cNvPicPr><a:picLocks "
                          "noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed=\"%2\"/>"
                          "<a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%3<a:prstGeom prst=\"rect\">"
                          "<a:avLst/></a:prstGeom></p:spPr></p:pic>")
        .arg(id)
        .arg(escaped(embedId), transform(box));
}

// The poster is an embedded picture, while sound and film are named by link relations. An empty
// video or audio id leaves its element out, and with both empty an ordinary picture remains.
QString PptxWriter::mediaPicture(int id, const QString& posterId, const QString& videoId, const QString& audioId,
                                 const QRect& box)
{
    QString media;
    if (!videoId.isEmpty())
        media += QStringLiteral("<a:videoFile r:link=\"%1\"/>").arg(escaped(videoId));
    if (!audioId.isEmpty())
        media += QStringLiteral("<a:audioFile r:link=\"%1\"/>").arg(escaped(audioId));
    return QStringLiteral("<p:pic><p:nvPicPr><p:cNvPr id=\"%1\" name=\"Media %1\"/><p:cNvPicPr/><p:nvPr>%2</p:nvPr>"
                          "</p:nvPicPr><p:blipFill><a:blip r:embed=\"%3\"/><a:stretch><a:fillRect/></a:stretch>"
                          "</p:blipFill><p:spPr>%4<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>")
        .arg(id)
        .arg(media, escaped(posterId), transform(box));
}

// The children's coordinate space is set equal to the group's own box, so children keep slide
// coordinates and are not scaled: in a group at (100, 100), a child at (150, 120) is drawn at
// (150, 120). The children are filled in last, which keeps percent signs in their text intact.
QString PptxWriter::group(int id, const QStringList& children, const QRect& box)
{
    return QStringLiteral("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"%1\" name=\"Group %1\"/><p:cNvGrpSpPr/><p:nvPr/>"
                          "</p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x=\"%2\" y=\"%3\"/><a:ext cx=\"%4\" cy=\"%5\"/>"
                          "<a:chOff x=\"%2\" y=\"%3\"/><a:chExt cx=\"%4\" cy=\"%5\"/></a:xfrm></p:grpSpPr>%6</p:grpSp>")
        .arg(id)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(children.join(QString()));
}

// All three values go in through one arg() call, which does not search inserted text again, so a
// "%2" in a shape's text survives.
QByteArray PptxWriter::slideXml(const Slide& slide) const
{
    return (QLatin1String(kDeclaration)
            + QStringLiteral("<p:sld %1><p:cSld><p:spTree>%2%3</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/>"
                             "</p:clrMapOvr></p:sld>")
                  .arg(QLatin1String(kNamespaces), treeStart(), slide.shapes.join(QString())))
        .toUtf8();
}

// Each relation needs all four fields. Id, type and target are escaped, since an external target
// may hold an ampersand; a mode is written only when there is one, as its absence means internal.
QByteArray PptxWriter::relationsXml(const QList<QStringList>& relations)
{
    QString xml = QLatin1String(kDeclaration) + QStringLiteral("<Relationships xmlns=\"%1\">").arg(QLatin1String(kRelationsNamespace));
    for (const QStringList& relation : relations) {
        xml += QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"%4/>")
                   .arg(escaped(relation.at(0)), escaped(relation.at(1)), escaped(relation.at(2)),
                        relation.at(3).isEmpty() ? QString() : QStringLiteral(" TargetMode=\"%1\"").arg(relation.at(3)));
    }
    xml += QStringLiteral("</Relationships>");
    return xml.toUtf8();
}

// Builds the package as a list of names and bytes without touching the disk, so generated and
// replaced parts can be looked at before they are zipped.
QList<QPair<QString, QByteArray>> PptxWriter::entries() const
{
    QList<QPair<QString, QByteArray>> written;
    const int count = m_slides.size();
    written.append({QStringLiteral("[Content_Types].xml"), contentTypes(count)});
    written.append({QStringLiteral("_rels/.rels"),
                    relationsXml({officeRelation(QStringLiteral("rId1"), "officeDocument", QStringLiteral("ppt/presentation.xml"))})});
    written.append({QStringLiteral("ppt/presentation.xml"), presentation(count, m_slideSize)});
    QList<QStringList> presentationRelations{
        officeRelation(QStringLiteral("rId1"), "slideMaster", QStringLiteral("slideMasters/slideMaster1.xml")),
        officeRelation(QStringLiteral("rId2"), "theme", QStringLiteral("theme/theme1.xml"))};
    // Slide i gets rId(2 + i), the same sum that presentation() uses for its slide list; if the
    // two differ, the list points at the wrong parts.
    for (int i = 1; i <= count; ++i)
        presentationRelations.append(officeRelation(QStringLiteral("rId%1").arg(2 + i), "slide", QStringLiteral("slides/slide%1.xml").arg(i)));
    written.append({QStringLiteral("ppt/_rels/presentation.xml.rels"), relationsXml(presentationRelations)});
    written.append({QStringLiteral("ppt/theme/theme1.xml"), theme()});
    written.append({QStringLiteral("ppt/slideMasters/slideMaster1.xml"), master()});
    written.append({QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                    relationsXml({officeRelation(QStringLiteral("rId1"), "slideLayout", QStringLiteral("../slideLayouts/slideLayout1.xml")),
                                  officeRelation(QStringLiteral("rId2"), "theme", QStringLiteral("../theme/theme1.xml"))})});
    written.append({QStringLiteral("ppt/slideLayouts/slideLayout1.xml"), layout()});
    written.append({QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
                    relationsXml({officeRelation(QStringLiteral("rId1"), "slideMaster", QStringLiteral("../slideMasters/slideMaster1.xml"))})});
    for (int i = 1; i <= count; ++i) {
        const Slide& slide = m_slides.at(i - 1);
        // The test is for null and not for empty, so that a slide can be written with no bytes at
        // all.
        written.append({QStringLiteral("ppt/slides/slide%1.xml").arg(i), slide.bytes.isNull() ? slideXml(slide) : slide.bytes});
        written.append({QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i),
                        slide.relationBytes.isNull() ? relationsXml(slide.relations) : slide.relationBytes});
    }
    for (auto it = m_media.constBegin(); it != m_media.constEnd(); ++it)
        written.append({QStringLiteral("ppt/media/") + it.key(), it.value()});
    // The test's own entries replace those of the same name.
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        bool replaced = false;
        // A replacement takes the old entry's place in the list, so the content types stay first
        // even when a test supplies its own; a new name goes to the end.
        for (auto& entry : written) {
            if (entry.first == it.key()) {
                entry.second = it.value();
                replaced = true;
            }
        }
        if (!replaced)
            written.append({it.key(), it.value()});
    }
    return written;
}

// Returns false at the first entry that fails. A file may already be at the path by then, so the
// result has to be checked before the presentation is used.
bool PptxWriter::write(const QString& path) const
{
    QuaZip zip(path);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdCreate)) {
        qWarning() << "The presentation" << path << "cannot be written:" << zip.getZipError();
        return false;
    }
    for (const auto& entry : entries()) {
        QuaZipFile file(&zip);
        // A short write counts as a failure too, hence the comparison with the full size.
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)) || file.write(entry.second) != entry.second.size()) {
            qWarning() << "The presentation" << path << "cannot be written at" << entry.first;
            return false;
        }
        // The archive can have just one entry open for writing, so this one must be closed before
        // the next is opened.
        file.close();
    }
    zip.close();
    // Closing writes the archive's directory, without which the entries cannot be found, so
    // success is known only from the error code after it.
    return zip.getZipError() == 0;
}

} // namespace Fixtures
