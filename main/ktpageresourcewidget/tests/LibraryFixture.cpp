/*
 * Builds an installed resource library on disk for tests: XML indexes for a language, plus the
 * files and pictures they name. Index entries keep relative paths with backslashes, while the
 * files go to the same paths with forward slashes below the library folder. That folder is worked
 * out again at each use, so a test has to set up its own folders before writing anything. The
 * standard library is put together from the same helpers that a test can call with its own lists.
 */
#include "ktpageresourcewidget/tests/LibraryFixture.h"

#include "core/CoreConstants.h"

#include "platform/Folders.h"

#include "ResourceIndexFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QXmlStreamWriter>
#include <QtTest>

namespace Format = Vorin::Common::ResourceIndexFormat;

namespace {

// Turns an index path into a disk path: "Image\dance.gif" becomes the library folder followed by
// "Image/dance.gif". The folder is joined without a separator, so it has to end in "/".
QString absolute(const QString& relative)
{
    return libraryFolder() + QString(relative).replace('\\', '/');
}

// Recursion puts a category's children between its start and end tags, so "2_1" ends up nested
// inside "2". An empty child list ends the recursion.
void writeCategories(QXmlStreamWriter& xml, const QList<FixtureCategory>& categories)
{
    for (const FixtureCategory& category : categories) {
        xml.writeStartElement(Format::kCategoryElement);
        xml.writeAttribute(Format::kIdAttribute, category.id);
        xml.writeAttribute(Format::kIsDeleteAttribute, Format::kIsDeleteValue);
        xml.writeAttribute(Format::kDescriptionAttribute, category.name);
        xml.writeAttribute(Format::kNameAttribute, category.name);
        xml.writeAttribute(Format::kTypeAttribute, category.type);
        writeCategories(xml, category.children);
        xml.writeEndElement();
    }
}

// Replaces the file at the path, with body writing the elements between document start and end. If
// the file can't be opened, QVERIFY records the failure and returns from here before body runs, so
// nothing that body would make exists either.
void writeXml(const QString& path, const std::function<void(QXmlStreamWriter&)>& body)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    body(xml);
    xml.writeEndDocument();
}

} // namespace

QString libraryFolder()
{
    return Platform::programFolder() + QLatin1String(Format::kResourceFolder);
}

// An empty list still writes the file, with the root element alone.
void writeCategoryIndex(const QString& language, const QList<FixtureCategory>& categories)
{
    writeXml(libraryFolder() + QLatin1String(Format::kCategoryIndexFile).arg(language), [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(Format::kCategoryRootElement);
        xml.writeAttribute(Format::kIdAttribute, Format::kRootId);
        xml.writeAttribute(Format::kNameAttribute, Format::kRootName);
        xml.writeAttribute(Format::kIsDeleteAttribute, Format::kIsDeleteValue);
        writeCategories(xml, categories);
        xml.writeEndElement();
    });
}

// Makes the named files while it writes their entries, so index and disk come from the same list.
void writeResourceIndex(const QString& language, const QList<FixtureResource>& resources)
{
    writeXml(libraryFolder() + QLatin1String(Format::kResourceIndexFile).arg(language), [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(Format::kResourcesRootElement);
        xml.writeAttribute(Format::kNameAttribute, Format::kResourcesRootName);
        for (const FixtureResource& resource : resources) {
            xml.writeStartElement(Format::kResourceElement);
            xml.writeAttribute(Format::kCategoryIdAttribute, resource.categoryId);
            xml.writeAttribute(Format::kTypeAttribute, resource.type);
            xml.writeTextElement(Format::kTitleElement, resource.title);
            xml.writeTextElement(Format::kSourceElement, resource.source);
            // An empty thumbnail leaves the element out instead of writing an empty one.
            if (!resource.thumbnail.isEmpty())
                xml.writeTextElement(Format::kThumbnailElement, resource.thumbnail);
            xml.writeTextElement(Format::kKeywordsElement, resource.title);
            xml.writeEndElement();
            // An application's source is a folder, such as Application/Quiz. A plain file of that
            // name would block the folder its icon.png needs.
            if (!resource.source.isEmpty() && resource.type != QLatin1String(Format::kApplicationType)) {
                const QString file = absolute(resource.source);
                // The suffix check ignores case, so SUN.GIF becomes a real picture, while song.mp3
                // only gets the one-byte default content.
                if (file.endsWith(".png", Qt::CaseInsensitive) || file.endsWith(".gif", Qt::CaseInsensitive))
                    writePicture(file, 120, 80, "orange");
                else
                    writeFile(file);
            }
            // Thumbnails differ from sources in colour and size, so a test can tell which of the
            // two is shown.
            if (!resource.thumbnail.isEmpty())
                writePicture(absolute(resource.thumbnail), 97, 97, "steelblue", resource.title);
        }
        xml.writeEndElement();
    });
}

// The label is centred, which leaves the corner in the plain fill colour for tests that read a
// corner pixel.
void writePicture(const QString& path, int w, int h, const char* colour, const QString& label)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(QColor(colour));
    // Named on the picture, for the person who looks at a screenshot.
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    // Only the last suffix is dropped: cat.photo.png without a label reads "cat.photo".
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, label.isEmpty() ? QFileInfo(path).completeBaseName() : label);
    // Painting has to end before the image is saved.
    painter.end();
    // Qt writes no GIF: a PNG under that name still reads as a picture.
    QVERIFY(picture.save(path, "PNG"));
}

// Overwrites an existing file; empty bytes still leave a file of zero length.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Quiz is left out, so it is listed in the standard library without a config.xml.
void writeActivityConfigs()
{
    for (const char* folder : {"Categorize", "Mapping", "Match 2"}) {
        const QString path = libraryFolder() + "Application/" + folder;
        writeFile(path + "/config.xml", "<widget width=\"1024\" height=\"700\"><content src=\"start.html\"/></widget>");
        writeFile(path + "/start.html", "");
    }
}

void chooseLanguage(const QString& language)
{
    // Other keys in the file are kept. The new value is written out at the latest when this local
    // object is destroyed.
    QSettings advance(Platform::configLocation() + QLatin1String(Core::kAdvanceFile), QSettings::IniFormat);
    advance.setValue(QLatin1String(Core::kSelectLanguageKey), language);
}

// Leaves the language choice alone; a test that needs 1033 selected calls chooseLanguage itself.
void writeStandardLibrary()
{
    writeCategoryIndex("1033", {{"1", "Application", "Type_Application", {}},
                                {"2", "Image", "Type_Image", {{"2_1", "Animals", "Type_Image", {}}}},
                                {"3", "Music", "Type_Music", {}},
                                {"4", "Movie", "Type_Movie", {}},
                                {"5", "Flash", "Type_Flash", {}},
                                {"6", "Disk files", "Type_Image", {}},
                                {"7", "Empty", "Type_Image", {}}});
    // The second field has to match a category id above. "Cat" occurs twice on purpose of lookup
    // by name: once as a picture in 2_1 and once as a sound in 3.
    writeResourceIndex("1033",
                       {{"Application", "1", "Categorize", "Application\\Categorize", "Application\\Categorize\\icon.png"},
                        {"Application", "1", "Mapping", "Application\\Mapping", "Application\\Mapping\\icon.png"},
                        {"Application", "1", "Match 2", "Application\\Match 2", "Application\\Match 2\\icon.png"},
                        {"Application", "1", "Quiz", "Application\\Quiz", "Application\\Quiz\\icon.png"},
                        {"Image", "2", "Dance", "Image\\dance.gif", "Image\\Thumbnail\\dance.gif"},
                        {"Image", "2", "Sunflower", "Image\\SUN.GIF", "Image\\Thumbnail\\SUN.GIF"},
                        {"Image", "2", "Notebook", "Image\\notebook.png", ""},
                        {"Image", "2_1", "Cat", "Image\\Animals\\cat.photo.png", "Image\\Animals\\Thumbnail\\cat.photo.png"},
                        {"Music", "3", "Song", "Music\\song.mp3", ""},
                        {"Music", "3", "Cat", "Music\\cat.wav", ""},
                        {"Movie", "4", "Film", "Movie\\film.mp4", "Movie\\Thumbnail\\film.png"},
                        {"Flash", "5", "Clock", "Flash\\clock.swf", "Flash\\Thumbnail\\clock.png"}});
    writeActivityConfigs();
}

// Converting to one format lets two icons be compared by their pixels alone. The result can be
// smaller than side if the icon has no picture that large.
QImage iconImage(const QIcon& icon, int side)
{
    return icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
}
