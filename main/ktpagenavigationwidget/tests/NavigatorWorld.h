#pragma once
// The world of the page navigator's tests: the main window built and started on its default page
// by MainWindowWorld, with the navigator's tree, its Board.xml read back and its undo stack at hand.

#include "testsupport/MainWindowFixtures.h"

#include "platform/FakeScreenGrab.h"

#include <QStringList>

class KtPageNavigationWidget;
class KtThumnailTreeWidget;
class QTreeWidgetItem;
class UndoManager;

struct NavigatorWorld
{
    NavigatorWorld();
    ~NavigatorWorld();

    KtPageNavigationWidget* navigator() const;
    KtThumnailTreeWidget* tree() const;
    UndoManager* undo() const;

    // Pages appended after the last one until there are count, flat or in the current group.
    void addPagesUpTo(int count);
    // The rows: "Anonymous[a b]" for a flat tree, "g1[a b] g2[]" grouped, by slide and group ids.
    QString treeShape() const;
    // Board.xml after every queued write, in the same form, and its slide list ("a;b;").
    QString boardShape();
    QString boardSlideList();
    // The notes Board.xml holds ("id=note" in page order, pages without a note left out), and the
    // same of the lesson model.
    QString boardNotes();
    QString lessonNotes() const;
    // Saves the lesson into the package at path (the save dialog answered with it); false when the
    // save failed.
    bool saveAs(const QString& path);
    // Opens the package at path by the Open command.
    void open(const QString& path);
    // The shape without its empty groups: Board.xml drops a group that a page move leaves empty,
    // the tree keeps it.
    static QString withoutEmptyGroups(const QString& shape);
    // The slide id of the page at that 0-based position.
    QString pageId(int index) const;
    QTreeWidgetItem* groupRow(int index) const;
    // The ids as names p1, p2 ... g1, g2 ... in the order they first appear in text.
    static QString named(const QString& text);

    Platform::FakeScreenGrab grab;
    RecordingTools tools;
    MainWindowWorld world;
};
