#pragma once
// A plain RC4, written apart from the library, to check its key stream against.

#include <cstdint>
#include <string>
#include <vector>

namespace cipher_test {

inline std::vector<std::uint8_t> Rc4KeyStream(const std::string& key, std::size_t length) {
    std::vector<int> s(256);
    for (int n = 0; n < 256; ++n) s[n] = n;
    for (int n = 0, j = 0; n < 256; ++n) {
        j = (j + s[n] + static_cast<unsigned char>(key[n % key.size()])) % 256;
        std::swap(s[n], s[j]);
    }
    std::vector<std::uint8_t> stream;
    stream.reserve(length);
    for (int i = 0, j = 0; stream.size() < length;) {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        std::swap(s[i], s[j]);
        stream.push_back(static_cast<std::uint8_t>(s[(s[i] + s[j]) % 256]));
    }
    return stream;
}

// The bytes of a save-style cipher: the key stream restarts every 32,768 bytes.
inline std::string XorRekeyed(const std::string& key, const std::string& data) {
    constexpr std::size_t kBuffer = 32768;
    const auto stream = Rc4KeyStream(key, kBuffer);
    std::string out = data;
    for (std::size_t n = 0; n < out.size(); ++n)
        out[n] = static_cast<char>(static_cast<std::uint8_t>(out[n]) ^ stream[n % kBuffer]);
    return out;
}

// The key string the control forms: the character 0 followed by the password.
inline std::string KeyOf(const std::string& password) {
    return std::string(1, '\0') + password;
}

}  // namespace cipher_test
