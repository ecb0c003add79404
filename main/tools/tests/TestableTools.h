#pragma once
// The tool manager as the program makes it (its own server, camera watcher and first camera
// listing), but owned by the test.

#include "tools/KtToolsManagement.h"

class TestableTools : public KtToolsManagement
{
public:
    TestableTools() = default;
};
