#pragma once
// A LibreOffice of the test's own, for the tests that drive the real office: a profile of its own
// without tips, start dialogs or second screens, given the suite's listening setting on a pipe of
// the test's own (so that it never meets the user's office); started on documents, in a process
// group of its own that ends with the object (its start script leaves the office running behind
// it). One per test program where it can: the office's first start takes some seconds.

#include "platform/LibreOfficeLink.h"
#include "platform/LibreOfficeModel.h"
#include "platform/OfficeAutomation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <signal.h>
#include <unistd.h>

namespace KtTests {

class RunningLibreOffice
{
public:
    // The program, "" when LibreOffice is not installed.
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

    explicit RunningLibreOffice(const QString& pipeName)
    {
        Platform::LibreOffice::setPipeName(pipeName);
        m_profile = m_dir.filePath(QStringLiteral("profile"));
        QDir().mkpath(m_profile + QStringLiteral("/user"));
        QFile file(m_profile + QStringLiteral("/user/registrymodifications.xcu"));
        if (file.open(QIODevice::WriteOnly))
            file.write(quietProfile());
        file.close();
        m_settingWritten = bool(Platform::LibreOffice::ensureListeningSetting(m_profile + QStringLiteral("/user")));
    }
    ~RunningLibreOffice()
    {
        if (m_office.processId() > 0)
            ::kill(-pid_t(m_office.processId()), SIGKILL);
        m_office.waitForFinished();
        Platform::LibreOffice::setPipeName(QString());
    }
    RunningLibreOffice(const RunningLibreOffice&) = delete;
    RunningLibreOffice& operator=(const RunningLibreOffice&) = delete;

    bool settingWritten() const { return m_settingWritten; }
    QString folder() const { return m_dir.path(); }

    // Starts the office with these arguments after its own (documents, "--impress" ...).
    bool start(const QStringList& arguments)
    {
        m_office.setProcessChannelMode(QProcess::ForwardedChannels);
        m_office.start(program(), QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_profile).toString(),
                                              QStringLiteral("--nologo"), QStringLiteral("--norestore"),
                                              QStringLiteral("--nofirststartwizard")}
                                      + arguments);
        return m_office.waitForStarted();
    }

    // The office's root as the suite reaches it; null while it does not answer.
    static std::unique_ptr<Platform::IOfficeObject> root()
    {
        return Platform::officeAutomation().activeObject(QLatin1String(Platform::LibreOffice::kServiceManager));
    }

private:
    // The office's own process group, so that the whole of it ends with the test.
    class GroupProcess : public QProcess
    {
    protected:
        void setupChildProcess() override { ::setpgid(0, 0); }
    };

    static QByteArray quietProfile()
    {
        const auto item = [](const char* path, const char* prop, const char* value) {
            return QByteArray("<item oor:path=\"") + path + "\"><prop oor:name=\"" + prop + "\" oor:op=\"fuse\"><value>"
                   + value + "</value></prop></item>\n";
        };
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
               "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
               + item("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false")
               + item("/org.openoffice.Office.Common/Misc", "FirstRun", "false")
               + item("/org.openoffice.Setup/Office", "ooSetupInstCompleted", "true")
               + item("/org.openoffice.Office.Impress/Misc", "StartWithTemplate", "false")
               + item("/org.openoffice.Office.Impress/Misc/Start", "EnablePresenterScreen", "false")
               + item("/org.openoffice.Office.Recovery/AutoSave", "Enabled", "false") + "</oor:items>\n";
    }

    QTemporaryDir m_dir;
    QString m_profile;
    bool m_settingWritten = false;
    GroupProcess m_office;
};

} // namespace KtTests
