#pragma once
// Lets several Qt Test classes share one test program per module: each test file registers its
// class with KT_TEST(Class), and the shared main (KtTestMain.cpp) runs them all under one
// QApplication. A first argument that names a class runs only that class:
//   test_canvas TestBoard -v2
// Every test class gets the project's generous waits with it.

#include "KtTestWaits.h"

#include <QObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace KtTests {

using Factory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<std::pair<const char*, Factory>>& registry()
{
    static std::vector<std::pair<const char*, Factory>> s_tests;
    return s_tests;
}

inline bool add(const char* name, Factory factory)
{
    registry().emplace_back(name, std::move(factory));
    return true;
}

} // namespace KtTests

#define KT_TEST(Class) \
    static const bool s_registered##Class = KtTests::add(#Class, [] { return std::make_unique<Class>(); });
