#pragma once
// Builds the current page of the board from the element records the IWB reader made for one
// page: a background record becomes the page's background colour or picture (written to the
// slide file, no undo step), every other record an element added to the page in the file's
// stacking order. A video's first-frame picture is copied into the document's resources. GUI
// thread only; used for one import.

#include <QString>

class Board;
class Slide;
class SlideService;

class KtIwbPageBuilder
{
public:
    // NotShown: a media record whose file the engine cannot show (not a picture, above its size
    // limit); Skipped: a record that says nothing to build.
    enum class Outcome { Skipped, NotShown, Element, Background };

    // resourcesFolder: the working folder's "Resources", where video thumbnails are copied.
    KtIwbPageBuilder(Board* board, SlideService* slides, const QString& resourcesFolder);

    Outcome addRecord(Slide* slide, const QString& record);

private:
    Outcome setBackground(const class QJsonObject& record, int type);
    QString copiedThumbnail(const QString& thumbnail) const;

    Board* m_board;
    SlideService* m_slides;
    QString m_resources;
};
