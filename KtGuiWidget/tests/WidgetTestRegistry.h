#pragma once
// The library's test classes run in one program; each file registers its class here.

#include <QObject>

#include <functional>
#include <vector>

namespace WidgetTests {

using Factory = std::function<QObject*()>;

inline std::vector<Factory>& registry()
{
    static std::vector<Factory> s_factories;
    return s_factories;
}

struct Registration
{
    explicit Registration(Factory factory) { registry().push_back(std::move(factory)); }
};

} // namespace WidgetTests

#define KT_REGISTER_WIDGET_TEST(Class) \
    static const WidgetTests::Registration s_register##Class([] { return new Class; });
