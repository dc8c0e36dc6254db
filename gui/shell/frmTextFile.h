#pragma once
#include <filesystem>

#include "gui/shell/ChildForm.h"

class QPlainTextEdit;

// A text file read inside the game (a game's log), for a desktop that has no viewer
// of its own for it.
class frmTextFile : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTextFile";
    explicit frmTextFile(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Shows the file's text under its name; a file that cannot be read shows nothing.
    void ShowFile(const std::filesystem::path& file);

    QPlainTextEdit* txtFile;
};
