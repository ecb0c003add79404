#pragma once
// The keys of an element's flat JSON record (Board::toJson and Board::fromJson). Slide files and
// IWB imports carry these names, so they are fixed; read back from a slide file every value is a
// JSON string. The board program reads the type, the id and the resource keys itself.

namespace ElementRecord {

// Every stored kind.
inline constexpr char kId[] = "id";                      // the element id, a string
inline constexpr char kType[] = "type";                  // 65536 + n, an integral number on write
inline constexpr char kMatrix[] = "matrix";              // "matrix(m11, m12, m21, m22, dx, dy)"
inline constexpr char kRotation[] = "roate";             // "roate" kept: stored files carry it
inline constexpr char kZValue[] = "zValue";
inline constexpr char kLocked[] = "locked";              // "0" / "1"
inline constexpr char kEditable[] = "editable";          // "0" / "1"
inline constexpr char kActionLinkType[] = "actionLinkType";
inline constexpr char kActionLinkValue[] = "actionLinkValue";
inline constexpr char kSoundFileId[] = "soundFileID";    // resource id of the attached sound
inline constexpr char kBackground[] = "background";      // IWB only; never written
inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";

// Figures and paths: geometry.
inline constexpr char kFigureType[] = "figureType";      // an integral number on write
inline constexpr char kX1[] = "x1";
inline constexpr char kY1[] = "y1";
inline constexpr char kX2[] = "x2";
inline constexpr char kY2[] = "y2";
inline constexpr char kCx[] = "cx";
inline constexpr char kCy[] = "cy";
inline constexpr char kR[] = "r";
inline constexpr char kRx[] = "rx";
inline constexpr char kRy[] = "ry";
inline constexpr char kStartAngle[] = "startAngle";
inline constexpr char kSpanAngle[] = "spanAngle";
inline constexpr char kVertices[] = "vertices";          // "x,y;x,y;..."
inline constexpr char kPathData[] = "d";                 // SVG path data
inline constexpr char kPathType[] = "pathType";

// Figures, paths and ink: style.
inline constexpr char kStroke[] = "stroke";              // "#AARRGGBB"
inline constexpr char kStrokeWidth[] = "stroke-width";
inline constexpr char kStrokeOpacity[] = "stroke-opacity";
inline constexpr char kStrokeDashArray[] = "stroke-dasharray";
inline constexpr char kStrokeLineCap[] = "stroke-linecap";
inline constexpr char kStrokeLineJoin[] = "stroke-linejoin";
inline constexpr char kStartArrow[] = "start-arrow";     // Q_CANVAS_ENUM::ArrowEnd
inline constexpr char kEndArrow[] = "end-arrow";
inline constexpr char kFillType[] = "fill-type";         // "1" solid, "2" gradient, absent: none
inline constexpr char kFill[] = "fill";
inline constexpr char kFillOpacity[] = "fill-opacity";
inline constexpr char kFill2[] = "fill2";                // second gradient colour
inline constexpr char kGradientStyle[] = "gradient-style";  // a Qt::BrushStyle number

// Ink and writing brush.
inline constexpr char kInkType[] = "inkType";            // Q_CANVAS_ENUM::InkType
inline constexpr char kPoints[] = "points";              // segments, or the brush's "x,y,w;..."
inline constexpr char kInkTextureId[] = "inkTextureID";  // resource id of a texture-pen stroke

// Text.
inline constexpr char kContent[] = "content";            // rich-text HTML, plain text or SVG text
inline constexpr char kContentEmpty[] = "content-empty"; // "1" when only the prompt shows

// Pictures, media and web widgets.
inline constexpr char kSource[] = "source";              // resource id "<uuid>.<suffix>"
inline constexpr char kSourcePath[] = "source-path";     // IWB: the file of the resource
inline constexpr char kPagePicture[] = "pagePicture";    // "1" on a whole-page import picture
inline constexpr char kThumbnailId[] = "thumbnailID";    // resource id of a video's first frame
inline constexpr char kThumbnail[] = "thumbnail";        // IWB: the thumbnail's file
inline constexpr char kVideoInfo[] = "videoInfo";        // "w,h,seconds"
inline constexpr char kResizable[] = "resizable";

} // namespace ElementRecord
