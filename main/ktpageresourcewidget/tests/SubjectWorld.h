#pragma once
// The world of the Subject tab's tests: a design screen, folders of the test's own, the test's
// resource server named in Lang/Config.ini, the application with a recording mode service, a
// program starter that only records, and every message box answered with OK (its texts kept).

#include "ktjsonanalysis/tests/LibraryServer.h"
#include "ktpageresourcewidget/KtSubjectResources.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/RecordingModes.h"
#include "utils/tests/DesignScreen.h"

#include "platform/FakeProgramStarter.h"
#include "platform/Folders.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

// Enough OK answers for every box a test may see.
inline QList<int> everyBoxOk()
{
    QList<int> answers;
    for (int n = 0; n < 16; ++n)
        answers << QMessageBox::Ok;
    return answers;
}

struct SubjectWorld
{
    SubjectWorld() : design(QRect(0, 0, 1920, 1080)), folders(dir.path()), boxes(everyBoxOk())
    {
        app.modeService = &modes;
        server.install();
    }
    KtSubjectResources& build()
    {
        tab = std::make_unique<KtSubjectResources>(&app);
        return *tab;
    }
    // A file-list answer of these rows for the chapter (edition 14).
    void answerFiles(const QByteArray& chapter, const QByteArray& json)
    {
        server.answerJson(LibraryServer::fileListTarget(14, chapter), json);
    }

    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    LibraryServer server;
    RecordingModes modes;
    Platform::FakeProgramStarter starter;
    FakeApplication app;
    MessageBoxAnswers boxes;
    std::unique_ptr<KtSubjectResources> tab;
};
