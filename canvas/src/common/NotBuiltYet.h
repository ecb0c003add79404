#pragma once
// Body of an operation whose stage of the engine is not built yet: it logs the operation's name
// (pass Q_FUNC_INFO) through MyLog and does nothing else.

void notBuiltYet(const char* operation);
