#pragma once
// Body of an operation whose stage of the engine is not built yet: it logs the operation's name
// (pass Q_FUNC_INFO) through MyLog, once per operation so that a stub called at every paint does
// not flood the log, and does nothing else. Safe on any thread: figures and ink may be set up on
// a worker thread.

void notBuiltYet(const char* operation);
