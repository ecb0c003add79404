#pragma once
// Every enumeration of the board engine, and the item type numbers of its internal items.
// The numbers are fixed: they are stored in slide files, compared by the board program and passed
// around as plain ints (Board::setMode takes an int), so the enumerations are unscoped.

#include "canvas/CanvasGlobal.h"

#include <QObject>

namespace Q_CANVAS_ENUM {
Q_NAMESPACE_EXPORT(CANVAS_EXPORT)

// Which board a value is about. The engine accepts only these two; any other value counts as main.
enum SceneDisplayMode {
    SceneDisplay_Desktop = 0,  // desktop mode's own board
    SceneDisplay_Main = 1,     // the main window's board
};
Q_ENUM_NS(SceneDisplayMode)

// The board's input mode. 15, 17, 19 and 28 are reserved and refused by Board::setMode.
enum ModeType {
    Mode_None = 0,             // no drawing input: events pass through the board
    Mode_Select = 1,
    Mode_Roaming = 2,          // pan and pinch zoom; Board::getMode() is a RoamingMode
    Mode_TextEditor = 3,
    Mode_PixelEraser = 4,
    Mode_ObjectEraser = 5,
    Mode_Pencil = 6,
    Mode_WritingBrush = 7,
    Mode_TexturePen = 8,
    Mode_Highlighter = 9,
    Mode_LaserPen = 10,
    Mode_PixelFill = 11,
    Mode_Line = 12,
    Mode_DottedLine = 13,
    Mode_LineKind14 = 14,      // dash-dot line
    Mode_ArrowLine = 16,
    Mode_LineKind18 = 18,      // line with a start arrow
    Mode_DoubleArrowLine = 20,
    Mode_LineKind21 = 21,      // dotted double-arrow line
    Mode_Circle = 22,
    Mode_Ellipse = 23,
    Mode_Rectangle = 24,
    Mode_Trapezoid = 25,
    Mode_Parallelogram = 26,
    Mode_IsoscelesTriangle = 27,
    Mode_Pentagon = 29,
    Mode_Hexagon = 30,
    Mode_Octagon = 31,
    Mode_Star = 32,
    Mode_WavyLine = 33,
    Mode_ArcLine = 34,
    Mode_Cube = 35,
    Mode_Cone = 36,
    Mode_Cylinder = 37,
    Mode_Diamond = 38,
    Mode_Dihedron = 39,
    Mode_Hemisphere = 40,
    Mode_TriangularPyramid = 41,
    Mode_Sphere = 42,
    Mode_ShapeRecognition = 43,
    Mode_HandWritingRecognition = 44,
};
Q_ENUM_NS(ModeType)

// QGraphicsItem::type() of every element kind: 65536 + n. 65549 (QGraphicsItem::UserType + 13)
// belongs to the board program's geometry tools; the engine never creates an item of that type.
enum ElementType {
    ElementType_Unknown = 65537,
    ElementType_Ink = 65538,
    ElementType_PolygonInk = 65539,   // a segment inside an ink element, never stored alone
    ElementType_Figure = 65540,
    ElementType_Video = 65541,
    ElementType_Audio = 65542,
    ElementType_Image = 65543,
    ElementType_Gif = 65544,
    ElementType_Svg = 65545,
    ElementType_Text = 65546,         // plain text
    ElementType_RichText = 65547,
    ElementType_Widget = 65548,
    ElementType_MeasureTool = 65549,  // reserved for the board program's geometry tools
    ElementType_Group = 65550,
    ElementType_Path = 65551,
    ElementType_Flash = 65552,
    ElementType_KrivoIntermediate = 65553,
    ElementType_WritingBrush = 65556,
};
Q_ENUM_NS(ElementType)

// FigureElement::figureType(), stored as "figureType". 4, 6, 8 and 11 are spare.
enum FigureType {
    FigureType_None = 0,
    FigureType_Line = 1,
    FigureType_DottedLine = 2,
    FigureType_DashDotLine = 3,
    FigureType_ArrowLine = 5,
    FigureType_StartArrowLine = 7,
    FigureType_DoubleArrowLine = 9,
    FigureType_DottedDoubleArrowLine = 10,
    FigureType_Heptagon = 12,
    FigureType_Circle = 13,
    FigureType_Ellipse = 14,
    FigureType_Rectangle = 15,
    FigureType_Trapezoid = 16,
    FigureType_Parallelogram = 17,
    FigureType_IsoscelesTriangle = 18,
    FigureType_RightTriangle = 19,
    FigureType_Pentagon = 20,
    FigureType_Hexagon = 21,
    FigureType_Octagon = 22,
    FigureType_Star = 23,
    FigureType_Cube = 24,
    FigureType_Cone = 25,
    FigureType_Cylinder = 26,
    FigureType_Diamond = 27,
    FigureType_Dihedron = 28,
    FigureType_Hemisphere = 29,
    FigureType_TriangularPyramid = 30,
    FigureType_Sphere = 31,
    FigureType_WaveLine = 32,
    FigureType_CurveLine = 33,        // arc line, also ArcFigureElement
    FigureType_Angle = 34,            // AngleFigureElement
};
Q_ENUM_NS(FigureType)

// The fill of a figure or path. Any value but 1 and 2 means no fill.
enum FillType {
    FillType_None = 0,
    FillType_Solid = 1,
    FillType_Gradient = 2,
};
Q_ENUM_NS(FillType)

// Kind of an element's link (IElement::setLinkAction).
enum ActionType {
    ActionType_None = 0,
    ActionType_LinkToPage = 1,   // value: page number, from 1
    ActionType_LinkToFile = 2,   // value: absolute path
    ActionType_LinkWebsite = 3,  // value: the address as typed
};
Q_ENUM_NS(ActionType)

// Number of areas of split-screen drawing.
enum SplitScreenType {
    SplitScreen_TwoAreas = 0,
    SplitScreen_ThreeAreas = 1,
    SplitScreen_FourAreas = 2,
};
Q_ENUM_NS(SplitScreenType)

// How a background picture is drawn.
enum IMAGE_SCALE_MODE {
    ImageScale_KeepSize = 1,
    ImageScale_Scaled = 2,
};
Q_ENUM_NS(IMAGE_SCALE_MODE)

// Slide::backgroundType(), derived from the layers that are on.
enum BackgroundType {
    Background_None = 0,
    Background_Picture = 1,
    Background_Color = 2,
    Background_Grid = 3,
    Background_ColorGrid = 4,
    Background_PictureGrid = 5,
};
Q_ENUM_NS(BackgroundType)

// Field 1 of BackgroundGridData. 3 is the default: the grid is on but draws no lines.
enum GridType {
    Grid_Horizontal = 0,
    Grid_Vertical = 1,
    Grid_Cross = 2,
    Grid_NoLines = 3,
};
Q_ENUM_NS(GridType)

// Field 2 of BackgroundGridData.
enum GridLineStyle {
    GridLine_Solid = 0,
    GridLine_Dotted = 1,
    GridLine_Dashed = 2,
};
Q_ENUM_NS(GridLineStyle)

// InkElement::inkType(), stored as "inkType".
enum InkType {
    InkType_Opaque = 0,
    InkType_Translucent = 1,  // highlighter
    InkType_Texture = 2,      // texture pen
};
Q_ENUM_NS(InkType)

// PathElement::pathType(). Only 3 means something to the board program: it cannot be filled.
enum PathType {
    PathType_Free = 0,
    PathType_OpenPolyline = 3,
};
Q_ENUM_NS(PathType)

// Line ends, stored as "start-arrow" and "end-arrow".
enum ArrowEnd {
    ArrowEnd_None = 0,
    ArrowEnd_Circle = 1,
    ArrowEnd_Arrow = 2,
};
Q_ENUM_NS(ArrowEnd)

// Result of IElementFrame::hitTest.
enum HandleType {
    Handle_None = 0,
    Handle_TopLeft = 1,
    Handle_TopMid = 2,
    Handle_TopRight = 3,
    Handle_RightMid = 4,
    Handle_BottomRight = 5,
    Handle_BottomMid = 6,
    Handle_BottomLeft = 7,
    Handle_LeftMid = 8,
    Handle_Rotate = 9,
    Handle_Unlock = 10,
    Handle_Body = 11,
};
Q_ENUM_NS(HandleType)

// Slide::m_nSlideKind. 0 hides Flip, Mirror, Link, Sound and Set Background in the frame menu.
enum SlideKind {
    SlideKind_Plain = 0,  // slides of a desktop board and split-screen slides
    SlideKind_Page = 1,   // pages of a main board
};
Q_ENUM_NS(SlideKind)

// KrivoIntermediateElement::getSelectedFileType().
enum KrivoFileType {
    KrivoFile_Picture = 1,
    KrivoFile_Video = 2,
};
Q_ENUM_NS(KrivoFileType)

// QGraphicsItem::type() of the engine's internal items. Read as unsigned they lie above
// 0x8000FFFF, which is how the board program tells them from page elements.
constexpr int InternalItem_SceneElementFrame = static_cast<int>(0x80010000u);
constexpr int InternalItem_SceneFrameButton = static_cast<int>(0x80010001u);
constexpr int InternalItem_Background = static_cast<int>(0x80010002u);
constexpr int InternalItem_FrameInternalItemGroup = static_cast<int>(0x80010003u);
constexpr int InternalItem_Grid = static_cast<int>(0x80010004u);
constexpr int InternalItem_StrokePreview = static_cast<int>(0x80010005u);
constexpr int InternalItem_SplitScreenArea = static_cast<int>(0x80010006u);
constexpr int InternalItem_LaserTrail = static_cast<int>(0x80010007u);
constexpr int InternalItem_RubberBand = static_cast<int>(0x80010008u);

// Item data keys that belong to the board program's geometry tools (key 10 name, key 1 = 1000 on
// handles). The engine never writes them on its own items.
constexpr int ToolItemDataKey_Handle = 1;
constexpr int ToolItemDataKey_Name = 10;

} // namespace Q_CANVAS_ENUM
