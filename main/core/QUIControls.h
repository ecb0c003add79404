#pragma once
// The command ids of the board program: every button of the toolbars, tool panels, custom toolbars,
// drawing popups, main menu, slide-show bar and camera bar is one of these. The numbers are stored in
// ToolConfig.ini and carried by dragged tools, so they never change; gaps (1-5, 24-29, 78) are ids
// without a command. The command catalogue (ButtonCatalogue) gives each id its name and pictures.

#include <QMetaType>

enum class QUIControls : int {
    Mouse = 0,

    Select = 6,
    Pens = 7,
    // The pen kinds of the pen popup; the kind number is the id minus 8.
    Pen = 8,
    Highlighter = 9,
    TexturePen = 10,
    LaserPen = 11,
    HandwritingRecognition = 12,
    WritingBrush = 13,
    Eraser = 14,
    PixelEraser = 15,
    ObjectEraser = 16,
    ObjectClear = 17,
    Shapes = 18,
    Roaming = 19,
    Editor = 20,
    Capture = 21,
    Undo = 22,
    Redo = 23,

    // Teaching tools.
    Protractor = 30,
    Ruler = 31,
    Triangle = 32,
    Compass = 33,
    Chart = 34,
    Calculator = 35,
    Curtain = 36,
    Spotlight = 37,
    Keyboard = 38,
    Table = 39,
    Browser = 40,
    Function = 41,
    Element = 42,
    Clock = 43,
    Vote = 44,
    Camera = 45,
    Record = 46,
    Multiscreen = 47,
    Magnifier = 48,     // catalogue name "Magnig"
    Broadcast = 49,
    Timer = 50,
    Custom = 51,
    Standard = 52,
    DeskCustom = 53,
    DeskSwitch = 54,
    Fill = 55,
    Pickout = 56,
    ScoreBoard = 57,
    Application = 58,   // catalogue name "application", caption "ShortCut"

    // Main menu.
    File = 59,
    Open = 60,
    Save = 61,
    SaveAs = 62,
    Import = 63,
    ImportPdf = 64,
    ImportIwb = 65,     // catalogue name "IBW", caption "IWB"
    ImportPpt = 66,
    Export = 67,
    ExportPdf = 68,
    ExportImage = 69,
    Print = 70,
    Printer = 71,
    PrintView = 72,
    PrintArea = 73,
    Settings = 74,
    Advance = 75,
    Help = 76,
    Manual = 77,
    About = 79,
    Mode = 80,
    Window = 81,
    Full = 82,
    Desktop = 83,
    Exit = 84,

    // Slide-show bar.
    PagePlayPen = 85,           // catalogue name "Pen"
    PagePlayObjectEraser = 86,  // catalogue name "Object"
    PagePlaySettings = 87,
    PagePlayPlay = 88,
    PagePlayExit = 89,

    // Shapes popup.
    ShapesPanel = 90,
    Circle = 91,
    IsoscelesTriangle = 92,
    Parallelogram = 93,
    Square = 94,
    Pentagon = 95,
    Hexagon = 96,
    Octagon = 97,
    Star = 98,
    ShapeRecognition = 99,
    Shapes3D = 100,
    Cone = 101,
    Cube = 102,
    Dihedron = 103,
    Cylinder = 104,
    HemiSphere = 105,
    ThreePyramid = 106,
    Sphere = 107,
    ShapesLine = 108,
    Line = 109,
    DottedLine = 110,
    WavyLine = 111,
    Arrow = 112,
    DoubleArrow = 113,
    ParallelLine = 114,
    ArcLine = 115,
    LineSegment = 116,

    // Tool panel modes.
    Customs = 117,
    Editors = 118,
    Tools = 119,

    // Document camera bar.
    CameraHand = 120,
    CameraPen = 121,
    CameraEraser = 122,
    CameraCapture = 123,
    CameraSnap = 124,
    CameraRecord = 125,
    CameraFreeze = 126,
    CameraSplit = 127,  // catalogue name "camera_spit"
    CameraZoom = 128,
    CameraRotate = 129,
    CameraExit = 130,
};

Q_DECLARE_METATYPE(QUIControls)
