#pragma once
// The question the facade has set and the receive thread answers to: one for the process. The
// facade writes it on the GUI thread while the receive thread reads it; every access holds the
// mutex (take a copy with snapshot()).

#include <QList>
#include <QMutex>
#include <QString>

struct AnswerContext
{
    QList<int> rushList;
    int rushLimit = 0;
    int answerMark = 0;     // -1, or the answer index + 1
    QString text;
    int optionFlag = 0;     // its low byte is sent
    int optionStyle = 0;
    int optionCount = 0;    // capped to 99 whenever a frame is built
    int subType = 0;
    int questionType = 0;
    int questionId = 0;     // its low 16 bits are sent
    int settingsCounter = 0;
    int questionState = -1; // 0 answering started, 3 settings sent, -1 stopped

    // A question whose first presses register (type 1, or 7 with sub-type 1).
    bool isRushQuestion() const { return questionType == 1 || (questionType == 7 && subType == 1); }

    static AnswerContext& shared();
    static QMutex& mutex();
    static AnswerContext snapshot();
};
