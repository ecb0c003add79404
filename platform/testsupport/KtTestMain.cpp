// The main of every test program built from registered classes (see KtTestRegistry.h). A program
// with a main of its own (QTEST_MAIN) never pulls this file out of the library.

#include "KtTestRegistry.h"

#include <QApplication>
#include <QtTest>

#include <cstring>

int main(int argc, char** argv)
{
    // The tests run with the logging defaults a user has: a program that does something only while
    // its debug output is on fails them. A test that reads log lines turns its category on itself
    // (KtTestLog.h); QT_LOGGING_RULES turns on more for a person reading the output.
    QApplication app(argc, argv);
    const char* only = nullptr;
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    int failures = 0;
    bool ran = false;
    for (const auto& [name, factory] : KtTests::registry()) {
        if (only && std::strcmp(only, name) != 0)
            continue;
        ran = true;
        const std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    if (only && !ran) {
        qWarning("No test class named %s in this program.", only);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
