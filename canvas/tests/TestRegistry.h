#pragma once
// Lets each test class of the engine's one test program register itself; main.cpp runs them all.

#include <QObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<std::pair<const char*, TestFactory>>& registeredTests()
{
    static std::vector<std::pair<const char*, TestFactory>> tests;
    return tests;
}

inline bool registerTest(const char* name, TestFactory factory)
{
    registeredTests().emplace_back(name, std::move(factory));
    return true;
}

#define CANVAS_TEST(Class) \
    static const bool s_registered##Class = registerTest(#Class, [] { return std::make_unique<Class>(); });
