// The key stream against standard RC4, and the string method.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ReferenceRc4.h"
#include "TempFolder.h"
#include "tesklock/TeskEncrypt.h"

namespace {

using cipher_test::KeyOf;
using cipher_test::Rc4KeyStream;
using tesklock::CipherStatus;
using tesklock::TeskEncrypt;

// Writes each byte as two uppercase hex digits, high half first, so the byte 0xA7 becomes "A7";
// the unsigned char loop variable keeps bytes above 127 in the range 0 to 255.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// XORs the data with the reference key stream of the same length; XOR undoes itself, so one call
// serves to encipher and to decipher. The data is taken by value, so the caller's string stays as
// it was.
std::string XorStream(const std::string& key, std::string data) {
    const auto stream = Rc4KeyStream(key, data.size());
    for (std::size_t n = 0; n < data.size(); ++n) data[n] = static_cast<char>(data[n] ^ stream[n]);
    return data;
}

// The reference RC4 must agree with the published test vectors before it can judge ours.
struct KnownAnswer {
    std::string key;
    std::string plaintext;
    std::string cipherHex;
};

TEST(ReferenceRc4, MatchesPublishedVectors) {
    const std::vector<KnownAnswer> cases = {
        {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
        {"Wiki", "pedia", "1021BF0420"},
        {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
        // 40-bit key 0x0102030405, first 16 key-stream bytes.
        {std::string("\x01\x02\x03\x04\x05"), std::string(16, '\0'),
         "B2396305F03DC027CCC3524A0A1118A8"},
    };
    // Each case XORs the plaintext with the reference stream; the message names the key in hex
    // because the last key holds bytes that don't print.
    for (const auto& c : cases)
        EXPECT_EQ(Hex(XorStream(c.key, c.plaintext)), c.cipherHex) << "key " << Hex(c.key);
}

TEST(Encrypt, CombinesWithRc4OfZeroByteAndPassword) {
    const std::vector<std::string> passwords = {"", "Key", "wunda47k92m3R",
                                                "with 'quote' and \xE9"};
    // Longer than one file buffer: a string is one buffer and is never re-keyed.
    const std::string plain = cipher_test::Pattern(40000);
    // The passwords cover an empty one, a short one, a longer one, and one with quotes and a byte
    // above 127.
    for (const auto& password : passwords) {
        TeskEncrypt control;
        std::string pass = password;
        std::string input = plain;
        // Starting from "stale" shows that Encrypt replaces the output rather than appending to
        // it.
        std::string output = "stale";
        ASSERT_TRUE(control.Encrypt(pass, input, output));
        EXPECT_EQ(control.LastStatus(), CipherStatus::Success);
        EXPECT_EQ(output, XorStream(KeyOf(password), plain)) << "password " << password;
        EXPECT_EQ(input, output) << "the input is changed in place";
        // Encrypt rewrites the password variable with the key it used, which is why each round
        // starts from a fresh copy in pass.
        EXPECT_EQ(pass, KeyOf(password)) << "the caller's variable holds the key string";
    }
}

TEST(Encrypt, EmptyPasswordIsOneZeroByteKey) {
    TeskEncrypt control;
    std::string pass;
    std::string input = "Attack at dawn";
    std::string output;
    ASSERT_TRUE(control.Encrypt(pass, input, output));
    // The expected key is written out as one zero byte rather than built with KeyOf, so the test
    // pins that byte down directly.
    EXPECT_EQ(output, XorStream(std::string(1, '\0'), "Attack at dawn"));
}

TEST(Encrypt, OnlyFirst256KeyBytesCount) {
    const std::string head(300, 'a');
    // After the leading zero byte from KeyOf, both keys hold 255 'a' bytes in their first 256, and
    // their tails start well past byte 256, so only bytes past the first 256 differ.
    std::string pass1 = head + "tail one";
    std::string pass2 = head + "another tail";
    std::string in1 = "same text", in2 = "same text", out1, out2;
    TeskEncrypt control;
    ASSERT_TRUE(control.Encrypt(pass1, in1, out1));
    ASSERT_TRUE(control.Encrypt(pass2, in2, out2));
    EXPECT_EQ(out1, out2);
}

TEST(Encrypt, SecondCallWithSameVariableUsesAnotherKey) {
    TeskEncrypt control;
    std::string pass = "Key";
    std::string text = "Plaintext";
    std::string output;
    ASSERT_TRUE(control.Encrypt(pass, text, output));
    // The first call left pass holding the key and text holding the ciphertext, so the second call
    // enciphers the ciphertext under a key with one more zero byte in front.
    ASSERT_TRUE(control.Encrypt(pass, text, output));
    // The second call ran with the character 0 twice in front of the password.
    EXPECT_EQ(output, XorStream(KeyOf(KeyOf("Key")), XorStream(KeyOf("Key"), "Plaintext")));
    // Had the same key been used twice, the two XORs would cancel and give the plaintext back.
    EXPECT_NE(output, "Plaintext");
}

TEST(Encrypt, ReportsProgressAndYieldsOnce) {
    TeskEncrypt control;
    std::vector<std::int32_t> progress;
    int yields = 0;
    control.SetProgressHandler([&](std::int32_t& value) { progress.push_back(value); });
    control.SetYieldHandler([&] { ++yields; });
    std::string pass = "p", input = "some text", output;
    ASSERT_TRUE(control.Encrypt(pass, input, output));
    // For one short string the handler sees 0 and then 100, and the yield handler runs once.
    EXPECT_EQ(progress, (std::vector<std::int32_t>{0, 100}));
    EXPECT_EQ(yields, 1);
}

TEST(Encrypt, EmptyInputGivesEmptyOutputAndNoFurtherEvent) {
    TeskEncrypt control;
    std::vector<std::int32_t> progress;
    control.SetProgressHandler([&](std::int32_t& value) { progress.push_back(value); });
    // The cancel flag is set before the call; with empty input only the 0 event comes, and the
    // call leaves the flag cleared.
    control.CancelEncrypt = true;
    std::string pass = "p", input, output = "stale";
    ASSERT_TRUE(control.Encrypt(pass, input, output));
    EXPECT_TRUE(output.empty());
    EXPECT_EQ(progress, (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(control.CancelEncrypt);
}

}  // namespace
