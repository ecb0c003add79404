#pragma once
// The two index files of the installed resource library: the category index (a tree of categories)
// and the resource index (every resource with the id of its category). The resource index
// generator writes them; the board program's Local's tab reads one pair per interface language
// from "Data/Resource/" in the program folder. Both sides take every name of the format from here,
// so that what one writes is what the other reads.
//
// Paths inside the files are relative to the resource folder. The generator writes them with "/";
// the reader takes "\" as well, which a pair made on Windows has. Readers take a resource's
// children by position: the first is its title, the second its source, the third its thumbnail
// only when it bears the thumbnail's tag.

namespace Vorin::Common::ResourceIndexFormat {

// The folder of the installed library below the program folder.
inline constexpr char kResourceFolder[] = "/Data/Resource/";

// The per-language file names the board program reads; %1 is the language id ("1033").
inline constexpr char kCategoryIndexFile[] = "CategoryIndex-%1.xml";
inline constexpr char kResourceIndexFile[] = "SystemResourcesIndex-%1.xml";
// The language whose files stand in when the interface language has no category index.
inline constexpr char kFallbackLanguage[] = "1033";

// The names the index generator writes the pair under, in its working folder; whoever installs
// a pair renames it to the per-language names above.
inline constexpr char kGeneratedCategoryIndexFile[] = "CategoryIndex.xml";
inline constexpr char kGeneratedResourceIndexFile[] = "SystemResourcesIndex.xml";

// Category index: the document element and its categories, nested like the resource folders.
inline constexpr char kCategoryRootElement[] = "Root";
inline constexpr char kCategoryElement[] = "Category";
inline constexpr char kRootId[] = "0";
inline constexpr char kRootName[] = "---Select Resources---";
inline constexpr char kIdAttribute[] = "Id";
inline constexpr char kNameAttribute[] = "Name";
inline constexpr char kDescriptionAttribute[] = "Description";
inline constexpr char kIsDeleteAttribute[] = "IsDelete";
inline constexpr char kIsDeleteValue[] = "False";
inline constexpr char kTypeAttribute[] = "Type";
// A category's type is the prefix and the name of the top-level folder it lies in.
inline constexpr char kCategoryTypePrefix[] = "Type_";
inline constexpr char kApplicationCategoryType[] = "Type_Application";

// Resource index: the document element and one element per resource, in scan order.
inline constexpr char kResourcesRootElement[] = "Resources";
inline constexpr char kResourcesRootName[] = "Resources";
// A plain attribute of the document element; nothing in the file uses the prefix.
inline constexpr char kXsiNamespaceAttribute[] = "xmlns:xsi";
inline constexpr char kXsiNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr char kResourceElement[] = "Resource";
inline constexpr char kCategoryIdAttribute[] = "CategoryId";
// Children of a resource, in this order; the thumbnail may be missing.
inline constexpr char kTitleElement[] = "Title";
inline constexpr char kSourceElement[] = "Source";
inline constexpr char kThumbnailElement[] = "Thumbnail";
inline constexpr char kKeywordsElement[] = "Keywords";
// Keywords are joined by this separator.
inline constexpr char kKeywordSeparator[] = ",";
// A resource's id is its category id without the separators and its number within the category,
// four digits or more ("0001", "0002" ...).
inline constexpr char kCategoryIdSeparator[] = "_";

// Resource types (a resource's "Type", its category's type without the prefix).
inline constexpr char kApplicationType[] = "Application";
inline constexpr char kImageType[] = "Image";
inline constexpr char kFlashType[] = "Flash";
inline constexpr char kMovieType[] = "Movie";
inline constexpr char kMusicType[] = "Music";

// The resource folder as the generator scans it: the thumbnails of a folder's pictures, films and
// animations lie in its "Thumbnail" folder (films and animations as ".png", and the ones the
// generator makes too); an application is a folder under "Application" with its icon inside; the
// picture cache of Windows' file manager is no resource.
inline constexpr char kThumbnailFolder[] = "Thumbnail";
inline constexpr char kThumbnailSuffix[] = ".png";
inline constexpr char kSvgIcon[] = "icon.svg";
inline constexpr char kPngIcon[] = "icon.png";
inline constexpr char kPictureCacheFile[] = "Thumbs.db";
// The separator of the paths the generator writes into both files.
inline constexpr char kPathSeparator[] = "/";

} // namespace Vorin::Common::ResourceIndexFormat
