#pragma once
// Fixed names of a document's working folder and of its files. Other programs and older packages
// rely on every one of them, letters and case included.

#include "canvas/ElementRecord.h"

namespace KtDocument {

// Folders and files of the working folder and of the data location.
inline constexpr char kCacheFolder[] = "Cache";
inline constexpr char kTempFolder[] = "Temp";
inline constexpr char kBoardFile[] = "Board.xml";
inline constexpr char kSlidesFolder[] = "Slides";
inline constexpr char kResourcesFolder[] = "Resources";
inline constexpr char kMarkerFile[] = "empty.txt";   // present while nothing was changed
inline constexpr char kRelationSuffix[] = ".rels";
inline constexpr char kPackageSuffix[] = ".KTF";

// The XML declaration that slide and relation files begin with.
inline constexpr char kXmlTarget[] = "xml";
inline constexpr char kXmlDeclaration[] = "version=\"1.0\" encoding=\"UTF-8\"";

// Board.xml
inline constexpr char kBoardRoot[] = "Board";
inline constexpr char kBoardData[] = "Data";
inline constexpr char kSlideCount[] = "SlideCount";
inline constexpr char kSlideList[] = "Slides";
inline constexpr char kGroups[] = "Groups";
inline constexpr char kGroup[] = "Group";
inline constexpr char kSlide[] = "Slide";
inline constexpr char kNote[] = "Note";
inline constexpr char kIdAttribute[] = "id";
inline constexpr char kNameAttribute[] = "name";
inline constexpr char kAnonymousGroup[] = "Anonymous";   // the one group of an ungrouped document
inline constexpr char kSlideListSeparator[] = ";";

// Slide files
inline constexpr char kSlideRoot[] = "Slide";
inline constexpr char kSlideData[] = "Data";
inline constexpr char kSlideId[] = "ID";
inline constexpr char kFillType[] = "FillType";
inline constexpr char kFillValue[] = "FillValue";
inline constexpr char kBackgroundRect[] = "BackgroundRect";
inline constexpr char kWidth[] = "Width";
inline constexpr char kHeight[] = "Height";
inline constexpr char kDefaultFillType[] = "Color";
inline constexpr char kDefaultFillValue[] = "#FFFFFF";
inline constexpr char kGroupOpen[] = "<";    // content lists and reader tags: into the last element
inline constexpr char kGroupClose[] = ">";   // back to the enclosing element

// Keys of an element record that the slide file itself reads: the engine's record names.
inline constexpr const char* kRecordType = ElementRecord::kType;
inline constexpr const char* kRecordFigureType = ElementRecord::kFigureType;
inline constexpr const char* kRecordId = ElementRecord::kId;

// What a lesson holds: the elements of one page, and those of all the pages that one read of a
// document takes in (an open, a recovery, an added package, an import). A reader stops there and
// keeps what it read; the teacher is told what was left out.
inline constexpr int kMaxPageElements = 10000;
inline constexpr int kMaxDocumentElements = 100000;
// The pages of a lesson, as the page panel holds them: a reader of a file from outside reads no
// more of its pages and counts the rest.
inline constexpr int kMaxLessonPages = 99;

// Relation files
inline constexpr char kRelationRoot[] = "Relationships";
inline constexpr char kRelation[] = "Relation";
inline constexpr char kTargetAttribute[] = "target";

// Advance.ini: the limits of unpacking, in MiB. High enough for lessons with videos and for the
// presentation and whiteboard packages that go through the same unpacker.
inline constexpr char kMaxEntrySizeKey[] = "Package/MaxEntrySizeMB";
inline constexpr char kMaxTotalSizeKey[] = "Package/MaxTotalSizeMB";
inline constexpr int kDefaultMaxEntrySizeMB = 4096;
inline constexpr int kDefaultMaxTotalSizeMB = 16384;
inline constexpr char kMaxExpansionRatioKey[] = "Package/MaxExpansionRatio";   // expanded : compressed
inline constexpr int kDefaultMaxExpansionRatio = 1000;

} // namespace KtDocument
