#pragma once
// The component runtime of a thread: its apartment and the creation of objects by class id from
// the registered in-process servers (ClassRegistry.h).

#include "platform/com/ComTypes.h"

#include <QString>

namespace Platform::Com {

// Enters the calling thread into a single-threaded apartment: S_OK the first time, S_FALSE when it
// is in one already (each call still needs its uninitializeApartment).
HRESULT initializeApartment();
// Undoes one initializeApartment of the calling thread; nothing when there is none to undo.
void uninitializeApartment();
// How many initializeApartment calls of the calling thread are not undone yet.
int apartmentDepth();

// Creates an object of the registered class and asks it for the interface iid. Loads the class's
// module on first use and keeps it loaded for the rest of the run. Fails with REGDB_E_CLASSNOTREG
// when the class is not registered or its module file is gone, and with CO_E_ERRORINDLL when the
// module cannot be loaded or serves no class objects; otherwise with the server's own answer.
HRESULT createInstance(const QUuid& classId, const QUuid& iid, void** object);

// The absolute path of the module (program or shared library) that holds the code at address: an
// in-process server finds its own file with it when it registers itself. Empty when unknown.
QString modulePath(const void* address);

} // namespace Platform::Com
