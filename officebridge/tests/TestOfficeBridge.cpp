/*
 * Checks the loader and the bridge's two functions through real library files. BridgeFolder sets
 * up a temporary program folder with the full library, a partial one or none, and the loader then
 * searches there. The functions it resolves are called against fakes of the office layer and the
 * touch keyboard.
 */
#include "OfficeBridgeLoader.h"

#include "platform/FakeOfficeObject.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/Folders.h"

#include "KtTestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A program folder holding `library` under the bridge's own file name.
class BridgeFolder
{
public:
    explicit BridgeFolder(const QString& library)
        : m_folders(m_root.path())
    {
        // The copy always gets the file name of KT_BRIDGE, whichever library is given, because the
        // loader searches for that name. An empty argument leaves the folder without a library.
        if (!library.isEmpty())
            QFile::copy(library, Platform::programFolder() + '/' + QFileInfo(KT_BRIDGE).fileName());
    }

private:
    // Declared before the override, which takes its path: the folder exists first and is removed
    // only after the override has ended.
    QTemporaryDir m_root;
    Platform::FoldersOverride m_folders;
};

} // namespace

class TestOfficeBridge : public QObject
{
    Q_OBJECT

private slots:
    void exportsResolveByName();
    void shapeNodePointsLeaveOutputs();
    void shapeNodePointsReadTheLayersNode();
    void screenKeyboardAsksTouchKeyboard();
    void missingLibraryIsReported();
    void missingExportIsReported();
};

void TestOfficeBridge::exportsResolveByName()
{
    // The library as it is built into the program folder.
    Platform::setProgramFolder(KtTests::programDir());
    // QVERIFY returns from the function when it fails, so a guard resets the program folder on
    // that way out too.
    auto restore = qScopeGuard([&] { Platform::setProgramFolder(QString()); });
    QVERIFY2(OfficeBridgeLoader::getShapeNodePoints().isOk(), qPrintable(OfficeBridgeLoader::getShapeNodePoints().error()));
    QVERIFY(OfficeBridgeLoader::isScreenKeyboardActive().isOk());
}

void TestOfficeBridge::shapeNodePointsLeaveOutputs()
{
    BridgeFolder folder(KT_BRIDGE);
    const auto getShapeNodePoints = OfficeBridgeLoader::getShapeNodePoints();
    QVERIFY2(getShapeNodePoints.isOk(), qPrintable(getShapeNodePoints.error()));
    float x = 120.5f;
    float y = 64.0f;
    // A null node cannot be read. The start values are not zero, so a function that cleared its
    // outputs would be noticed.
    getShapeNodePoints.value()(nullptr, &x, &y);
    QCOMPARE(x, 120.5f);
    QCOMPARE(y, 64.0f);
}

void TestOfficeBridge::shapeNodePointsReadTheLayersNode()
{
    BridgeFolder folder(KT_BRIDGE);
    const auto getShapeNodePoints = OfficeBridgeLoader::getShapeNodePoints();
    QVERIFY2(getShapeNodePoints.isOk(), qPrintable(getShapeNodePoints.error()));
    const Platform::FakeOfficeObject::Node node = Platform::FakeOfficeObject::make();
    // Points is a list of points, each a list of x and y. Both 72.5 and 36.25 are exact as floats,
    // so no rounding disturbs the comparison.
    node->set("Points", QVariantList{QVariant(QVariantList{72.5, 36.25})});
    const std::unique_ptr<Platform::IOfficeObject> object = node->object();
    float x = 0;
    float y = 0;
    // The object travels as an opaque IDispatch pointer and stays owned by the unique_ptr here,
    // which must outlive the call.
    getShapeNodePoints.value()(reinterpret_cast<IDispatch*>(object.get()), &x, &y);
    QCOMPARE(x, 72.5f);
    QCOMPARE(y, 36.25f);
    // A node without points leaves the values.
    const std::unique_ptr<Platform::IOfficeObject> empty = Platform::FakeOfficeObject::make()->object();
    // x and y still hold 72.5 and 36.25 from the first node, so an unchanged x shows that nothing
    // was written.
    getShapeNodePoints.value()(reinterpret_cast<IDispatch*>(empty.get()), &x, &y);
    QCOMPARE(x, 72.5f);
}

void TestOfficeBridge::screenKeyboardAsksTouchKeyboard()
{
    BridgeFolder folder(KT_BRIDGE);
    Platform::FakeTouchKeyboard keyboard;
    const auto isScreenKeyboardActive = OfficeBridgeLoader::isScreenKeyboardActive();
    QVERIFY2(isScreenKeyboardActive.isOk(), qPrintable(isScreenKeyboardActive.error()));
    QVERIFY(!isScreenKeyboardActive.value()());
    keyboard.shown = true;
    QVERIFY(isScreenKeyboardActive.value()());
    // One query for each of the two calls: the bridge asks the keyboard every time and keeps no
    // earlier answer.
    QCOMPARE(keyboard.shownQueries, 2);
}

void TestOfficeBridge::missingLibraryIsReported()
{
    // Braces are needed: with parentheses this line would declare a function named empty.
    BridgeFolder empty{QString()};
    const auto getShapeNodePoints = OfficeBridgeLoader::getShapeNodePoints();
    const auto isScreenKeyboardActive = OfficeBridgeLoader::isScreenKeyboardActive();
    QVERIFY(!getShapeNodePoints.isOk());
    QVERIFY(!isScreenKeyboardActive.isOk());
    QVERIFY(getShapeNodePoints.error().contains(Platform::programFolder()));
    QVERIFY(isScreenKeyboardActive.error().contains("Going on without it"));

    // The caller's way on without the bridge: the keyboard counts as hidden, the point stays.
    const bool active = isScreenKeyboardActive.isOk() && isScreenKeyboardActive.value()();
    QVERIFY(!active);
}

void TestOfficeBridge::missingExportIsReported()
{
    BridgeFolder folder(KT_PARTIAL_BRIDGE);
    const auto getShapeNodePoints = OfficeBridgeLoader::getShapeNodePoints();
    QVERIFY2(getShapeNodePoints.isOk(), qPrintable(getShapeNodePoints.error()));
    float x = 0;
    float y = 0;
    getShapeNodePoints.value()(nullptr, &x, &y);
    QCOMPARE(x, -1.0f);   // the stand-in's own function was found

    // The library loads here and only the lookup of the name fails, so the error must name the
    // function.
    const auto isScreenKeyboardActive = OfficeBridgeLoader::isScreenKeyboardActive();
    QVERIFY(!isScreenKeyboardActive.isOk());
    QVERIFY(isScreenKeyboardActive.error().contains("IsScreenKeyboardActive"));
}

QTEST_GUILESS_MAIN(TestOfficeBridge)
#include "TestOfficeBridge.moc"
