#pragma once
// The count that keeps the library loaded: every live object of its classes and every LockServer
// lock holds one.

void lockModule();
void unlockModule();
// No object alive and no lock held.
bool moduleCanUnload();
