#pragma once
// The world of the import tests: the main window at 1920 x 1080 with the free disk space answered
// by the test, and the pages and page pictures an import made.

#include "testsupport/MainWindowFixtures.h"

#include <QList>
#include <QRect>
#include <QString>

class KtPageNavigationWidget;
class PictureElemnt;
class Slide;

// The main window with the free space answered by the test.
class ImportWindow : public FixtureMainWindow
{
public:
    using FixtureMainWindow::FixtureMainWindow;
    quint64 freeSpace = quint64(1) << 40;

protected:
    quint64 getSysDiskFreeSpace() const override { return freeSpace; }
};

// The main window's world at 1920 x 1080 with pages pages, the import window in it.
struct ImportWorld
{
    explicit ImportWorld(int pages = 1);
    ~ImportWorld();

    ImportWindow* window() const { return static_cast<ImportWindow*>(world.window.get()); }
    KtPageNavigationWidget* navigator() const;
    Slide* page(int index) const;
    // The pictures on the page at index.
    QList<PictureElemnt*> pictures(int index) const;
    // Runs the PDF import of pdf to its end.
    bool importPdf(const QString& pdf);

    RecordingTools tools;
    MainWindowWorld world;
};
