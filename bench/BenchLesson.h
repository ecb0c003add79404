#pragma once
// The large lesson of the document benchmarks: 99 pages of 200 ink strokes each and 20
// photograph-like pictures, written through the file service into its working folder as the
// board writes it (the strokes of three pages one request a stroke, the others in one batch a page).

#include <QString>
#include <QtGlobal>

class FileService;
class QRandomGenerator;

namespace Bench {

inline constexpr int kLessonPages = 99;

// The id of the lesson's page p (0-based).
QString lessonPageId(int p);

struct LessonWrite
{
    int pages = 0;
    int inkRecords = 0;
    int pictures = 0;
    qint64 pictureBytes = 0;
    qint64 queuedNs = 0;        // GUI thread's time to queue the batches
    double batchSeconds = 0;    // until the batches are in the files
    int batchRecords = 0;
    double singleSeconds = 0;   // the single requests, until they are in the files
    int singleRecords = 0;
};

LessonWrite writeLesson(FileService& service, QRandomGenerator& random);

// The lesson written as above with a fixed seed and packed as "<folder>/Lesson.KTF", as the board
// saves it (its package holds no page pictures); "" when it could not be made.
QString packLesson(const QString& folder);

} // namespace Bench
