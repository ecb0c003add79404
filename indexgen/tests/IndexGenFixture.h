#pragma once
// The world of the generator's tests: a working folder of the test's own (the process's current
// folder while the world lives), resource trees written file by file, a window whose folder and
// workbook dialogs and message boxes the test answers, and the written index files read back as
// documents.

#include "MainWindow.h"
#include "ResourceScan.h"

#include "IndexGenConstants.h"

#include "platform/FakeFileManagerReveal.h"
#include "platform/FakeProgramRunner.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The window with its dialogs answered from the lists given (cancelled when they run out) and its
// message boxes noted ("<title>|<text>") instead of shown.
class AnsweredWindow : public IndexGen::MainWindow
{
public:
    using IndexGen::MainWindow::MainWindow;
    QStringList folders;
    QStringList workbooks;
    QStringList messages;

protected:
    QString chooseFolder() override { return folders.isEmpty() ? QString() : folders.takeFirst(); }
    QString chooseWorkbook() override { return workbooks.isEmpty() ? QString() : workbooks.takeFirst(); }
    void showMessage(QMessageBox::Icon, const QString& title, const QString& text) override
    {
        messages.append(title + QLatin1Char('|') + text);
    }
};

// Makes the file (and its folders) with a little content.
inline void makeFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(content);
}

// A real picture of that size in the format its suffix names (a one-pixel GIF for ".gif", which
// the toolkit does not write).
inline void makePicture(const QString& path, const QSize& size = QSize(64, 48))
{
    QDir().mkpath(QFileInfo(path).path());
    if (path.endsWith(QLatin1String(".gif"))) {
        makeFile(path, QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b"));
        return;
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    QVERIFY2(picture.save(path), qPrintable(path));
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document at path; a null one when it is missing or no XML.
inline QDomDocument readDocument(const QString& path)
{
    QDomDocument document;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QDomDocument();
    return document;
}

// One resource of the resource index as the tests compare it: its attributes, the tags of its
// children in order and their texts.
struct WrittenResource
{
    QString categoryId;
    QString type;
    QString id;
    QStringList tags;
    QStringList texts;
    QString text(const QString& tag) const { return tags.contains(tag) ? texts.at(tags.indexOf(tag)) : QString(); }
};

inline QList<WrittenResource> writtenResources(const QDomDocument& document)
{
    QList<WrittenResource> found;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        WrittenResource resource{e.attribute("CategoryId"), e.attribute("Type"), e.attribute("Id"), {}, {}};
        for (QDomElement child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            resource.tags << child.tagName();
            resource.texts << child.text();
        }
        found.append(resource);
    }
    return found;
}

// The categories in document order as "<id>|<name>|<type>" with their depth's indent ("  " each).
inline QStringList writtenCategories(const QDomElement& parent, const QString& indent = QString())
{
    QStringList found;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        found << indent + e.attribute("Id") + '|' + e.attribute("Name") + '|' + e.attribute("Type");
        found += writtenCategories(e, indent + "  ");
    }
    return found;
}

struct IndexGenWorld
{
    IndexGenWorld() : previous(QDir::currentPath())
    {
        QDir().mkpath(work());
        QDir::setCurrent(work());
        IndexGen::setResourceFolder(QString());
        IndexGen::MainWindow::translationTable.clear();
        IndexGen::MainWindow::translationEnabled = false;
        // ffmpeg, played: the first frame of any film is a picture of 320 x 180.
        converter.setBehaviour([this](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
            if (!filmsPlayable)
                return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished,
                                                          QStringLiteral("Invalid data found when processing input"), 1);
            QImage frame(320, 180, QImage::Format_RGB32);
            frame.fill(QColor(200, 60, 40));
            frame.save(call.arguments.last(), "PNG");
            return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, QString(), 0);
        });
    }
    ~IndexGenWorld()
    {
        QDir::setCurrent(previous);
        IndexGen::setResourceFolder(QString());
    }
    // The working folder, and a folder for resource trees beside it.
    QString work() const { return dir.filePath("work"); }
    QString library() const { return dir.filePath("library"); }
    QString path(const QString& relative) const { return dir.filePath(relative); }

    // Scans folder and writes the pair into the working folder; false (and a test failure) when
    // that failed.
    bool generate(const QString& folder)
    {
        IndexGen::setResourceFolder(folder);
        const auto failed = IndexGen::writeIndexFiles(IndexGen::categoryIndexPath(), IndexGen::resourceIndexPath());
        if (failed)
            qWarning() << "writing failed:" << failed->reason;
        return !failed;
    }
    QDomDocument categories() const { return readDocument(IndexGen::categoryIndexPath()); }
    QDomDocument resources() const { return readDocument(IndexGen::resourceIndexPath()); }

    // The window's message after a generation of `resources` resources without a report.
    QString doneMessage(int resources) const
    {
        return QString::fromUtf8(IndexGen::kDoneTitle) + QLatin1Char('|')
               + QString::fromUtf8(IndexGen::kDoneText).arg(QDir::toNativeSeparators(QDir::currentPath())).arg(resources);
    }

    QTemporaryDir dir;
    QString previous;
    Platform::FakeFileManagerReveal reveal;
    Platform::FakeProgramRunner converter;
    bool filmsPlayable = true;
};
