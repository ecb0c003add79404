// Pictures for a person to look at, taken from the screen of a real X server
// (test_voting_screens_xvfb): the roster editor with its samples and read-only, the letter-grade
// table, the question timer, the response status window with its marks and the page question
// panel in normal and vote mode.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "VotingTestSupport.h"

#include "core/Startup.h"
#include "testsupport/ScreenShots.h"
#include "voting/KtClassRoom.h"
#include "voting/KtLetterGrade.h"
#include "voting/KtOptions.h"
#include "voting/KtPageQuestionWidget.h"
#include "voting/KtQuestion.h"
#include "voting/KtResponseStatus.h"
#include "voting/KtTimer.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

// Each test sets up one or more windows with fixed data, moves them to a fixed place, shows them
// and then takes the area of the frame. The data are chosen to bring out different states in one
// picture; apart from the tick in timerAndStatus nothing is asserted here.
class TestVotingScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rosterEditor();
    void letterGrades();
    void timerAndStatus();
    void pageQuestion();
};

void TestVotingScreenshots::init()
{
    // A skip in init() keeps the test function itself from running, so on another platform no
    // pictures are taken.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_voting_screens_xvfb takes these pictures.");
    Startup::applyStyleSheet();
}

void TestVotingScreenshots::cleanup()
{
    // The style sheet belongs to the whole application and would otherwise carry over into tests
    // that run later in the same process.
    qApp->setStyleSheet(QString());
}

void TestVotingScreenshots::rosterEditor()
{
    HookedClassSetting dialog;
    dialog.initTable(true);
    dialog.move(40, 40);
    dialog.show();
    shootScreenArea(dialog.frameGeometry(), QStringLiteral("class_roster_editor.png"));

    dialog.setRows({{"001", "Ann", "Lee", "1", "1"}, {"002", "Bo", "Nilsson", "2", "2"}, {"003", "Zo\u00eb", "Park", "2", "3"}});
    dialog.press("btnGo");
    const std::unique_ptr<KtClassRoom> room(dialog.classRoom());
    // The students are deleted separately from the room. The guard is declared after the room and
    // therefore runs before it is destroyed, while its list can still be read.
    const auto students = qScopeGuard([&room] { qDeleteAll(room->LstStudents()); });
    // The room shown read-only.
    dialog.setRows({});
    dialog.initTable(false);
    dialog.show();
    shootScreenArea(dialog.frameGeometry(), QStringLiteral("class_roster_read_only.png"));
}

void TestVotingScreenshots::letterGrades()
{
    KtLetterGrade dialog;
    // The bands join without a gap in whole numbers, from 0 to 100.
    dialog.setGrades({{"A", 90, 100}, {"B", 80, 89}, {"C", 70, 79}, {"D", 60, 69}, {"F", 0, 59}});
    dialog.showGrades();
    dialog.move(40, 40);
    dialog.show();
    shootScreenArea(dialog.frameGeometry(), QStringLiteral("letter_grades.png"));
}

void TestVotingScreenshots::timerAndStatus()
{
    KtTimer timer;
    const QDateTime start = QDateTime::currentDateTime();
    QDateTime now = start;
    // The clock reads now by reference, so assigning to now moves the timer's time without any
    // waiting.
    timer.setClock([&now] { return now; });
    timer.setSeconds(30);
    timer.start();
    // 10.5 of the 30 seconds have passed, which leaves 19.5 on the dial once the tick is handled.
    now = start.addMSecs(10500);
    QVERIFY(QMetaObject::invokeMethod(&timer, "timerTick"));
    timer.pauseButton()->click();  // holds the dial still for the picture
    timer.move(40, 40);
    timer.show();
    shootScreenArea(timer.frameGeometry(), QStringLiteral("question_timer.png"));

    KtResponseStatus status;
    QList<ResponseCell> cells;
    for (int key = 1; key <= 24; ++key)
        cells.append(ResponseCell{QStringLiteral("Unit %1").arg(key), key, 0, QColor()});
    status.setCells(cells);
    status.setKeys({1, 2, 3, 5, 8, 13, 21});
    status.setShowMarks(true);
    // Keys 2 and 3 are among those set above, 3 being answered twice; 7, 11 and 19 are not, and 11
    // comes three times. Keys 1, 5, 8, 13 and 21 stay without an answer, so the picture holds all
    // these cases.
    for (const int key : {2, 3, 3, 7, 11, 11, 11, 19})
        status.markAnswered(key);
    // Placed lower down because the timer is still on the screen at 40, 40.
    status.move(40, 220);
    status.show();
    shootScreenArea(status.frameGeometry(), QStringLiteral("response_status_marks.png"));
}

void TestVotingScreenshots::pageQuestion()
{
    KtQuestion question;
    question.setText(QStringLiteral("Which planet is the largest?"));
    QList<KtOption*> options;
    const QStringList texts{"Mars", "Jupiter", "Venus", "Saturn"};
    for (int i = 0; i < texts.size(); ++i) {
        auto* option = new KtOption(&question);
        option->setId(i + 1);
        option->setText(texts.at(i));
        // Index 1, "Jupiter", is the checked option; its id is 2, since ids count from 1.
        option->setCheck(i == 1);
        option->setPoint(i + 1);
        options.append(option);
    }
    question.setLstOptions(options);
    question.setTimer(30);
    question.setPoint(10);
    KtPageQuestionWidget panel;
    panel.resize(420, 760);
    panel.move(40, 40);
    // The panel is given a pointer to the question, which is declared earlier and so outlives it.
    panel.SetQuestion(&question);
    panel.show();
    shootScreenArea(panel.frameGeometry(), QStringLiteral("page_question.png"));
    // The second entry of the mode list switches the same panel, with its question still set, to
    // vote mode.
    panel.modeList()->setCurrentIndex(1);
    shootScreenArea(panel.frameGeometry(), QStringLiteral("page_question_vote.png"));
}

KT_TEST(TestVotingScreenshots)
#include "TestVotingScreenshots.moc"
