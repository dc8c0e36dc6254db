// The file method: buffers and re-keying, progress, cancel, and which file is written.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReferenceRc4.h"
#include "TempFolder.h"
#include "tesklock/TeskEncrypt.h"

namespace {

namespace fs = std::filesystem;
using cipher_test::KeyOf;
using cipher_test::Pattern;
using cipher_test::ReadFile;
using cipher_test::TempFolder;
using cipher_test::WriteFile;
using cipher_test::XorRekeyed;
using tesklock::CipherStatus;
using tesklock::TeskEncrypt;

// The key text is only a fixed input shared by every test, and results are compared with
// XorRekeyed on the same key.
const std::string kPassword = "wunda47k92m3R";

// A control that records its progress events and yields.
class FileEncryptTest : public ::testing::Test {
protected:
    // The handlers are installed once. Each progress value is recorded, and each yield is counted
    // before the optional onYield hook runs, which lets a test cancel or re-enter at a chosen
    // buffer.
    FileEncryptTest() {
        control.SetProgressHandler([this](std::int32_t& value) { progress.push_back(value); });
        control.SetYieldHandler([this] {
            ++yields;
            if (onYield) onYield();
        });
    }

    TempFolder folder;
    TeskEncrypt control;
    std::vector<std::int32_t> progress;
    int yields = 0;
    std::function<void()> onYield;
};

// One row per input size: how many 32,768-byte buffers it splits into, and the full progress list,
// an initial 0 followed by one value per buffer.
struct BufferCase {
    std::size_t length;
    int buffers;
    std::vector<std::int32_t> progress;
};

TEST_F(FileEncryptTest, SplitsIntoBuffersAndRekeysEachOne) {
    // A buffer's progress is bytes done over length, rounded. For 100,000 bytes, 32,768 gives
    // 32.768 -> 33, 65,536 gives 66, 98,304 gives 98, and the last buffer gives 100.
    const std::vector<BufferCase> cases = {
        {1, 1, {0, 100}},          {32768, 1, {0, 100}},
        {32769, 2, {0, 100, 100}},  // 32,768 of 32,769 is 99.997 per cent
        {65536, 2, {0, 50, 100}},  {100000, 4, {0, 33, 66, 98, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        const std::string plain = Pattern(c.length);
        WriteFile(folder / "in.dat", plain);
        progress.clear();
        yields = 0;
        ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "out.ZQV"));
        EXPECT_EQ(control.LastStatus(), CipherStatus::Success);
        // The output must match the reference cipher re-keyed per buffer, and an input written
        // elsewhere must be left untouched.
        EXPECT_EQ(ReadFile(folder / "out.ZQV"), XorRekeyed(KeyOf(kPassword), plain));
        EXPECT_EQ(ReadFile(folder / "in.dat"), plain);
        EXPECT_EQ(yields, c.buffers);
        EXPECT_EQ(progress, c.progress);
    }
}

TEST_F(FileEncryptTest, ProgressRoundsHalfToEven) {
    // 200 buffers: buffer k reports k / 2 per cent exactly.
    WriteFile(folder / "in.dat", Pattern(200 * 32768));
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "out.ZQV"));
    // With 200 full buffers, buffer k is exactly k / 2 per cent, so odd k lands on a half and
    // shows the rounding; the list holds the initial 0 plus 200 entries.
    ASSERT_EQ(progress.size(), 201u);
    const std::vector<std::int32_t> head(progress.begin(), progress.begin() + 9);
    // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
    EXPECT_EQ(head, (std::vector<std::int32_t>{0, 0, 1, 2, 2, 2, 3, 4, 4}));
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(FileEncryptTest, TwiceRestoresTheInput) {
    const std::string plain = Pattern(70000);
    WriteFile(folder / "career.dat", plain);
    // Input and output share one path, so the file is rewritten in place, and a second pass with
    // the same key restores the plain bytes.
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "career.dat", folder / "career.dat"));
    EXPECT_EQ(ReadFile(folder / "career.dat"), XorRekeyed(KeyOf(kPassword), plain));
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "career.dat", folder / "career.dat"));
    EXPECT_EQ(ReadFile(folder / "career.dat"), plain);
}

TEST_F(FileEncryptTest, WrongPasswordSucceedsWithGarbage) {
    const std::string plain = Pattern(1000);
    WriteFile(folder / "in.dat", plain);
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "save.ZQV"));
    // A wrong key is not detected: deciphering with it still reports Success and just gives
    // different bytes.
    ASSERT_TRUE(control.FileEncrypt("wrong", folder / "save.ZQV", folder / "back.dat"));
    EXPECT_EQ(control.LastStatus(), CipherStatus::Success);
    EXPECT_NE(ReadFile(folder / "back.dat"), plain);
}

TEST_F(FileEncryptTest, CancelIsNotSuccessAndLeavesNoOutput) {
    const std::string plain = Pattern(100000);
    WriteFile(folder / "in.dat", plain);
    WriteFile(folder / "out.ZQV", "previous");
    // Cancel is raised in the second of four yields; a final 100 is still reported, and the output
    // is removed even though a file was already there.
    onYield = [this] {
        if (yields == 2) control.CancelEncrypt = true;
    };
    EXPECT_FALSE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "out.ZQV"));
    EXPECT_EQ(control.LastStatus(), CipherStatus::Cancelled);
    // The call resets CancelEncrypt before returning, so the next call starts uncancelled.
    EXPECT_FALSE(control.CancelEncrypt);
    EXPECT_EQ(yields, 2);
    EXPECT_EQ(progress, (std::vector<std::int32_t>{0, 33, 66, 100}));
    EXPECT_FALSE(fs::exists(folder / "out.ZQV"));
    EXPECT_EQ(ReadFile(folder / "in.dat"), plain);
}

TEST_F(FileEncryptTest, CancelFromProgressHandlerStopsAfterThatBuffer) {
    WriteFile(folder / "in.dat", Pattern(100000));
    // Here the flag is set in the progress handler for the first buffer; the yield that follows
    // still runs once, and the cancel takes effect after it.
    control.SetProgressHandler([this](std::int32_t& value) {
        progress.push_back(value);
        if (value == 33) control.CancelEncrypt = true;
    });
    EXPECT_FALSE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "out.ZQV"));
    EXPECT_EQ(control.LastStatus(), CipherStatus::Cancelled);
    EXPECT_EQ(yields, 1);
}

TEST_F(FileEncryptTest, CancelInPlaceKeepsTheOnlyCopy) {
    // In place, the buffers already written stay enciphered: callers that must not lose the
    // file cipher into another file instead. The file itself is never deleted.
    const std::string plain = Pattern(100000);
    WriteFile(folder / "career.dat", plain);
    onYield = [this] {
        if (yields == 2) control.CancelEncrypt = true;
    };
    // With the second yield cancelling, only the first 32,768 bytes were written back enciphered,
    // the rest keep their plain values and the file keeps its length.
    EXPECT_FALSE(control.FileEncrypt(kPassword, folder / "career.dat", folder / "career.dat"));
    EXPECT_EQ(control.LastStatus(), CipherStatus::Cancelled);
    const std::string after = ReadFile(folder / "career.dat");
    ASSERT_EQ(after.size(), plain.size());
    EXPECT_EQ(after.substr(0, 32768), XorRekeyed(KeyOf(kPassword), plain).substr(0, 32768));
    EXPECT_EQ(after.substr(32768), plain.substr(32768));
}

TEST_F(FileEncryptTest, NextCallClearsCancel) {
    WriteFile(folder / "in.dat", Pattern(10));
    // A cancel flag set before the call is cleared when the call starts, so the 10-byte file still
    // completes.
    control.CancelEncrypt = true;
    EXPECT_TRUE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "out.ZQV"));
    EXPECT_EQ(control.LastStatus(), CipherStatus::Success);
}

// Whether the output is the input is decided by file identity, not by the path's text.
TEST_F(FileEncryptTest, SameFileByIdentityIsProcessedInPlace) {
    // Each spelling reaches in.dat by a different path: a parent-folder hop, a symbolic link and a
    // hard link; in each case the input ends up enciphered in place.
    fs::create_directory(folder / "sub");
    const std::string plain = Pattern(50000);
    const std::string ciphered = XorRekeyed(KeyOf(kPassword), plain);
    struct Spelling {
        std::string name;
        std::function<fs::path()> make;
    };
    const std::vector<Spelling> spellings = {
        {"dot-dot", [&] { return folder / "sub" / ".." / "in.dat"; }},
        {"symbolic link",
         [&] {
             fs::create_symlink(folder / "in.dat", folder / "link.dat");
             return folder / "link.dat";
         }},
        {"hard link",
         [&] {
             fs::create_hard_link(folder / "in.dat", folder / "hard.dat");
             return folder / "hard.dat";
         }},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.name);
        WriteFile(folder / "in.dat", plain);
        const fs::path output = spelling.make();
        ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "in.dat", output));
        EXPECT_EQ(ReadFile(folder / "in.dat"), ciphered);
        // The links are removed after each pass; fs::remove returns false without error when the
        // name is absent.
        fs::remove(folder / "link.dat");
        fs::remove(folder / "hard.dat");
    }
}

TEST_F(FileEncryptTest, NameDifferingOnlyInCaseIsAnotherFile) {
    const std::string plain = Pattern(5000);
    // Two names differing only in case are treated as two files, and the longer one is fully
    // replaced by the enciphered 5,000 bytes.
    WriteFile(folder / "save.zqv", plain);
    WriteFile(folder / "SAVE.ZQV", Pattern(90000));
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "save.zqv", folder / "SAVE.ZQV"));
    EXPECT_EQ(ReadFile(folder / "save.zqv"), plain);
    EXPECT_EQ(ReadFile(folder / "SAVE.ZQV"), XorRekeyed(KeyOf(kPassword), plain));
}

TEST_F(FileEncryptTest, LongerExistingOutputIsTruncated) {
    const std::string plain = Pattern(40000);
    WriteFile(folder / "in.dat", plain);
    // An output of 200,000 bytes must shrink to the 40,000 enciphered bytes rather than keep a
    // tail of the old contents.
    WriteFile(folder / "out.ZQV", Pattern(200000));
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "out.ZQV"));
    EXPECT_EQ(ReadFile(folder / "out.ZQV"), XorRekeyed(KeyOf(kPassword), plain));
}

TEST_F(FileEncryptTest, EmptyFileIsCopied) {
    // A zero-length input still replaces the output with an empty file; it reports only the
    // initial 0 and never yields.
    WriteFile(folder / "empty.dat", "");
    WriteFile(folder / "out.ZQV", "old contents");
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "empty.dat", folder / "out.ZQV"));
    EXPECT_EQ(ReadFile(folder / "out.ZQV"), "");
    EXPECT_EQ(progress, (std::vector<std::int32_t>{0}));
    // Onto itself there is nothing to copy.
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "empty.dat", folder / "empty.dat"));
    EXPECT_TRUE(fs::exists(folder / "empty.dat"));
}

TEST_F(FileEncryptTest, MissingInputIsTheCallersError) {
    // A missing input surfaces as the library's filesystem_error, with status Failed and no output
    // file created.
    EXPECT_THROW(control.FileEncrypt(kPassword, folder / "none.dat", folder / "out.ZQV"),
                 fs::filesystem_error);
    EXPECT_EQ(control.LastStatus(), CipherStatus::Failed);
    EXPECT_FALSE(fs::exists(folder / "out.ZQV"));
}

TEST_F(FileEncryptTest, UnwritableOutputFailsAndReportsCompletion) {
    WriteFile(folder / "in.dat", Pattern(1000));
    fs::create_directory(folder / "a folder");
    // One output sits in a folder that does not exist and the other names a folder. Both fail but
    // still report 100 at the end, and neither folder is created nor removed.
    const std::vector<fs::path> outputs = {folder / "missing" / "out.ZQV", folder / "a folder"};
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.string());
        progress.clear();
        EXPECT_FALSE(control.FileEncrypt(kPassword, folder / "in.dat", output));
        EXPECT_EQ(control.LastStatus(), CipherStatus::Failed);
        EXPECT_EQ(progress.back(), 100);
    }
    EXPECT_TRUE(fs::is_directory(folder / "a folder"));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(FileEncryptTest, SecondCallDuringYieldIsRefused) {
    const std::string plain = Pattern(1000);
    WriteFile(folder / "in.dat", plain);
    bool refused = false;
    // The nested call from inside a yield throws logic_error and writes nothing, while the outer
    // call finishes normally.
    onYield = [&] {
        try {
            control.FileEncrypt(kPassword, folder / "in.dat", folder / "other.ZQV");
        } catch (const std::logic_error&) {
            refused = true;
        }
    };
    ASSERT_TRUE(control.FileEncrypt(kPassword, folder / "in.dat", folder / "out.ZQV"));
    EXPECT_TRUE(refused);
    EXPECT_FALSE(fs::exists(folder / "other.ZQV"));
    EXPECT_EQ(ReadFile(folder / "out.ZQV"), XorRekeyed(KeyOf(kPassword), plain));
}

}  // namespace
