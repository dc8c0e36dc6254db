#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "cipher/FileBytes.h"
#include "league/GameFiles.h"
#include "support/FileSizeLimit.h"
#include "support/TestGame.h"

namespace {

using cipher_test::ReadFile;

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A text as long as a long game log, different for each number.
std::string Text(int n, size_t bytes = 140 * 1024) {
    std::string text = "text " + std::to_string(n) + "\r\n";
    text.resize(bytes, static_cast<char>('a' + n % 26));
    return text;
}

}  // namespace

// The texts handed over are on disk whole once Finish returns, also when the
// DayFiles ends without Finish; a name handed over twice keeps the later text, and
// a file written at once stands beside them.
TEST(DayFiles, EveryTextHandedOverIsWrittenWholeInItsOrder) {
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "Finish" : "ended");
        TempFolder folder;
        const auto file = [&folder](int n) { return folder.path() / ("Box" + std::to_string(n)); };
        {
            DayFiles day;
            for (int n = 0; n < 20; ++n) day.Write(file(n), Text(n));
            day.Write(file(3), Text(33, 100));
            day.WriteNow(file(40), Text(40, 10));
            EXPECT_EQ(ReadFile(file(40)), Text(40, 10));
            if (finish) day.Finish();
            EXPECT_EQ(day.Files().size(), 22u);
        }
        for (int n = 0; n < 20; ++n) EXPECT_EQ(ReadFile(file(n)), n == 3 ? Text(33, 100) : Text(n));
    }
}

// A file the disk fills in the middle of fails the day: waiting for the files
// reports it (and again), the day's next file is refused at once, and removing the
// day's files takes the half-written one with the others.
TEST(DayFiles, AFileTheWriterCannotFinishFailsTheDayAndIsRemoved) {
    TempFolder folder;
    DayFiles day;
    day.Write(folder.path() / "Box1.txt", Text(1, 1000));
    day.Finish();
    {
        const FileSizeLimit limit(4096);
        day.Write(folder.path() / "GameLog1.txt", Text(1));
        EXPECT_THROW(day.Finish(), GameFileError);
    }
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "GameLog1.txt"), 4096u)
        << "the writer stopped part-way";
    EXPECT_THROW(day.Finish(), GameFileError);
    EXPECT_THROW(day.Write(folder.path() / "Box2.txt", Text(2)), GameFileError);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Box2.txt"));

    day.RemoveAll();
    EXPECT_TRUE(Names(folder.path()).empty());
    EXPECT_TRUE(day.Files().empty());
    // The files of a day played again are written as before.
    day.Write(folder.path() / "Box1.txt", Text(1));
    day.Finish();
    EXPECT_EQ(ReadFile(folder.path() / "Box1.txt"), Text(1));
}

// A day undone while its writer still has a queue of files leaves none of them:
// the writer neither leaves one half-written nor creates one after the removal.
TEST(DayFiles, ADayRemovedWhileTheWriterIsBusyLeavesNoFile) {
    TempFolder folder;
    {
        DayFiles day;
        day.Write(folder.path() / "Big.txt", std::string(16 << 20, 'x'));
        for (int n = 0; n < 200; ++n)
            day.Write(folder.path() / ("GameLog" + std::to_string(n) + ".txt"), Text(n));
        day.RemoveAll();
        EXPECT_TRUE(Names(folder.path()).empty());
    }
    EXPECT_TRUE(Names(folder.path()).empty()) << "nothing is written after the removal";
}

// Texts short of a batch are written after a Flush without anyone waiting: the day
// goes on with its bookkeeping while they are written.
TEST(DayFiles, AFlushHasTheWriterStartWithoutAWait) {
    TempFolder folder;
    DayFiles day;
    const auto file = [&folder](int n) { return folder.path() / ("Box" + std::to_string(n)); };
    day.Write(file(0), Text(0));
    day.Finish();  // the writer is asleep
    day.Write(file(1), Text(1));
    day.Write(file(2), Text(2));
    day.Flush();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Names(folder.path()).size() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Names(folder.path()).size(), 3u) << "the writer waited for a full batch";
    day.Finish();
    EXPECT_EQ(ReadFile(file(2)), Text(2));
}

// The day's folder is made when missing, and looked for once a day: removed later in
// the day, the files still to be written to it fail the day as a full disk does.
TEST(DayFiles, TheFolderIsMadeOnceADay) {
    TempFolder root;
    const auto folder = root.path() / "log";
    DayFiles day;
    day.MakeFolder(folder);
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove(folder);
    day.MakeFolder(folder);
    EXPECT_FALSE(std::filesystem::exists(folder)) << "looked for again the same day";
    day.Write(folder / "Box1.txt", Text(1));
    EXPECT_THROW(day.Finish(), GameFileError);

    DayFiles next;
    next.MakeFolder(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the next day makes it again";
}

// A text written comes back emptied for the next game to fill, the largest first, so
// that its memory is freed by the thread that made it.
TEST(DayFiles, WrittenTextsComeBackEmptiedLargestFirst) {
    TempFolder folder;
    DayFiles day;
    EXPECT_EQ(day.TakeSpentText().capacity(), std::string().capacity()) << "nothing written";
    std::string small = Text(1, 100), large = Text(2);
    const size_t largeRoom = large.capacity();
    day.Write(folder.path() / "Box1.txt", std::move(small));
    day.Write(folder.path() / "GameLog1.txt", std::move(large));
    day.Finish();
    const std::string first = day.TakeSpentText();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(first.capacity(), largeRoom);
    EXPECT_GE(day.TakeSpentText().capacity(), 100u);
    EXPECT_EQ(day.TakeSpentText().capacity(), std::string().capacity());
    EXPECT_EQ(ReadFile(folder.path() / "GameLog1.txt"), Text(2)) << "written before it came back";
}
