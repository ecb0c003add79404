/*
 * Builds a presentation out of fake automation objects, so code that walks PowerPoint's object
 * model can run without the program. The constructor makes the application, presentation and slide
 * collection, install() hangs them under a fake automation, and addSlide() and addShape() grow the
 * tree; the setters and addHyperlink() then work on the nodes those two returned. Each adder keeps
 * a collection's Count in step by hand.
 */
#include "testsupport/FakePresentationTree.h"

#include <QFileInfo>

namespace Fixtures {

using Platform::FakeOfficeObject;

FakePresentationTree::FakePresentationTree(double slideWidth, double slideHeight)
    : application(FakeOfficeObject::make())
    , presentation(FakeOfficeObject::make())
    , slides(presentation->child("Slides"))
{
    presentation->child("PageSetup")->set("SlideWidth", slideWidth).set("SlideHeight", slideHeight);
    slides->set("Count", 0);
}

void FakePresentationTree::install(Platform::FakeOfficeAutomation& office, const QString& path) const
{
    // Both paths are made absolute before comparing, so a relative and an absolute spelling of one
    // file match. Any other path gets an empty Node from Open.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    const Node opened = presentation;
    application->child("Presentations")->onSubObject("Open", [wanted, opened](const QVariantList& arguments) {
        return QFileInfo(arguments.value(0).toString()).absoluteFilePath() == wanted ? opened : Node();
    });
    office.addObject(QStringLiteral("PowerPoint.Application"), application);
}

FakePresentationTree::Node FakePresentationTree::addSlide()
{
    const Node slide = slides->addItem();
    // Count is a stored value, not worked out from the items: without this, a reader looping up to
    // Count would miss the new slide.
    slides->set("Count", slides->value("Count").toInt() + 1);
    slide->child("Shapes")->set("Count", 0);
    slide->child("Hyperlinks")->set("Count", 0);
    return slide;
}

FakePresentationTree::Node FakePresentationTree::addShape(const Node& slide, int type, const QRectF& box, int id)
{
    const Node shapes = slide->child("Shapes");
    const Node shape = shapes->addItem();
    shapes->set("Count", shapes->value("Count").toInt() + 1);
    // Office's booleans are -1 for true and 0 for false.
    shape->set("Visible", -1).set("Id", id).set("Type", type).set("Rotation", 0.0);
    shape->set("Left", box.left()).set("Top", box.top()).set("Width", box.width()).set("Height", box.height());
    shape->set("HorizontalFlip", 0).set("VerticalFlip", 0).set("HasTextFrame", 0);
    return shape;
}

void FakePresentationTree::setLine(const Node& shape, double weight, int officeRgb, int dashStyle, double transparency)
{
    const Node line = shape->child("Line");
    line->set("Weight", weight).set("DashStyle", dashStyle).set("Transparency", transparency);
    line->child("ForeColor")->set("RGB", officeRgb).set("Type", 1);
}

void FakePresentationTree::setFill(const Node& shape, int fillType, int officeRgb, double transparency)
{
    const Node fill = shape->child("Fill");
    fill->set("Type", fillType).set("Transparency", transparency);
    fill->child("ForeColor")->set("RGB", officeRgb).set("Type", 1);
}

void FakePresentationTree::setText(const Node& shape, const QString& html, int orientation)
{
    // Set even for empty html: the shape then has a frame whose HasText is 0.
    shape->set("HasTextFrame", -1);
    const Node frame = shape->child("TextFrame");
    frame->set("HasText", html.isEmpty() ? 0 : -1).set("Orientation", orientation);
    frame->child("TextRange")->set(Platform::kTextRangeHtml, html);
}

void FakePresentationTree::addHyperlink(const Node& slide, const Node& shape, const QString& address, bool onShape)
{
    const Node links = slide->child("Hyperlinks");
    const Node link = links->addItem();
    links->set("Count", links->value("Count").toInt() + 1);
    link->set("Address", address).set("Type", onShape ? 1 : 0);
    // The shape is set as the Parent of the last node reached. On a shape the loop runs once,
    // giving link.Parent.Parent; on text it runs three times, putting the shape four Parents up.
    Node below = link;
    for (int step = 1; step < (onShape ? 2 : 4); ++step)
        below = below->child("Parent");
    below->setChild("Parent", shape);
}

} // namespace Fixtures
