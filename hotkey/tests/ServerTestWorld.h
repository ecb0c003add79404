#pragma once
// What the server's own tests share: every folder in a temporary one, the fake window channel,
// program starter and Office automation in place, and the server's log in a file of the test's own, whose lines a test
// can wait for.

#include "hotkey/MyLog.h"

#include "OptionIni.h"
#include "platform/FakeOfficeAutomation.h"
#include "platform/FakeProgramStarter.h"
#include "platform/Folders.h"
#include "platform/messages/FakeCopyDataChannel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

struct ServerTestWorld
{
    ServerTestWorld()
        : m_previousLog(MyLog::instance()->logFileName())
    {
        MyLog::instance()->startThread();
        MyLog::instance()->setLogFileName(logPath());
    }
    // Waits for the lines on their way, so that none of them makes the folder anew once it is gone.
    ~ServerTestWorld()
    {
        const QString last = QStringLiteral("end of test");
        MyLog::instance()->write(last);
        waitForLog(last);
        MyLog::instance()->setLogFileName(m_previousLog);
    }
    ServerTestWorld(const ServerTestWorld&) = delete;
    ServerTestWorld& operator=(const ServerTestWorld&) = delete;

    QString logPath() const { return dir.filePath(QStringLiteral("logtxt.txt")); }

    // The lines of the log file so far, each without its time.
    QStringList logMessages() const
    {
        QFile file(logPath());
        QStringList messages;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return messages;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            messages.append(line.mid(13));   // "hh:mm:ss.zzz "
        return messages;
    }

    // Waits until the log holds a line beginning with `text`.
    bool waitForLog(const QString& text) const
    {
        return QTest::qWaitFor([&] {
            for (const QString& message : logMessages())
                if (message.startsWith(text))
                    return true;
            return false;
        }, 10000);
    }

    // Option.ini as the other programs would have written it.
    void writeOption(const QByteArray& ini) const
    {
        QDir().mkpath(Vorin::Common::OptionIni::folder());
        QFile file(Vorin::Common::OptionIni::path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ini);
    }

    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    Platform::FakeCopyDataChannel channel;
    Platform::FakeProgramStarter starter;
    // No LibreOffice of the user's is ever reached; a test puts one in the fake when it needs it.
    Platform::FakeOfficeAutomation office;
    Platform::OfficeAutomationOverride officeInPlace{&office};

private:
    QString m_previousLog;
};
