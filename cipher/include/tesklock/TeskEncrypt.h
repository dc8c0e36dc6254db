#pragma once
// The cipher control: RC4 over strings and files with a password.
//
// The key is the character 0 followed by the password. A file is processed in buffers of
// 32,768 bytes and the key schedule runs afresh for every buffer, so byte n of a file is
// combined with key-stream byte n mod 32,768. The same call enciphers and deciphers.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tesklock/Export.h"

namespace tesklock {

// Size of one buffer of the file operation; the key stream restarts at every boundary.
inline constexpr std::int64_t kBufferSize = 32768;

// Longest input the progress counters can hold.
inline constexpr std::int64_t kMaxInputLength = 2147483647;

// How the last call of Encrypt or FileEncrypt ended. A cancel is not a success: the
// Boolean result is false and the status says why.
enum class CipherStatus { Success, Cancelled, Failed };

class TESKLOCK_API TeskEncrypt {
public:
    // Raised with 0 at the start of a call, once per buffer with the share done (0 to 100,
    // rounded half to even) and with 100 when a file operation is cancelled or fails.
    using ProgressHandler = std::function<void(std::int32_t& ProgressValue)>;
    // Called once per buffer, after the progress event: the host serves its event loop here,
    // and may set CancelEncrypt to stop the file operation after the current buffer.
    using YieldHandler = std::function<void()>;

    TeskEncrypt();
    ~TeskEncrypt();
    TeskEncrypt(const TeskEncrypt&) = delete;
    TeskEncrypt& operator=(const TeskEncrypt&) = delete;

    // To cancel the encryption of the string or file. Every call sets it back to false.
    bool CancelEncrypt = false;

    // Function to encrypt/decrypt strings. The whole string is one buffer. InputString is
    // changed in place and copied to OutPutString; MyPass is replaced by the key string, so
    // calling twice with the same variable uses two different keys.
    bool Encrypt(std::string& MyPass, std::string& InputString, std::string& OutPutString);

    // Function to encrypt/decrypt files. InputFile and Outputfile may be the same file
    // (decided by file identity, not by the text of the paths): then each buffer is written
    // back where it was read, and a cancel or error leaves the file partly processed, so a
    // caller that must not lose the file ciphers into another file and renames it.
    // Another output file is always created or truncated, and it is deleted again when the
    // operation is cancelled or fails. An empty input is copied to the output.
    // A missing input throws std::filesystem::filesystem_error.
    bool FileEncrypt(const std::string& MyPass, const std::filesystem::path& InputFile,
                     const std::filesystem::path& Outputfile);

    // The Progress event and the host's yield.
    void SetProgressHandler(ProgressHandler handler);
    void SetYieldHandler(YieldHandler handler);

    CipherStatus LastStatus() const { return lastStatus_; }

private:
    // What every call does first: not yet a success, nothing done, no cancel pending,
    // progress at 0.
    void StartCall();
    bool CryptFile(const std::string& MyPass, const std::filesystem::path& InputFile,
                   const std::filesystem::path& Outputfile);
    void CryptBuffer(const std::string& keyString, unsigned char* data, std::int64_t length);
    void InitKeySchedule(const std::string& keyString);
    void CombineWithKeyStream(unsigned char* data, std::int64_t length);
    void RaiseProgress(std::int32_t value);

    // The key stream's state belongs to the instance, so two controls never disturb each other.
    std::array<std::uint8_t, 256> S_{};
    std::uint8_t i_ = 0;
    std::uint8_t j_ = 0;
    std::int64_t grandTotal_ = 0;
    std::int64_t runningTotal_ = 0;
    ProgressHandler progress_;
    YieldHandler yield_;
    CipherStatus lastStatus_ = CipherStatus::Success;
    bool running_ = false;
};

}  // namespace tesklock
