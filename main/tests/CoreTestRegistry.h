#pragma once
// Lets several Qt Test classes share the one core test binary: each test file registers its class
// with KT_CORE_TEST(Class) and CoreTestMain.cpp runs them all under one QApplication.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace CoreTests {

using Factory = std::function<std::unique_ptr<QObject>()>;

std::vector<Factory>& registry();

template <class Test>
bool add()
{
    registry().push_back([] { return std::make_unique<Test>(); });
    return true;
}

} // namespace CoreTests

#define KT_CORE_TEST(Class) static const bool s_registered##Class = CoreTests::add<Class>();
