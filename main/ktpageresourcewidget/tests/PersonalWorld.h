#pragma once
// The world of the Personal and Search tabs' tests: the Local's tab world (a design screen,
// folders of the test's own, a recording mode service, tool manager and program starter) with
// ffmpeg played back (the first frame it "writes" is a plain picture of its own colour), the
// personal store's files made by the test, and the Personal tab with its dialogs answered:
// - a name dialog gets the names of `names` typed and OK pressed, one after the other, until it
//   hides (the name was taken) or the names run out (then it is closed);
// - a message box gets the next code of `answers` (OK when they run out);
// - "New Resources" gets the files of `filesToAdd`.
// Every dialog is written into `dialogs`, with the tool manager's last call and the modal-dialog
// flag at the moment it is up: "name New folder | visible 0 | modal 0",
// "message Tip: Name already exists | visible 0 | modal 1".

#include "ktpageresourcewidget/KtMySources.h"
#include "ktpageresourcewidget/KtResourceThumbnails.h"
#include "ktpageresourcewidget/KtSourcesMsgBox.h"
#include "ktpageresourcewidget/tests/LibraryFixture.h"
#include "ktpageresourcewidget/tests/LocalWorld.h"

#include "core/ProgramFlags.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include "platform/FakeProgramRunner.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QToolButton>

#include <memory>

// The colour of the first frames that the played-back ffmpeg writes.
inline const QColor kFrameColour(0, 160, 80);

class AnsweredMySources : public KtMySources
{
public:
    AnsweredMySources(IApplication* app, RecordingTools& tools) : KtMySources(app), m_tools(tools) {}

    QStringList names;
    QList<int> answers;
    QStringList filesToAdd;
    QStringList dialogs;

protected:
    void runNameBox(KtSourcesMsgBox* box) override
    {
        dialogs << "name " + box->titleLabel()->text().trimmed() + state();
        box->show();
        while (box->isVisible() && !names.isEmpty()) {
            box->nameEdit()->setText(names.takeFirst());
            box->okButton()->click();
        }
        box->hide();
    }
    int runMessageBox(const QString& text, const QString& title, int) override
    {
        dialogs << "message " + title + ": " + text + state();
        return answers.isEmpty() ? int(QMessageBox::Ok) : answers.takeFirst();
    }
    QStringList chooseFilesToAdd() override
    {
        dialogs << "files" + state();
        return filesToAdd;
    }

private:
    QString state() const
    {
        return QStringLiteral(" | %1 | modal %2").arg(m_tools.calls.value(m_tools.calls.size() - 1)).arg(modalDialogOpen);
    }
    RecordingTools& m_tools;
};

struct PersonalWorld : LocalWorld
{
    PersonalWorld()
    {
        // ffmpeg's last argument is the picture to write.
        ffmpeg.setBehaviour([](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
            QImage frame(100, 100, QImage::Format_RGB32);
            frame.fill(kFrameColour);
            frame.save(call.arguments.last(), "PNG");
            return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, QString(), 0);
        });
    }
    AnsweredMySources& buildPersonal()
    {
        personal = std::make_unique<AnsweredMySources>(&app, tools);
        return *personal;
    }
    // A file of the store, below "MyResources/"; a picture of that colour when one is given.
    static QString store(const QString& relative, const char* colour = nullptr)
    {
        const QString path = KtMySources::rootFolder() + relative;
        if (colour)
            writePicture(path, 40, 30, colour);
        else
            writeFile(path);
        return path;
    }

    Platform::FakeProgramRunner ffmpeg;
    std::unique_ptr<AnsweredMySources> personal;
};

// The top-level item, or the item below it, of that path under the store ("Camera",
// "Units/Fractions").
inline QTreeWidgetItem* folderItem(const KtMySources& tab, const QString& relative)
{
    return KtResourceHistory::findItem(tab.folderTree(), KtMySources::rootFolder() + relative, 1);
}

// The names of the tree's top-level items, in order.
inline QStringList topFolders(const QTreeWidget* tree)
{
    QStringList names;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        names << tree->topLevelItem(index)->text(0);
    return names;
}

// "Music", "Movie", "Flash" for the built-in pictures, "frame" for a video's first frame,
// "empty" for none, else the colour of its corner ("#ff0000"; the centre holds a picture's label).
inline QString pictureKind(const QPixmap& picture)
{
    if (picture.isNull())
        return "empty";
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    for (const char* type : {"Music", "Movie", "Flash"}) {
        const QImage builtIn = KtResourceThumbnails::typePicture(type, picture.width())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        if (builtIn == image)
            return type;
    }
    const QColor corner = image.pixelColor(1, 1);
    return corner == kFrameColour ? QString("frame") : corner.name();
}

// The names the list shows (its items' tooltips), sorted: a folder is listed in the disk's order.
inline QStringList listedNames(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->toolTip();
    names.sort();
    return names;
}
