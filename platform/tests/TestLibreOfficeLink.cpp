// The link to the running LibreOffice without one: the listening setting written into a profile
// (fresh, beside the user's own settings, once only, a school's own connection kept, a damaged
// file left alone), and the root object asked for while no office listens: none, without trying
// to connect, and said once.

#include "platform/LibreOfficeLink.h"
#include "platform/OfficeAutomation.h"
#include "KtTestRegistry.h"

#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Platform;

namespace {

constexpr char kHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\">\n";
constexpr char kUserItem[] = "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
                             "oor:op=\"fuse\"><value>false</value></prop></item>\n";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList s_lines;
void keepOfficeLines(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QByteArray(context.category) == "kt.platform.office")
        s_lines << message;
}

} // namespace

class TestLibreOfficeLink : public QObject
{
    Q_OBJECT

private slots:
    void settingWritten_data();
    void settingWritten();
    void noOfficeAnswersNoneAtOnce();
};

void TestLibreOfficeLink::settingWritten_data()
{
    QTest::addColumn<QByteArray>("before");   // "" for no file
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("failed");
    const QByteArray setting = "<item oor:path=\"/org.openoffice.Setup/Office\"><prop oor:name=\"ooSetupConnectionURL\" "
                               "oor:op=\"fuse\"><value>";
    QTest::newRow("a fresh profile") << QByteArray() << true << false;
    QTest::newRow("beside the user's settings") << QByteArray(kHeader) + kUserItem + "</oor:items>\n" << true << false;
    QTest::newRow("already there")
        << QByteArray(kHeader) + setting + LibreOffice::acceptString().toUtf8() + "</value></prop></item>\n</oor:items>\n"
        << false << false;
    QTest::newRow("a connection of the school's own is kept")
        << QByteArray(kHeader) + setting + "socket,host=localhost,port=2002;urp;</value></prop></item>\n</oor:items>\n"
        << false << true;
    QTest::newRow("a damaged file is left alone") << QByteArray(kHeader) + kUserItem << false << true;
}

void TestLibreOfficeLink::settingWritten()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, written);
    QFETCH(bool, failed);
    QTemporaryDir home;
    const QString profile = home.filePath(QStringLiteral("libreoffice/4/user"));
    const QString file = profile + QStringLiteral("/registrymodifications.xcu");
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(profile));
        writeFile(file, before);
    }
    const Result<LibreOffice::SettingWritten> result = LibreOffice::ensureListeningSetting(profile);
    QCOMPARE(!result, failed);
    if (failed) {
        QVERIFY(!result.error().isEmpty());
        QCOMPARE(readFile(file), before);
        return;
    }
    QCOMPARE(result.value() == LibreOffice::SettingWritten::Written, written);
    const QByteArray after = readFile(file);
    // The office reads the file as XML: one setting, the user's own items kept.
    QXmlStreamReader xml(after);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(after.count(LibreOffice::acceptString().toUtf8()), 1);
    if (before.contains(kUserItem))
        QVERIFY(after.contains(kUserItem));
    // A second start changes nothing.
    const Result<LibreOffice::SettingWritten> again = LibreOffice::ensureListeningSetting(profile);
    QVERIFY(again && again.value() == LibreOffice::SettingWritten::AlreadyThere);
    QCOMPARE(readFile(file), after);
}

void TestLibreOfficeLink::noOfficeAnswersNoneAtOnce()
{
    LibreOffice::setPipeName(QStringLiteral("kt-no-office-%1").arg(QCoreApplication::applicationPid()));
    const auto restore = qScopeGuard([] {
        LibreOffice::setPipeName(QString());
        qInstallMessageHandler(nullptr);
    });
    QLoggingCategory::setFilterRules(QStringLiteral("kt.platform.office.info=true"));
    s_lines.clear();
    qInstallMessageHandler(keepOfficeLines);
    QVERIFY(!LibreOffice::listening());
    // Told by the look at the pipe alone, before any module is loaded or connection tried.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!officeAutomation().activeObject(QLatin1String(LibreOffice::kServiceManager)));
    QCOMPARE(s_lines.filter(QStringLiteral("No LibreOffice of this user listens")).size(), 1);
}

KT_TEST(TestLibreOfficeLink)
#include "TestLibreOfficeLink.moc"
