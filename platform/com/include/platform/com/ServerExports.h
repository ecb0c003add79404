#pragma once
// The functions an in-process server exports by these names with C linkage: the class objects it
// serves, whether it may be unloaded, and its self-registration.

#include "platform/com/ComTypes.h"

extern "C" {
typedef Platform::Com::HRESULT (*DllGetClassObjectFunction)(const QUuid& classId, const QUuid& iid, void** object);
typedef Platform::Com::HRESULT (*DllCanUnloadNowFunction)();
typedef Platform::Com::HRESULT (*DllRegisterServerFunction)();
typedef Platform::Com::HRESULT (*DllUnregisterServerFunction)();
}

namespace Platform::Com {
inline constexpr char kDllGetClassObject[] = "DllGetClassObject";
inline constexpr char kDllCanUnloadNow[] = "DllCanUnloadNow";
inline constexpr char kDllRegisterServer[] = "DllRegisterServer";
inline constexpr char kDllUnregisterServer[] = "DllUnregisterServer";
} // namespace Platform::Com
