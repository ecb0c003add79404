/*
 * Holds the command catalogue as one constant table and turns it into the two lookup maps.
 * Building walks the table from top to bottom: each row becomes a full record, with its caption
 * translated and its short picture names expanded, which is stored under its id, and the id is
 * then stored under the name. The table itself is never changed and only holds pointers to
 * literals, while the maps receive their own strings. Captions are fixed at the moment of
 * building, so the translators have to be installed first. The order of rows matters for the name
 * map only, because the record map sorts by id.
 */
#include "core/ButtonCatalogue.h"

#include "core/CoreConstants.h"
#include "core/QUIControls.h"

#include <QCoreApplication>

#include <iterator>

namespace {

using Id = QUIControls;

// One row of the catalogue. Pictures are written in short form: "toolbar/pen" stands for the
// resource ":/svg/images/svg/toolbar/pen.svg"; an empty text means no picture.
struct Row
{
    // Key of the record map, so it must be unique in the table: a second row with the same id
    // would silently replace the first one's record.
    Id id;
    // Stored untranslated and used as key of the name map. It need not match the caption:
    // "camera_hand" is shown as "Hand" and "application" as "ShortCut". Changing a name breaks
    // whatever looks the command up by the old text.
    const char* name;
    const char* caption;  // source text in the context "SprelApplication"
    // Short form of the normal picture; every row has one.
    const char* icon;
    // Short form of the picture for the button's state, such as "pen/pencil_on" for the pencil or
    // "toolbar/undo_gray" for Undo. Most rows leave it empty.
    const char* statePicture;
    // Short form again, and often a picture shared by many rows: "select5" becomes
    // ":/svg/images/svg/select5.svg" for Select, Capture, Redo and others. Many of the menu
    // entries leave it empty.
    const char* secondPicture;
    // Not expanded like the pictures above, so a row has to give the whole path with its
    // extension. The default lets rows end after the second picture; only DeskSwitch sets it.
    const char* pixmapPath = "";  // full resource path of the one raster picture
    // Only the ImportIwb row sets this to false. As the rows are filled by position, that row must
    // also write out an empty pixmapPath to reach this field.
    bool translated = true;
};

// In insertion order: the name map keeps the last id of a name, so this order decides "PDF" and "Pen".
// The captions are marked for translation here and translated when the catalogue is built.
// Names and pictures are written as the program has always had them, odd spellings included
// ("Magnig", "IBW", "camera_spit", "pen/hightlight", "record_grap"): custom toolbars, translations
// and the picture resources use exactly these texts.
const Row kRows[] = {
    {Id::Select, "Select", QT_TRANSLATE_NOOP("SprelApplication", "Select"), "toolbar/select", "", "select5"},
    {Id::Pens, "Pens", QT_TRANSLATE_NOOP("SprelApplication", "Pens"), "toolbar/pen", "", "select1"},
    {Id::Eraser, "Eraser", QT_TRANSLATE_NOOP("SprelApplication", "Eraser"), "toolbar/eraser", "", "select2"},
    {Id::PixelEraser, "Pixel Eraser", QT_TRANSLATE_NOOP("SprelApplication", "Pixel Eraser"), "toolbar/eraser", "", "select2"},
    {Id::ObjectEraser, "Object Eraser", QT_TRANSLATE_NOOP("SprelApplication", "Object Eraser"), "eraser/object", "", "select2"},
    {Id::ObjectClear, "Object Clear", QT_TRANSLATE_NOOP("SprelApplication", "Object Clear"), "eraser/clear", "", "select2"},
    {Id::Shapes, "Shapes", QT_TRANSLATE_NOOP("SprelApplication", "Shapes"), "toolbar/shape", "", "select3"},
    {Id::Roaming, "Roaming", QT_TRANSLATE_NOOP("SprelApplication", "Roaming"), "toolbar/roaming", "", "select2"},
    {Id::Editor, "Editor", QT_TRANSLATE_NOOP("SprelApplication", "Editor"), "toolbar/editor", "", "select3"},
    {Id::Capture, "Capture", QT_TRANSLATE_NOOP("SprelApplication", "Capture"), "toolbar/capture", "", "select5"},
    {Id::Undo, "Undo", QT_TRANSLATE_NOOP("SprelApplication", "Undo"), "toolbar/undo", "toolbar/undo_gray", "select4"},
    {Id::Redo, "Redo", QT_TRANSLATE_NOOP("SprelApplication", "Redo"), "toolbar/redo", "toolbar/redo_gray", "select5"},
    {Id::Protractor, "Protractor", QT_TRANSLATE_NOOP("SprelApplication", "Protractor"), "toolbar/protractor", "", "select2"},
    {Id::Ruler, "Ruler", QT_TRANSLATE_NOOP("SprelApplication", "Ruler"), "toolbar/ruler", "", "select5"},
    {Id::Triangle, "Triangle", QT_TRANSLATE_NOOP("SprelApplication", "Triangle"), "toolbar/triangle", "", "select5"},
    {Id::Compass, "Compass", QT_TRANSLATE_NOOP("SprelApplication", "Compass"), "toolbar/compass", "", "select4"},
    {Id::Chart, "Chart", QT_TRANSLATE_NOOP("SprelApplication", "Chart"), "toolbar/chart", "", "select1"},
    {Id::Calculator, "Calculator", QT_TRANSLATE_NOOP("SprelApplication", "Calculator"), "toolbar/calculator", "", "select2"},
    {Id::Curtain, "Curtain", QT_TRANSLATE_NOOP("SprelApplication", "Curtain"), "toolbar/curtain", "", "select5"},
    {Id::Spotlight, "Spotlight", QT_TRANSLATE_NOOP("SprelApplication", "Spotlight"), "toolbar/spotlight", "", "select3"},
    {Id::Keyboard, "Keyboard", QT_TRANSLATE_NOOP("SprelApplication", "Keyboard"), "toolbar/keyboard", "", "select5"},
    {Id::Table, "Table", QT_TRANSLATE_NOOP("SprelApplication", "Table"), "toolbar/table", "", "select4"},
    {Id::Browser, "Browser", QT_TRANSLATE_NOOP("SprelApplication", "Browser"), "toolbar/browser", "", "select3"},
    {Id::Function, "Function", QT_TRANSLATE_NOOP("SprelApplication", "Function"), "toolbar/function", "", "select1"},
    {Id::Element, "Element", QT_TRANSLATE_NOOP("SprelApplication", "Element"), "toolbar/element", "", "select3"},
    {Id::Clock, "Clock", QT_TRANSLATE_NOOP("SprelApplication", "Clock"), "toolbar/clock", "", "select5"},
    {Id::Vote, "Vote", QT_TRANSLATE_NOOP("SprelApplication", "Vote"), "toolbar/vote", "", "select4"},
    {Id::Camera, "Camera", QT_TRANSLATE_NOOP("SprelApplication", "Camera"), "toolbar/camera", "", "select5"},
    {Id::Record, "Record", QT_TRANSLATE_NOOP("SprelApplication", "Record"), "toolbar/record", "", "select2"},
    {Id::Multiscreen, "Multiscreen", QT_TRANSLATE_NOOP("SprelApplication", "Multiscreen"), "toolbar/multiscreen", "", "select5"},
    {Id::Magnifier, "Magnig", QT_TRANSLATE_NOOP("SprelApplication", "Magnig"), "toolbar/magnifier", "", "select3"},
    {Id::Broadcast, "Broadcast", QT_TRANSLATE_NOOP("SprelApplication", "Broadcast"), "toolbar/broadcast", "", "select4"},
    {Id::Timer, "Timer", QT_TRANSLATE_NOOP("SprelApplication", "Timer"), "toolbar/timer", "", "select5"},
    {Id::Standard, "Standard", QT_TRANSLATE_NOOP("SprelApplication", "Standard"), "toolmode/standard", "", "select3"},
    {Id::Custom, "Custom", QT_TRANSLATE_NOOP("SprelApplication", "Custom"), "toolmode/custom", "", "select1"},
    {Id::Mouse, "Mouse", QT_TRANSLATE_NOOP("SprelApplication", "Mouse"), "desktop/mouse", "", "select4"},
    {Id::DeskCustom, "DeskCustom", QT_TRANSLATE_NOOP("SprelApplication", "DeskCustom"), "desktop/toolcustom", "", "select2"},
    {Id::DeskSwitch, "DeskSwitch", QT_TRANSLATE_NOOP("SprelApplication", "DeskSwitch"), "desktop/switch", "", "select4", ":/tools/images/tools/desktop/switch.png"},
    {Id::File, "File", QT_TRANSLATE_NOOP("SprelApplication", "File"), "menu/file", "", "menu/file1"},
    {Id::Open, "Open", QT_TRANSLATE_NOOP("SprelApplication", "Open"), "menu/open", "", ""},
    {Id::Save, "Save", QT_TRANSLATE_NOOP("SprelApplication", "Save"), "menu/save", "", ""},
    {Id::SaveAs, "SaveAs", QT_TRANSLATE_NOOP("SprelApplication", "SaveAs"), "menu/saveas", "", ""},
    {Id::Import, "Import", QT_TRANSLATE_NOOP("SprelApplication", "Import"), "menu/import", "", "menu/import1"},
    {Id::ImportPdf, "PDF", QT_TRANSLATE_NOOP("SprelApplication", "PDF"), "menu/pdf", "", ""},
    {Id::ImportIwb, "IBW", "IWB", "menu/iwb", "", "", "", false},
    {Id::ImportPpt, "PPT", QT_TRANSLATE_NOOP("SprelApplication", "PPT"), "menu/ppt", "", ""},
    {Id::Export, "Export", QT_TRANSLATE_NOOP("SprelApplication", "Export"), "menu/export", "", "menu/export1"},
    {Id::ExportPdf, "PDF", QT_TRANSLATE_NOOP("SprelApplication", "PDF"), "menu/pdf", "", ""},
    {Id::ExportImage, "Image", QT_TRANSLATE_NOOP("SprelApplication", "Image"), "menu/image", "", ""},
    {Id::Print, "Print", QT_TRANSLATE_NOOP("SprelApplication", "Print"), "menu/print", "", "menu/print1"},
    {Id::Printer, "Printer", QT_TRANSLATE_NOOP("SprelApplication", "Printer"), "menu/printer", "", ""},
    {Id::PrintView, "Printview", QT_TRANSLATE_NOOP("SprelApplication", "Printview"), "menu/printview", "", ""},
    {Id::PrintArea, "PrintArea", QT_TRANSLATE_NOOP("SprelApplication", "PrintArea"), "menu/printarea", "", ""},
    {Id::Settings, "Settings", QT_TRANSLATE_NOOP("SprelApplication", "Settings"), "menu/setting", "", "menu/setting1"},
    {Id::Advance, "Advance", QT_TRANSLATE_NOOP("SprelApplication", "Advance"), "menu/advance", "", ""},
    {Id::Help, "Help", QT_TRANSLATE_NOOP("SprelApplication", "Help"), "menu/help", "", "menu/help1"},
    {Id::Manual, "Manual", QT_TRANSLATE_NOOP("SprelApplication", "Manual"), "menu/manual", "", ""},
    {Id::About, "About", QT_TRANSLATE_NOOP("SprelApplication", "About"), "menu/about", "", ""},
    {Id::Mode, "Mode", QT_TRANSLATE_NOOP("SprelApplication", "Mode"), "menu/mode", "", "menu/mode1"},
    {Id::Window, "Window", QT_TRANSLATE_NOOP("SprelApplication", "Window"), "menu/window", "", ""},
    {Id::Full, "Full", QT_TRANSLATE_NOOP("SprelApplication", "Full"), "menu/full", "", ""},
    {Id::Desktop, "Desktop", QT_TRANSLATE_NOOP("SprelApplication", "Desktop"), "menu/desktop", "", ""},
    {Id::Exit, "Exit", QT_TRANSLATE_NOOP("SprelApplication", "Exit"), "menu/exit", "", "menu/exit1"},
    {Id::PagePlayPen, "Pen", QT_TRANSLATE_NOOP("SprelApplication", "Pen"), "toolbar/pen", "", "select1"},
    {Id::PagePlayObjectEraser, "Object", QT_TRANSLATE_NOOP("SprelApplication", "Object"), "eraser/object", "", "select2"},
    {Id::PagePlaySettings, "PagePlaySettings", QT_TRANSLATE_NOOP("SprelApplication", "Settings"), "page/setting", "", "select3"},
    {Id::PagePlayPlay, "PagePlayPlay", QT_TRANSLATE_NOOP("SprelApplication", "Play"), "page/player", "", "page/playstop"},
    {Id::PagePlayExit, "PagePlayExit", QT_TRANSLATE_NOOP("SprelApplication", "Exit"), "page/exit", "", "select5"},
    {Id::ShapesPanel, "ShapesPanel", QT_TRANSLATE_NOOP("SprelApplication", "ShapesPanel"), "shape/panel", "", "shape/panel1"},
    {Id::Circle, "Circle", QT_TRANSLATE_NOOP("SprelApplication", "Circle"), "shape/panel/1", "", "select3"},
    {Id::IsoscelesTriangle, "Isosceles Triangle", QT_TRANSLATE_NOOP("SprelApplication", "Isosceles Triangle"), "shape/panel/2", "", "select3"},
    {Id::Parallelogram, "Parallelogram", QT_TRANSLATE_NOOP("SprelApplication", "Parallelogram"), "shape/panel/3", "", "select3"},
    {Id::Square, "Square", QT_TRANSLATE_NOOP("SprelApplication", "Square"), "shape/panel/4", "", "select3"},
    {Id::Pentagon, "Pentagon", QT_TRANSLATE_NOOP("SprelApplication", "Pentagon"), "shape/panel/5", "", "select3"},
    {Id::Hexagon, "Hexagon", QT_TRANSLATE_NOOP("SprelApplication", "Hexagon"), "shape/panel/6", "", "select3"},
    {Id::Octagon, "Octagon", QT_TRANSLATE_NOOP("SprelApplication", "Octagon"), "shape/panel/7", "", "select3"},
    {Id::Star, "Star", QT_TRANSLATE_NOOP("SprelApplication", "Star"), "shape/panel/8", "", "select3"},
    {Id::ShapeRecognition, "Shape Recognition", QT_TRANSLATE_NOOP("SprelApplication", "Shape Recognition"), "shape/panel/9", "", "select3"},
    {Id::Shapes3D, "Shapes3D", QT_TRANSLATE_NOOP("SprelApplication", "Shapes3D"), "shape/3D", "", "shape/3D1"},
    {Id::Cone, "Cone", QT_TRANSLATE_NOOP("SprelApplication", "Cone"), "shape/3D/1", "", "select3"},
    {Id::Cube, "Cube", QT_TRANSLATE_NOOP("SprelApplication", "Cube"), "shape/3D/2", "", "select3"},
    {Id::Dihedron, "Dihedron", QT_TRANSLATE_NOOP("SprelApplication", "Dihedron"), "shape/3D/3", "", "select3"},
    {Id::Cylinder, "Cylinder", QT_TRANSLATE_NOOP("SprelApplication", "Cylinder"), "shape/3D/4", "", "select3"},
    {Id::HemiSphere, "HemiSphere", QT_TRANSLATE_NOOP("SprelApplication", "HemiSphere"), "shape/3D/5", "", "select3"},
    {Id::ThreePyramid, "Three pyramid", QT_TRANSLATE_NOOP("SprelApplication", "Three pyramid"), "shape/3D/6", "", "select3"},
    {Id::Sphere, "Sphere", QT_TRANSLATE_NOOP("SprelApplication", "Sphere"), "shape/3D/7", "", "select3"},
    {Id::ShapesLine, "ShapesLine", QT_TRANSLATE_NOOP("SprelApplication", "ShapesLine"), "shape/line", "", "shape/line1"},
    {Id::Line, "Line", QT_TRANSLATE_NOOP("SprelApplication", "Line"), "shape/line/1", "", "select3"},
    {Id::DottedLine, "Dotted Line", QT_TRANSLATE_NOOP("SprelApplication", "Dotted Line"), "shape/line/2", "", "select3"},
    {Id::WavyLine, "WavyLine", QT_TRANSLATE_NOOP("SprelApplication", "WavyLine"), "shape/line/3", "", "select3"},
    {Id::Arrow, "Arrow", QT_TRANSLATE_NOOP("SprelApplication", "Arrow"), "shape/line/4", "", "select3"},
    {Id::DoubleArrow, "Double Arrow", QT_TRANSLATE_NOOP("SprelApplication", "Double Arrow"), "shape/line/5", "", "select3"},
    {Id::ParallelLine, "ParallelLine", QT_TRANSLATE_NOOP("SprelApplication", "ParallelLine"), "shape/line/6", "", "select3"},
    {Id::ArcLine, "ArcLine", QT_TRANSLATE_NOOP("SprelApplication", "ArcLine"), "shape/line/7", "", "select3"},
    {Id::LineSegment, "Line Segment", QT_TRANSLATE_NOOP("SprelApplication", "Line Segment"), "shape/line/8", "", "select3"},
    {Id::Pen, "Pen", QT_TRANSLATE_NOOP("SprelApplication", "Pen"), "pen/pencil", "pen/pencil_on", "toolbar/pen"},
    {Id::WritingBrush, "WritingBrush", QT_TRANSLATE_NOOP("SprelApplication", "WritingBrush"), "pen/writingbrush", "pen/writingbrush_on", "pen/writingbrush1"},
    {Id::Highlighter, "Highlighter", QT_TRANSLATE_NOOP("SprelApplication", "Highlighter"), "pen/hightlight", "pen/hightlight_on", "pen/hightlight1"},
    {Id::TexturePen, "Texture Pen", QT_TRANSLATE_NOOP("SprelApplication", "Texture Pen"), "pen/texture", "pen/texture_on", "pen/texture1"},
    {Id::LaserPen, "Laser Pen", QT_TRANSLATE_NOOP("SprelApplication", "Laser Pen"), "pen/flashing", "pen/flashing_on", "pen/flashing1"},
    {Id::HandwritingRecognition, "Handwriting Recognition", QT_TRANSLATE_NOOP("SprelApplication", "Handwriting Recognition"), "pen/handwrite", "pen/handwrite_on", "pen/handwrite1"},
    {Id::Fill, "Fill", QT_TRANSLATE_NOOP("SprelApplication", "Fill"), "toolbar/fill", "", "select3"},
    {Id::Pickout, "Pickout", QT_TRANSLATE_NOOP("SprelApplication", "Pickout"), "toolbar/pickout", "", "select5"},
    {Id::ScoreBoard, "ScoreBoard", QT_TRANSLATE_NOOP("SprelApplication", "ScoreBoard"), "toolbar/scoreboard", "", "select2"},
    {Id::Application, "application", QT_TRANSLATE_NOOP("SprelApplication", "ShortCut"), "toolbar/shortcut", "", "select5"},
    {Id::Customs, "Customs", QT_TRANSLATE_NOOP("SprelApplication", "Customs"), "toolmode/discipline", "", "toolmode/discipline1"},
    {Id::Editors, "Editors", QT_TRANSLATE_NOOP("SprelApplication", "Editors"), "toolmode/editor", "toolmode/editor1", "toolmode/editor1"},
    {Id::Tools, "Tools", QT_TRANSLATE_NOOP("SprelApplication", "Tools"), "toolmode/toolbar", "toolmode/toolbar1", "toolmode/toolbar1"},
    {Id::CameraHand, "camera_hand", QT_TRANSLATE_NOOP("SprelApplication", "Hand"), "toolbar/roaming", "", "select2"},
    {Id::CameraPen, "camera_pen", QT_TRANSLATE_NOOP("SprelApplication", "Pens"), "toolbar/pen", "", "select1"},
    {Id::CameraEraser, "camera_eraser", QT_TRANSLATE_NOOP("SprelApplication", "Eraser"), "toolbar/eraser", "", "select2"},
    {Id::CameraCapture, "camera_capture", QT_TRANSLATE_NOOP("SprelApplication", "Capture"), "capture/capturearea", "", "select5"},
    {Id::CameraSnap, "camera_snap", QT_TRANSLATE_NOOP("SprelApplication", "Snap"), "toolbar/snap", "", "select4"},
    {Id::CameraRecord, "camera_record", QT_TRANSLATE_NOOP("SprelApplication", "Record"), "toolbar/record", "toolbar/record_grap", "select1"},
    {Id::CameraFreeze, "camera_freeze", QT_TRANSLATE_NOOP("SprelApplication", "Freeze"), "toolbar/freeze", "", "select5"},
    {Id::CameraSplit, "camera_spit", QT_TRANSLATE_NOOP("SprelApplication", "Split"), "toolbar/spit", "", "select3"},
    {Id::CameraZoom, "camera_zoom", QT_TRANSLATE_NOOP("SprelApplication", "Zoom"), "toolbar/zoom", "", "select1"},
    {Id::CameraRotate, "camera_rotate", QT_TRANSLATE_NOOP("SprelApplication", "Rotate"), "toolbar/rotate1", "", "select5"},
    {Id::CameraExit, "camera_exit", QT_TRANSLATE_NOOP("SprelApplication", "Exit"), "page/exit", "page/exit_grap", "select4"},
};
// Stops the build when a row is added or dropped without changing this number. It counts rows
// only: a repeated id or name still compiles, and would show up as a record or name missing from
// the maps.
static_assert(std::size(kRows) == 119, "one row per command id");

// Expands a picture's short form to its resource path. "shape/3D/1" gives
// ":/svg/images/svg/shape/3D/1.svg", since slashes inside the short form simply become subfolders.
// Nothing here checks that the resource exists, so a misspelt short form yields a path that leads
// nowhere. The argument must not be null; every row supplies a literal.
QString svgResource(const char* shortName)
{
    // Without this test an empty short form would turn into ":/svg/images/svg/.svg", and consumers
    // could no longer tell "no picture" from a real path by checking for an empty string.
    if (*shortName == '\0')
        return QString();
    // The prefix ends with a slash and the suffix starts with the dot, so a short form must carry
    // neither a leading slash nor an extension.
    return QLatin1String(":/svg/images/svg/") + QLatin1String(shortName) + QLatin1String(".svg");
}

// Makes the complete record of one row. For Pen this gives the name "Pen", the icon
// ":/svg/images/svg/pen/pencil.svg", the state picture ":/svg/images/svg/pen/pencil_on.svg" and
// the second picture ":/svg/images/svg/toolbar/pen.svg". The caption depends on the translators
// installed at the time of the call.
ButtonInfo record(const Row& row)
{
    // The two spare texts are not set below and stay empty. The caption lookup needs the same
    // context as the QT_TRANSLATE_NOOP marks in the table: if kCatalogueContext and the marks
    // differed, no translation would be found and translate would return the English source text.
    // Rows with the same source text share one translation, as Exit, PagePlayExit and CameraExit
    // do.
    ButtonInfo info;
    // "IWB" stays untranslated in every language: it names a file format.
    info.caption = row.translated ? QCoreApplication::translate(Core::kCatalogueContext, row.caption)
                                  : QString::fromLatin1(row.caption);
    // Left out of translation on purpose: the name is a lookup key and has to be the same in every
    // language.
    info.name = QString::fromLatin1(row.name);
    // The maps use plain int keys, so callers cast a QUIControls value in the same way to find its
    // record.
    info.id = static_cast<int>(row.id);
    // An empty literal gives an empty but non-null string, whereas svgResource gives a null one.
    // isEmpty() treats both as "no picture"; isNull() does not.
    info.pixmapPath = QString::fromLatin1(row.pixmapPath);
    info.iconPath = svgResource(row.icon);
    // Null for rows without a state picture, Select for example, so there is nothing to draw over
    // the icon.
    info.stateIconPath = svgResource(row.statePicture);
    info.secondIconPath = svgResource(row.secondPicture);
    return info;
}

} // namespace

// Fills the caller's maps in place, so references to the map objects stay valid, though references
// to single records do not. Afterwards infos has 119 entries and ids 117, because "PDF" and "Pen"
// each stand in two rows. Captions do not follow a later change of language; that takes another
// build.
void ButtonCatalogue::build(QMap<int, ButtonInfo>& infos, QMap<QString, int>& ids)
{
    // Clearing both maps first keeps entries from outside the table from surviving, and makes a
    // repeated build give the same result as the first.
    infos.clear();
    ids.clear();
    // Table order, not id order: PagePlayPen (85) comes well before Pen (8). Sorting the rows by
    // id would make "Pen" resolve to 85 instead.
    for (const Row& row : kRows) {
        const ButtonInfo info = record(row);
        // Ids are unique, so each insert adds a record. Going through this map later yields
        // ascending ids, not the order of the table.
        infos.insert(info.id, info);
        // QMap::insert replaces the value of a key already present. "PDF" is first set to 64 by
        // ImportPdf and then to 68 by ExportPdf. The records of 64 and 85 remain in infos and can
        // be reached by id, just not by name.
        ids.insert(info.name, info.id);
    }
}
