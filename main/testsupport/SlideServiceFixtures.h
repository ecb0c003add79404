#pragma once
// The world the slide service's tests run in: the fake application, a main window with its board,
// a file service whose requests are written to a log instead of reaching its writers, and the
// slide service with one page of its own making ("P"), which is current.

#include "testsupport/CoreFixtures.h"
#include "mainwindow/MainWindow.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"

#include <QColor>
#include <QHash>
#include <QSize>
#include <QStringList>

#include <memory>

class Board;
class IElement;
class Slide;

// A picture file of one colour, for backgrounds and picture elements; its path.
QString writePicture(const QString& path, const QSize& size, const QColor& color);

// A record as the slide file gives it back: every value as text, "roate" left out.
QString asStored(const QString& record);

// A page's slide file as the reader gives it back.
struct SlideFile
{
    QString fillType;
    QString fillValue;
    QStringList records;  // each record with "roate" left out, every value as text
    QStringList tags;
};

struct SlideWorld
{
    // initialised: a real file service with its working folder (under the test's data folder).
    explicit SlideWorld(bool initialised = false);
    ~SlideWorld();

    Board* board() const;
    // Gives an id a short name in the log; element ids get the names the tests use.
    void name(const QString& id, const QString& alias);
    void name(IElement* element, const QString& alias);
    // The log line's ids and records written with their names; other ids as u1, u2 ... in order.
    QString tidy(QString text);
    // Takes the log so far, tidied.
    QStringList takeLog();
    // The page's slide file after the file service has written what it holds; empty without one.
    SlideFile readSlideFile(const QString& slideId);
    // Pastes the page at index and waits until it is rebuilt and written; its id, or "" when it
    // was not rebuilt within 10 s.
    QString pasteSlide(const QString& sourceId, int index = 1);

    FakeApplication app;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<FileService> files;
    std::unique_ptr<ModeService> modes;
    std::unique_ptr<SlideService> slides;
    Slide* page = nullptr;
    // The file requests in the order they were made, as sent.
    QStringList log;

private:
    void recordRequests();
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_unnamed;
};
