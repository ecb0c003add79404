#pragma once
// A lesson that holds every kind of element the engine stores, every kind of background, two page
// groups and page notes, built in a running main window as a teacher would; and the snapshot that
// two runs of the same lesson are compared by.

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

struct MainWindowWorld;
class Board;
class InkElement;
class Slide;

// A stroke of three segments, 5 wide, from (x, 20) rightwards.
InkElement* fixtureStroke(double x, const QColor& colour);

// Builds the lesson in the started world: its media lie in the working folder's "Resources". The
// pages, in order: every element kind on a picture-and-grid background, a colour, a grid, a
// colour under a grid, a picture; the last one in the second group. Empty on success, else what
// failed.
QString buildFullLesson(MainWindowWorld& world);

// Copies the world's working folder to into as a crash leaves it: its relation files name the
// files of its own "Resources". Empty on success, else what failed.
QString leaveAsAfterACrash(MainWindowWorld& world, const QString& into);

struct LessonSnapshot
{
    QStringList pageIds;                  // in the page panel's order
    QStringList groups;                   // "id|name|page ids" per group, in order
    QMap<QString, QString> notes;         // by page id
    QMap<QString, QStringList> elements;  // by page id: each record as stored, stacking order
    QMap<QString, QString> backgrounds;   // by page id: kind, colour, picture id and size, grid
    QStringList missingFiles;             // media an element or background names that is not there

    // The first difference, "" when equal.
    QString differenceTo(const LessonSnapshot& other) const;
};

LessonSnapshot takeSnapshot(MainWindowWorld& world);

// The records of a page's elements as stored, members after their group, in stacking order.
QStringList elementRecords(Board* board, Slide* slide, QStringList* missingFiles = nullptr);
