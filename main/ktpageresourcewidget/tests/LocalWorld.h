#pragma once
// The world of the Local's tab and panel tests: a design screen, folders of the test's own, the
// application with a recording mode service, a recording tool manager and a program starter that
// only records, and the Local's tab with its file dialog answered by the test.

#include "ktpageresourcewidget/KtLocalResources.h"
#include "ktpageresourcewidget/KtResourceHistory.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/RecordingModes.h"
#include "utils/tests/DesignScreen.h"

#include "platform/FakeProgramStarter.h"
#include "platform/Folders.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

// The Local's tab whose disk dialog answers, in turn, the lists given (none when they run out).
class AnsweredLocalResources : public KtLocalResources
{
public:
    using KtLocalResources::KtLocalResources;
    QList<QStringList> answers;
    int dialogRuns = 0;

protected:
    QStringList chooseFilesFromDisk() override
    {
        ++dialogRuns;
        return answers.isEmpty() ? QStringList() : answers.takeFirst();
    }
};

struct LocalWorld
{
    explicit LocalWorld(const QRect& screen = QRect(0, 0, 1920, 1080)) : design(screen), folders(dir.path())
    {
        app.modeService = &modes;
    }
    AnsweredLocalResources& build()
    {
        tab = std::make_unique<AnsweredLocalResources>(&app);
        return *tab;
    }

    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    RecordingTools tools;
    RecordingModes modes;
    Platform::FakeProgramStarter starter;
    FakeApplication app;
    std::unique_ptr<AnsweredLocalResources> tab;
};

// The texts of the list's items, in order.
inline QStringList shownNames(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// The tree item of the category id.
inline QTreeWidgetItem* category(const QTreeWidget* tree, const QString& id)
{
    return KtResourceHistory::findItem(tree, id, 1);
}

// The list item of that text.
inline QListWidgetItem* shownItem(const QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The keys of the history's positions, from the first.
inline QStringList historyKeys(const KtResourceHistory& history)
{
    QStringList keys;
    for (int position = 1; position <= history.count(); ++position)
        keys << history.at(position).key;
    return keys;
}
