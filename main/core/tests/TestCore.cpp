/*
 * Checks the registry's values and addresses by key, and the manager's pointer to its application.
 */
#include "KtTestRegistry.h"
#include "core/Extension.h"
#include "core/IManager.h"
#include "testsupport/CoreFixtures.h"

#include <QtTest>

class TestCore : public QObject
{
    Q_OBJECT

private slots:
    void extensionRegistry();
    void managerKeepsItsApplication();
};

void TestCore::extensionRegistry()
{
    Extension registry;
    // A key that was never set reads as 0, and removing it gives 0 where removing a present key
    // gives 1.
    QCOMPARE(registry.getValue("never set"), 0);
    QCOMPARE(registry.removeValue("never set"), 0);

    registry.setValue("a", 1);
    // Setting a key again replaces its value and does not list the key twice.
    registry.setValue("a", 2);
    QCOMPARE(registry.getKeys(), QStringList{"a"});
    QCOMPARE(registry.getValue("a"), 2);
    QCOMPARE(registry.removeValue("a"), 1);
    QVERIFY(registry.getKeys().isEmpty());

    QObject window;
    registry.setAddress("SprelBoard.QMainWindow", &window);
    QCOMPARE(reinterpret_cast<QObject*>(registry.getAddress("SprelBoard.QMainWindow")), &window);
}

void TestCore::managerKeepsItsApplication()
{
    IManager manager;
    QVERIFY(manager.getApplication() == nullptr);
    FakeApplication app;
    QVERIFY(manager.setApplication(&app));
    QCOMPARE(manager.getApplication(), static_cast<IApplication*>(&app));
    // Null is accepted and clears the pointer, so a manager can be detached again.
    QVERIFY(manager.setApplication(nullptr));
    QVERIFY(manager.getApplication() == nullptr);
}

KT_TEST(TestCore)
#include "TestCore.moc"
