#pragma once
// The library's registration entry points. In place of the platform's component registry,
// a small registry file of our own maps each ProgID to the library that serves it, one
// "ProgID=library path" line per class. The game may also link the library directly.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tesklock/Export.h"
#include "tesklock/TeskEncrypt.h"

namespace tesklock {

inline constexpr const char* kTypeLibraryName = "TeskEncrypt22a";
inline constexpr const char* kProgId = "TeskEncrypt22a.TeskEncrypt";

// Results of the entry points, with the values the component conventions give them.
inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kFalse = 1;
inline constexpr std::int32_t kInvalidPointer = static_cast<std::int32_t>(0x80004003u);
inline constexpr std::int32_t kClassNotAvailable = static_cast<std::int32_t>(0x80040111u);
inline constexpr std::int32_t kRegistrationFailed = static_cast<std::int32_t>(0x80040201u);

// Makes controls; a lock keeps the library loaded while the host holds no control.
class TESKLOCK_API ClassFactory {
public:
    virtual ~ClassFactory() = default;
    virtual std::unique_ptr<TeskEncrypt> CreateInstance() = 0;
    virtual void LockServer(bool lock) = 0;
};

// The registry file the entry points use: by default "tesklock.registry" beside the library.
TESKLOCK_API std::filesystem::path RegistryFile();
TESKLOCK_API void SetRegistryFile(const std::filesystem::path& file);

// The library registered for a ProgID in a registry file, if any.
TESKLOCK_API std::optional<std::filesystem::path> FindServer(
    const std::filesystem::path& registryFile, const std::string& progId);

}  // namespace tesklock

extern "C" {
// Adds (or refreshes) this library's line in the registry file.
TESKLOCK_API std::int32_t DllRegisterServer(void);
// Removes this library's line; not being registered is no error.
TESKLOCK_API std::int32_t DllUnregisterServer(void);
// The class factory for a ProgID this library serves.
TESKLOCK_API std::int32_t DllGetClassObject(const char* progId, tesklock::ClassFactory** factory);
// kOk when no control is alive and no lock is held, kFalse otherwise.
TESKLOCK_API std::int32_t DllCanUnloadNow(void);
}
