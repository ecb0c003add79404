#include "KtTestRegistry.h"

#include "core/Startup.h"

#include "platform/Folders.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QtTest>

// The board program and its tool programs agree on the board's data folder.
class TestToolDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void theBoardFindsAToolsPicture();
};

void TestToolDataFolder::theBoardFindsAToolsPicture()
{
    const QString testName = QCoreApplication::applicationName();
    const auto restore = qScopeGuard([&] { QCoreApplication::setApplicationName(testName); });

    // A tool program: its own data folder is named by its program, the board's by the greeting
    // (the tool framework's rule is the platform's).
    QCoreApplication::setApplicationName(QStringLiteral("ToolScoreBoard"));
    const QString boardName = Platform::ToolLink::ToolLinkPayload(Platform::ToolLink::greetingPayload()).text(1);
    const QString toolsTemp = Platform::siblingDataLocation(Platform::dataLocation(), boardName) + "/Cache/Temp";
    QVERIFY(QDir().mkpath(toolsTemp));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(toolsTemp + "/picture.png"));
    const auto removeIt = qScopeGuard([&] { QDir(toolsTemp).removeRecursively(); });

    // The board program, named as its start names it, looks there for "1;picture.png".
    Startup::nameApplication();
    QVERIFY2(QFileInfo::exists(Platform::dataLocation() + "/Cache/Temp/picture.png"), qPrintable(Platform::dataLocation()));
}

KT_TEST(TestToolDataFolder)
#include "TestToolDataFolder.moc"
