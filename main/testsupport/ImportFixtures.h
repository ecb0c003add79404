#pragma once
// The world of the import tests: the main window at 1920 x 1080 with the free disk space answered
// by the test, and the pages and page pictures an import made.

#include "testsupport/MainWindowFixtures.h"

#include <QDir>
#include <QList>
#include <QPointF>
#include <QTemporaryDir>
#include <QRect>
#include <QSizeF>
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
    // Runs the presentation import shape by shape of file through the main window's command up
    // to its end, its messages answered with OK; the codes it ended with (none when it did not
    // end within waitMs).
    QList<int> importPresentationObjects(const QString& file, int waitMs);
    // Where a presentation import places a point of a slide of that size (points): fitted into
    // the board's area, through the board view's whole pixels.
    QPointF slideToScene(const QPointF& point, const QSizeF& slide);
    // A presentation import has ended: it told its codes, the busy display is down and its thread,
    // which clears the import's working files last, has finished.
    bool presentationImportEnded(const QList<int>& codes) const;

    RecordingTools tools;
    MainWindowWorld world;
};

// LibreOffice and Poppler, which the presentation imports convert and render with, are installed.
bool hasPresentationConverter();

// The system's temporary folder, from use() to the end of the object's life, a folder of its
// own: whatever the import leaves there is the import's.
class OwnTempFolder
{
public:
    OwnTempFolder()
        : m_saved(qgetenv("TMPDIR"))
    {
    }
    void use() { qputenv("TMPDIR", m_dir.path().toLocal8Bit()); }
    ~OwnTempFolder()
    {
        if (m_saved.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_saved);
    }
    QStringList left() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

