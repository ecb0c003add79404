#pragma once
// The one function of the LibreOffice module (libKtLibreOffice.so) that KtPlatform looks up when it
// loads the module: the running office's root object, or none with the reason. Both sides are built
// together, with one compiler and one Qt, so the object crosses as the interface it is.

namespace Platform {
class IOfficeObject;
}

// The service manager of the LibreOffice listening on the named pipe `pipeName` (its
// "com.sun.star.ServiceManager"), owned by the caller and used on the calling thread; null when
// none answers there, with a sentence in `problem` (at most problemSize bytes, UTF-8, ended by a
// zero). Waits for nothing when no office listens: the pipe refuses at once.
using LibreOfficeConnectFunction = Platform::IOfficeObject* (*)(const char* pipeName, char* problem, int problemSize);
inline constexpr char kLibreOfficeConnectSymbol[] = "ktLibreOfficeConnect";
