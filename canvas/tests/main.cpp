// Runs every registered test class of the engine. The arguments go to each class (for example
// -v2); a first argument naming a class runs only that class.

#include "TestRegistry.h"

#include <QApplication>
#include <QtTest>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* only = nullptr;
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    int failures = 0;
    for (const auto& [name, factory] : registeredTests()) {
        if (only && std::strcmp(only, name) != 0)
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
