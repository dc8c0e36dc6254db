#include "tesklock/TeskEncrypt.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "LiveObjects.h"

namespace tesklock {

namespace fs = std::filesystem;

namespace {

std::atomic<int> liveObjects{0};

// A second call must not start while one runs (a host handler during the yield could try).
class RunningGuard {
public:
    explicit RunningGuard(bool& running) : running_(running) {
        if (running_) throw std::logic_error("TeskEncrypt: a cipher call is already running");
        running_ = true;
    }
    ~RunningGuard() { running_ = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    bool& running_;
};

std::string KeyString(const std::string& password) {
    return std::string(1, '\0') + password;
}

// Both paths name one file (also when spelled differently, or through a link).
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

}  // namespace

namespace detail {
void AddLiveObject() {
    ++liveObjects;
}
void ReleaseLiveObject() {
    --liveObjects;
}
int LiveObjects() {
    return liveObjects.load();
}
}  // namespace detail

TeskEncrypt::TeskEncrypt() {
    detail::AddLiveObject();
}
TeskEncrypt::~TeskEncrypt() {
    detail::ReleaseLiveObject();
}

void TeskEncrypt::SetProgressHandler(ProgressHandler handler) {
    progress_ = std::move(handler);
}
void TeskEncrypt::SetYieldHandler(YieldHandler handler) {
    yield_ = std::move(handler);
}

void TeskEncrypt::RaiseProgress(std::int32_t value) {
    if (progress_) progress_(value);
}

void TeskEncrypt::StartCall() {
    lastStatus_ = CipherStatus::Failed;
    runningTotal_ = 0;
    CancelEncrypt = false;
    RaiseProgress(0);
}

// The standard RC4 key schedule. Only the first 256 key bytes can take effect.
void TeskEncrypt::InitKeySchedule(const std::string& keyString) {
    const auto n = keyString.size();
    for (int k = 0; k < 256; ++k) S_[k] = static_cast<std::uint8_t>(k);
    std::uint8_t j = 0;
    for (std::size_t k = 0; k < 256; ++k) {
        j = static_cast<std::uint8_t>(j + S_[k] + static_cast<std::uint8_t>(keyString[k % n]));
        std::swap(S_[k], S_[j]);
    }
    i_ = 0;
    j_ = 0;
}

void TeskEncrypt::CryptBuffer(const std::string& keyString, unsigned char* data,
                              std::int64_t length) {
    runningTotal_ += length;
    // Share done in per cent; nearbyint rounds an exact half to the even neighbour.
    const double share =
        static_cast<double>(runningTotal_) / (static_cast<double>(grandTotal_) / 100.0);
    RaiseProgress(static_cast<std::int32_t>(std::nearbyint(share)));
    if (yield_) yield_();
    InitKeySchedule(keyString);
    CombineWithKeyStream(data, length);
}

// The standard RC4 output step, once per byte of the buffer. The state is worked on in
// locals: the data bytes could otherwise alias the table and force a reload for every byte.
void TeskEncrypt::CombineWithKeyStream(unsigned char* data, std::int64_t length) {
    auto s = S_;
    std::uint8_t i = i_;
    std::uint8_t j = j_;
    for (std::int64_t n = 0; n < length; ++n) {
        i = static_cast<std::uint8_t>(i + 1);
        const std::uint8_t si = s[i];
        j = static_cast<std::uint8_t>(j + si);
        const std::uint8_t sj = s[j];
        s[i] = sj;
        s[j] = si;
        data[n] ^= s[static_cast<std::uint8_t>(si + sj)];
    }
    S_ = s;
    i_ = i;
    j_ = j;
}

bool TeskEncrypt::Encrypt(std::string& MyPass, std::string& InputString,
                          std::string& OutPutString) {
    RunningGuard guard(running_);
    StartCall();
    if (static_cast<std::int64_t>(InputString.size()) > kMaxInputLength)
        throw std::length_error("TeskEncrypt: input too long");
    grandTotal_ = static_cast<std::int64_t>(InputString.size());
    MyPass = KeyString(MyPass);
    if (InputString.empty()) {
        OutPutString.clear();
        lastStatus_ = CipherStatus::Success;
        return true;
    }
    CryptBuffer(MyPass, reinterpret_cast<unsigned char*>(InputString.data()), grandTotal_);
    OutPutString = InputString;
    lastStatus_ = CipherStatus::Success;
    return true;
}

bool TeskEncrypt::FileEncrypt(const std::string& MyPass, const fs::path& InputFile,
                              const fs::path& Outputfile) {
    RunningGuard guard(running_);
    StartCall();
    // A missing input is the caller's error, not a failed operation.
    if (fs::file_size(InputFile) == 0) {
        if (!SameFile(InputFile, Outputfile))
            fs::copy_file(InputFile, Outputfile, fs::copy_options::overwrite_existing);
        lastStatus_ = CipherStatus::Success;
        return true;
    }
    return CryptFile(MyPass, InputFile, Outputfile);
}

bool TeskEncrypt::CryptFile(const std::string& MyPass, const fs::path& InputFile,
                            const fs::path& Outputfile) {
    const std::string keyString = KeyString(MyPass);
    runningTotal_ = 0;
    std::ifstream input;
    std::fstream output;
    bool inPlace = false;
    bool outputCreated = false;

    // Closes both files; another output file is removed so no half file is left behind.
    auto stop = [&](CipherStatus status) {
        input.close();
        output.close();
        if (outputCreated && !inPlace) {
            std::error_code ec;
            fs::remove(Outputfile, ec);
        }
        CancelEncrypt = false;
        RaiseProgress(100);
        lastStatus_ = status;
        return false;
    };

    try {
        std::error_code ec;
        const auto size = fs::file_size(InputFile, ec);
        if (ec || size == 0) return stop(CipherStatus::Failed);
        if (size > static_cast<std::uintmax_t>(kMaxInputLength)) return stop(CipherStatus::Failed);
        grandTotal_ = static_cast<std::int64_t>(size);
        inPlace = SameFile(InputFile, Outputfile);

        input.open(InputFile, std::ios::binary | std::ios::in);
        if (!input) return stop(CipherStatus::Failed);
        // In place each buffer is written back where it was read; another file is always
        // created or truncated, never left with stale bytes past our end.
        output.open(Outputfile, inPlace ? (std::ios::binary | std::ios::in | std::ios::out)
                                        : (std::ios::binary | std::ios::out | std::ios::trunc));
        if (!output) return stop(CipherStatus::Failed);
        outputCreated = true;

        std::vector<unsigned char> buffer(static_cast<std::size_t>(kBufferSize));
        std::int64_t remaining = grandTotal_;
        while (remaining > 0) {
            const std::int64_t length = std::min(kBufferSize, remaining);
            input.read(reinterpret_cast<char*>(buffer.data()), length);
            if (input.gcount() != length) return stop(CipherStatus::Failed);
            CryptBuffer(keyString, buffer.data(), length);
            if (CancelEncrypt) return stop(CipherStatus::Cancelled);
            output.write(reinterpret_cast<const char*>(buffer.data()), length);
            if (!output) return stop(CipherStatus::Failed);
            remaining -= length;
        }
        output.close();
        if (output.fail()) return stop(CipherStatus::Failed);
        input.close();
    } catch (...) {
        return stop(CipherStatus::Failed);
    }
    lastStatus_ = CipherStatus::Success;
    return true;
}

}  // namespace tesklock
