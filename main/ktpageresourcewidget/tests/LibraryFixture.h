#pragma once
// Installed resource libraries for the resource tests, written into the program folder of the
// test's own folders ("Data/Resource/", the index files of a language, the files and thumbnails
// they name), in the format the index generator writes.

#include <QImage>
#include <QList>
#include <QIcon>
#include <QString>
#include <QStringList>

struct FixtureCategory
{
    QString id;
    QString name;
    QString type;  // "Type_Image" ...
    QList<FixtureCategory> children;
};

struct FixtureResource
{
    QString type;        // "Image" ...
    QString categoryId;
    QString title;
    QString source;      // relative, with "\"; the file is made unless it is empty
    QString thumbnail;   // relative; "" writes no thumbnail child; the picture is made
};

// The library folder of the program folder, with "/".
QString libraryFolder();
// Writes CategoryIndex-<language>.xml (when categories is not empty or always is set).
void writeCategoryIndex(const QString& language, const QList<FixtureCategory>& categories);
void writeResourceIndex(const QString& language, const QList<FixtureResource>& resources);
// A picture file of that colour with the label on it (the file's base name without one), folders
// made; PNG data whatever the suffix.
void writePicture(const QString& path, int w, int h, const char* colour, const QString& label = QString());
void writeFile(const QString& path, const QByteArray& bytes = "x");
// The three web activities' widget files in their library folders (700 high).
void writeActivityConfigs();
// Advance.ini of the data location with the language.
void chooseLanguage(const QString& language);
// An icon drawn side x side (a list thumbnail's side by default), for comparing icons.
QImage iconImage(const QIcon& icon, int side = 97);

// A library of every kind, in language 1033:
//  1 Application (Type_Application): Categorize, Mapping, Match 2, Quiz
//  2 Image: dance.gif "Dance", SUN.GIF "Sunflower", "Notebook" without thumbnail
//    2_1 Animals: cat.photo.png "Cat" (source written with "\")
//  3 Music: song.mp3 "Song" (built-in picture), "Cat" again (a second entry of the name)
//  4 Movie: film.mp4 "Film"
//  5 Flash: clock.swf "Clock"
//  6 Disk files
//  7 Empty (no entries)
void writeStandardLibrary();
