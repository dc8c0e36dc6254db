/*
 * Records which file serves the library's progId in a plain-text registry file of "progId=path"
 * lines. That file lies beside the library unless SetRegistryFile names another. Registering and
 * unregistering both rewrite the file through a temporary copy and keep every other progId's line.
 * DllGetClassObject hands out one shared factory, and DllCanUnloadNow answers kOk only while the
 * live-object count is zero.
 */
#include "tesklock/Registration.h"

#include <dlfcn.h>

#include <fstream>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include "LiveObjects.h"

namespace tesklock {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRegistryFileName = "tesklock.registry";

// The mutex guards the override alone, not the file's contents.
std::mutex registryMutex;
std::optional<fs::path> registryOverride;

// The file this library was loaded from.
fs::path LibraryPath() {
    Dl_info info{};
    // dladdr on a function inside this library yields the library's own file. On failure the path
    // is empty, and a name that cannot be made canonical is returned as given.
    if (dladdr(reinterpret_cast<const void*>(&DllRegisterServer), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    std::error_code ec;
    auto path = fs::canonical(info.dli_fname, ec);
    return ec ? fs::path(info.dli_fname) : path;
}

std::string LinePrefix(std::string_view progId) {
    return std::string(progId) + "=";
}

// Every line of the registry file except the one of progId; nullopt when it cannot be read.
std::optional<std::vector<std::string>> OtherLines(const fs::path& file, std::string_view progId) {
    std::vector<std::string> lines;
    std::error_code ec;
    // A registry file that does not exist yet gives an empty list, so registering creates the
    // file.
    if (!fs::exists(file, ec)) return lines;
    std::ifstream in(file);
    if (!in) return std::nullopt;
    const auto prefix = LinePrefix(progId);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && !line.starts_with(prefix)) lines.push_back(line);
    if (in.bad()) return std::nullopt;
    return lines;
}

// Written to a temporary name and renamed, so a failure never leaves half a registry.
bool WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    auto temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& line : lines) out << line << '\n';
        out.close();
        if (out.fail()) {
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    // If the rename fails, the temporary file is removed and false is returned; the old registry
    // stays as it was.
    if (ec) fs::remove(temp, ec);
    return !ec;
}

class TeskClassFactory final : public ClassFactory {
public:
    std::unique_ptr<TeskEncrypt> CreateInstance() override {
        return std::make_unique<TeskEncrypt>();
    }
    // A lock counts as a live object, so DllCanUnloadNow refuses while any lock is held.
    void LockServer(bool lock) override {
        if (lock)
            detail::AddLiveObject();
        else
            detail::ReleaseLiveObject();
    }
};

}  // namespace

fs::path RegistryFile() {
    std::lock_guard lock(registryMutex);
    if (registryOverride) return *registryOverride;
    return LibraryPath().parent_path() / kRegistryFileName;
}

void SetRegistryFile(const fs::path& file) {
    std::lock_guard lock(registryMutex);
    registryOverride = file;
}

std::optional<fs::path> FindServer(const fs::path& registryFile, const std::string& progId) {
    std::ifstream in(registryFile);
    const auto prefix = LinePrefix(progId);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) return fs::path(line.substr(prefix.size()));
    return std::nullopt;
}

}  // namespace tesklock

extern "C" {

std::int32_t DllRegisterServer(void) {
    using namespace tesklock;
    const auto library = LibraryPath();
    if (library.empty()) return kRegistrationFailed;
    const auto file = RegistryFile();
    auto lines = OtherLines(file, kProgId);
    if (!lines) return kRegistrationFailed;
    lines->push_back(LinePrefix(kProgId) + library.string());
    return WriteLines(file, *lines) ? kOk : kRegistrationFailed;
}

std::int32_t DllUnregisterServer(void) {
    using namespace tesklock;
    const auto file = RegistryFile();
    std::error_code ec;
    // With no registry file there is nothing to remove, and that counts as success.
    if (!fs::exists(file, ec)) return kOk;
    const auto lines = OtherLines(file, kProgId);
    if (!lines) return kRegistrationFailed;
    return WriteLines(file, *lines) ? kOk : kRegistrationFailed;
}

std::int32_t DllGetClassObject(const char* progId, tesklock::ClassFactory** factory) {
    using namespace tesklock;
    if (factory == nullptr) return kInvalidPointer;
    *factory = nullptr;
    if (progId == nullptr || std::string_view(progId) != kProgId) return kClassNotAvailable;
    // The single static factory is shared by every caller and is never freed.
    static TeskClassFactory theFactory;
    *factory = &theFactory;
    return kOk;
}

std::int32_t DllCanUnloadNow(void) {
    return tesklock::detail::LiveObjects() == 0 ? tesklock::kOk : tesklock::kFalse;
}

}  // extern "C"
