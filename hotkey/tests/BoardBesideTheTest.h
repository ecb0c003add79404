#pragma once
// The real board program started beside a test that is its device server (the settings window in
// the test's process): started, its receiver window open, its main window shown with its one
// page, no server of its own, and its end of the link wired. The board wires it when its window is
// first activated, and then asks about the touch frames; a notice to the board before that finds
// nobody to read it. The board is killed with the object.

#include "KtTestLog.h"
#include "KtTestPaths.h"
#include "ProgramsOfThisTest.h"
#include "RunningBoardProgram.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QProcess>
#include <QtTest>

// Whether a board program's receiver window is open in this test's runtime folder.
inline bool boardReceiverListens()
{
    return Platform::copyDataChannel().findWindow(Platform::BoardLink::kIwbReceiverTitle).isOk();
}

class BoardBesideTheTest
{
public:
    BoardBesideTheTest() { m_board.setProcessChannelMode(QProcess::ForwardedChannels); }
    ~BoardBesideTheTest()
    {
        m_board.kill();
        m_board.waitForFinished();
    }
    BoardBesideTheTest(const BoardBesideTheTest&) = delete;
    BoardBesideTheTest& operator=(const BoardBesideTheTest&) = delete;

    // `serverLines` are the test's "kt.server" lines, begun before the board starts. The test has
    // failed when this returns with the board not ready (QTest::currentTestFailed()).
    void start(const KtTests::CategoryLines& serverLines)
    {
        m_board.start(KtTests::programDir() + QStringLiteral("/Sprel Pro V2.0"), QStringList{});
        QVERIFY(m_board.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(boardReceiverListens(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(shownBoardWindow() != 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(workingPageCount(), 1, 30000);
        // The server started by the board is this test: no second one.
        QVERIFY(KtTests::programsOfThisTest(QStringLiteral("Sprel Pro Server")).isEmpty());
        const auto wired = [&serverLines] {
            return serverLines.lines().contains(QStringLiteral("IWB4Pt_IsConnected cmd received"));
        };
        bool heard = wired();
        for (int attempt = 0; attempt < 6 && !heard; ++attempt) {
            giveInputFocus(shownBoardWindow());
            heard = QTest::qWaitFor(wired, 10000);
        }
        QVERIFY2(heard, "The board never asked this server whether the touch frame is connected.");
    }

private:
    QProcess m_board;
};
