/*
 * Tests class registration, the failures of createInstance and the apartment count. The tests that
 * register classes first point the platform's folders at a temporary directory, so they start with
 * an empty registry. sample() supplies the registrations, which differ in class id and module. No
 * test here creates an object successfully: creation is followed up to the point where a module
 * turns out to have no class object entry.
 */
#include "platform/Folders.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComRuntime.h"
#include "platform/com/IUnknown.h"

#include "KtTestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Platform::Com;

class TestComRuntime : public QObject
{
    Q_OBJECT

private slots:
    void registrationRoundTrip();
    void registrationNeedsAnAbsoluteModule();
    void fileUnderAnotherClassIsIgnored();
    void creationFailures();
    void apartmentCounts();
};

namespace {

ClassRegistration sample(const QString& module)
{
    // The class id is new on each call but the program id is the same, so two samples in one
    // registry share "Test.Sample"; tests that register two look them up by class id.
    return {QUuid::createUuid(), QStringLiteral("Test.Sample"), module, QLatin1String(kThreadingModelApartment)};
}

} // namespace

void TestComRuntime::registrationRoundTrip()
{
    QTemporaryDir root;
    // Declared after the directory and so destroyed before it: the override ends while the folder
    // still exists.
    Platform::FoldersOverride folders(root.path());
    // Commas and spaces in a path must come back as written.
    const ClassRegistration written = sample(QStringLiteral("/opt/Sprel Pro, 2/libSample.so"));
    QVERIFY(registerClass(written));
    const std::optional<ClassRegistration> read = registeredClass(written.classId);
    QVERIFY(read);
    QCOMPARE(read->modulePath, written.modulePath);
    QCOMPARE(read->progId, written.progId);
    QCOMPARE(read->threadingModel, written.threadingModel);
    QCOMPARE(classIdFromProgId(written.progId), written.classId);

    QVERIFY(unregisterClass(written.classId));
    QVERIFY(!registeredClass(written.classId));
    // Unregistering must also end the lookup by program id, which answers a null id for a name it
    // does not find.
    QVERIFY(classIdFromProgId(written.progId).isNull());
    QVERIFY(unregisterClass(written.classId));   // not registered: nothing to do
}

void TestComRuntime::registrationNeedsAnAbsoluteModule()
{
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    const ClassRegistration relative = sample(QStringLiteral("libSample.so"));
    const Status status = registerClass(relative);
    QVERIFY(!status);
    QVERIFY(status.error().contains("absolute path"));
    // A refused registration must leave nothing behind.
    QVERIFY(!registeredClass(relative.classId));
}

void TestComRuntime::fileUnderAnotherClassIsIgnored()
{
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    const ClassRegistration written = sample(QStringLiteral("/opt/libSample.so"));
    QVERIFY(registerClass(written));
    const QUuid other = QUuid::createUuid();
    // The copy has the other class's file name but still holds the first class's content, so the
    // lookup below finds a file and must reject it for what it says.
    QVERIFY(QFile::copy(classRegistryFolder() + '/' + written.classId.toString() + ".ini",
                        classRegistryFolder() + '/' + other.toString() + ".ini"));
    QVERIFY(!registeredClass(other));
}

void TestComRuntime::creationFailures()
{
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    // Starts non-null to show that createInstance clears the pointer itself, even when it fails on
    // the class lookup.
    void* object = reinterpret_cast<void*>(1);
    QCOMPARE(createInstance(QUuid::createUuid(), IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
    QCOMPARE(object, nullptr);
    QCOMPARE(createInstance(QUuid::createUuid(), IID_IUnknown, nullptr), E_POINTER);

    const ClassRegistration gone = sample(root.filePath("libGone.so"));
    QVERIFY(registerClass(gone));
    // Must come before the call that logs; the test also fails if the expected warning never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("which does not exist"));
    QCOMPARE(createInstance(gone.classId, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);

    // The platform library itself is a module that serves no classes.
    const QString platformLibrary = modulePath(reinterpret_cast<const void*>(&Platform::Com::apartmentDepth));
    // This file exists and loads, so createInstance gets past both checks and stops at the missing
    // export.
    QVERIFY(platformLibrary.endsWith("libKtPlatform.so"));
    const ClassRegistration notAServer = sample(platformLibrary);
    QVERIFY(registerClass(notAServer));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exports no DllGetClassObject"));
    QCOMPARE(createInstance(notAServer.classId, IID_IUnknown, &object), CO_E_ERRORINDLL);
    QCOMPARE(object, nullptr);
}

void TestComRuntime::apartmentCounts()
{
    // The thread may already be in an apartment, so the counts are relative. From 0 the calls give
    // S_OK, S_FALSE and depth 2; from 1 they give S_FALSE twice and depth 3.
    const int outside = Platform::Com::apartmentDepth();
    QCOMPARE(initializeApartment(), outside == 0 ? S_OK : S_FALSE);
    QCOMPARE(initializeApartment(), S_FALSE);
    QCOMPARE(Platform::Com::apartmentDepth(), outside + 2);
    uninitializeApartment();
    uninitializeApartment();
    QCOMPARE(Platform::Com::apartmentDepth(), outside);
    // Only at depth 0 is an extra call without effect; at a higher depth it would take away a
    // count made outside this test.
    if (outside == 0) {
        uninitializeApartment();   // nothing to undo
        QCOMPARE(Platform::Com::apartmentDepth(), 0);
    }
}

KT_TEST(TestComRuntime)
#include "TestComRuntime.moc"
