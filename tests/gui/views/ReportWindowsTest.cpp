// The Output menu's files and the print window, on the shared career.

#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/views/ReportWindows.h"
#include "gui/views/frmPrintStats.h"
#include "support/CareerFixture.h"

namespace fs = std::filesystem;

namespace {
// Copies the shared career over hoopvale.dat in the fixture's folder, replacing any earlier copy,
// then starts the main window and refreshes the game state.
struct ReportWindows : WindowGame {
    ReportWindows() {
        fs::copy_file(SharedCareerFile(), folder.path() / "hoopvale.dat",
                      fs::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
    }
    // Runs an entry's command from the registry rather than through the menu.
    void Run(const char* entry) { mdi->Registry().Find(entry)->run(*mdi); }
};

// A print job that keeps each printed line in the caller's vector, which must outlive the job;
// Start always succeeds and End does nothing.
struct RecordingJob : PrintJob {
    std::vector<std::string>* lines;
    explicit RecordingJob(std::vector<std::string>* l) : lines(l) {}
    bool Start(std::string_view, int, bool) override { return true; }
    void PrintLine(std::string_view line) override { lines->emplace_back(line); }
    void End() override {}
};

TEST(ReportWindows, TheOutputEntriesWriteTheirFilesAndSaySo) {
    ReportWindows w;
    // Every Output entry writes into the reports folder, with the current year in each file name.
    const fs::path reports = w.folder.path() / "reports";
    const std::string year = std::to_string(w.game->CurrentYear);
    w.Run("mnuOutputMochDraft");
    EXPECT_EQ(w.ui.LastMessage(), "This season's Moch Draft can be found at " +
                                      (reports / (year + "MochDraft.txt")).string());
    w.Run("mnuOutputDraftQLY");
    EXPECT_TRUE(fs::exists(reports / ("QLYdraftpool" + year + ".txt")));
    w.Run("mnuOutputDraftMRB");
    EXPECT_EQ(w.ui.LastMessage(), "The draft pool has been saved in the file " +
                                      (reports / ("MRBdraftpool" + year + ".csv")).string());
}

TEST(ReportWindows, PrintToFileAndToARecordingPrinter) {
    ReportWindows w;
    std::string school = w.game->UserSchool;
    // The school comes from a callback, so the print window reads it again at each click.
    OpenPrintStats(*w.mdi, ReportKind::Roster, [&] { return school; });
    auto* print = w.mdi->Loaded<frmPrintStats>();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->windowTitle(), "Print Roster");
    std::vector<std::string> printed;
    int chosen = 0;
    std::optional<std::string> printer = "Office";
    // Counts the calls and returns the current printer; an empty optional means no printer was
    // picked.
    print->ChoosePrinter = [&] {
        ++chosen;
        return printer;
    };
    print->MakeJob = [&](const std::string&) { return std::make_unique<RecordingJob>(&printed); };
    const fs::path file = w.folder.path() / "reports" /
                          (school + "Roster" + std::to_string(w.game->CurrentYear) + ".txt");

    // Yes prints every line, and the file made for it goes.
    w.ui.answers = {true};
    // After the yes, every line goes through the recording job and the file written for printing
    // is removed.
    print->cmdPrint->click();
    EXPECT_EQ(w.ui.questions.back().text, "Do you wish to print this file?");
    EXPECT_GT(printed.size(), 8u);
    EXPECT_FALSE(fs::exists(file));

    // No printer chosen: no question, and the file written for it stays.
    printer.reset();
    // With no printer picked, Print asks nothing and leaves its file on disk.
    const auto questions = w.ui.questions.size();
    print->cmdPrint->click();
    EXPECT_EQ(w.ui.questions.size(), questions);
    EXPECT_TRUE(fs::exists(file));

    // Print to File names the file of the school chosen at the click.
    print->cmdFile->click();
    EXPECT_EQ(w.ui.LastMessage(), "Your team roster can be found at " + file.string());
    // Only the two Print clicks asked for a printer; Print to File does not.
    EXPECT_EQ(chosen, 2);
}
}  // namespace
