/*
 * Runs the registered test classes one after another and turns their summed failures into the exit
 * code.
 */
#include "CoreTestRegistry.h"

#include <QApplication>
#include <QtTest>

namespace CoreTests {

std::vector<Factory>& registry()
{
    // Built on the first call, so registrations made during static initialisation of other files
    // find it ready.
    static std::vector<Factory> s_registry;
    return s_registry;
}

} // namespace CoreTests

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const CoreTests::Factory& make : CoreTests::registry()) {
        const std::unique_ptr<QObject> test = make();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
