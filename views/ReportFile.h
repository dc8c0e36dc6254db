#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class Game;

// Where a report or export went: its full path, and whether no file of that name was
// there before (a file made only for printing is deleted afterwards).
struct ReportFile {
    std::filesystem::path Path;
    bool IsNew = false;
};

// One text file of the reports folder, written as other programs and printers read
// them: single-byte text (Latin-1, "?" for any other character), every line ended by
// CR LF. The lines are gathered first and the file is put in place whole, through a
// temporary name, so a failed run never leaves half a report behind.
class ReportWriter {
public:
    // The file is named `owner` (a school's name, or nothing) followed by `suffix`
    // ("stats2003.txt"); the owner is made a plain name of the reports folder,
    // whatever it holds.
    ReportWriter(Game& game, std::string_view owner, std::string_view suffix);

    void Line(std::string_view text = {});
    // Writes the file and reports where it went.
    ReportFile Finish();

private:
    std::filesystem::path path_;
    std::string text_;
};

// A fixed column: the text cut to the width, then padded with blanks to it.
std::string Pad(std::string_view text, int width);
std::string Pad(long long number, int width);
// An average or a percentage as the reports write it: one decimal, halves to the even
// digit, pattern "0.0".
std::string AverageText(double value);
