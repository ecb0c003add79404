#pragma once
// A presentation as the presentation program's object model answers it, built by a test (or a
// benchmark) as a tree of fake objects: the application, its Presentations whose Open gives the
// presentation for one path only, the page setup, the slides with their shapes and hyperlinks.
// Shapes start visible, without line, fill or text; the test sets what it needs.

#include "platform/FakeOfficeAutomation.h"
#include "platform/FakeOfficeObject.h"

#include <QRectF>
#include <QString>

namespace Fixtures {

class FakePresentationTree
{
public:
    using Node = Platform::FakeOfficeObject::Node;

    // Office's shape types.
    enum Type { AutoShape = 1, Freeform = 5, Picture = 13, Line = 9, Placeholder = 14, Media = 16, TextBox = 17 };

    explicit FakePresentationTree(double slideWidth = 720, double slideHeight = 540);

    // Installs the tree as "PowerPoint.Application" of office; Open gives the presentation for path.
    void install(Platform::FakeOfficeAutomation& office, const QString& path) const;

    Node addSlide();
    // A visible shape of that type and box (points) with id.
    static Node addShape(const Node& slide, int type, const QRectF& box, int id);
    static void setLine(const Node& shape, double weight, int officeRgb, int dashStyle = 1, double transparency = 0);
    static void setFill(const Node& shape, int fillType, int officeRgb, double transparency = 0);
    // A text frame holding html (empty: a frame without text).
    static void setText(const Node& shape, const QString& html, int orientation = 1);
    // A link on the shape (type 1, two parents up) or on its text (type 0, four up).
    static void addHyperlink(const Node& slide, const Node& shape, const QString& address, bool onShape);

    Node application;
    Node presentation;
    Node slides;
};

} // namespace Fixtures
