/*
 * Gathers report lines in memory, each turned to Latin-1 and ended by CR LF, and puts the file in
 * place whole through a temporary name. The constructor fixes the path and creates the folder,
 * Line appends text, and Finish writes the file and must come last. Pad and AverageText give the
 * fixed columns that the report writers build their rows from.
 */
#include "views/ReportFile.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {
// UTF-8 to Latin-1: characters past U+00FF, and broken sequences, become "?".
std::string ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Lead bytes from 0xC0 start two bytes, from 0xE0 three and from 0xF0 four. A stray
        // continuation byte (0x80 to 0xBF) counts as one byte and becomes "?". For example, C3 A9
        // gives (0x03 << 6) | 0x29 = 0xE9.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        unsigned code = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        // A sequence cut off by the end of the text is not whole.
        bool whole = length > 1 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        out += whole && code <= 0xFF ? static_cast<char>(code) : '?';
        // A broken sequence moves on one byte only, so the bytes after its lead are read again as
        // leads.
        i += whole ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}
}  // namespace

ReportWriter::ReportWriter(Game& game, std::string_view owner, std::string_view suffix) {
    const fs::path folder = game.File(paths::kReportsFolder);
    // The folder is created here, before any line is written.
    fs::create_directories(folder);
    path_ = folder / ((owner.empty() ? std::string() : SafeFileName(owner)) + std::string(suffix));
}

void ReportWriter::Line(std::string_view text) {
    text_ += ToLatin1(text);
    text_ += "\r\n";
}

ReportFile ReportWriter::Finish() {
    // IsNew is judged before writing, so a report that overwrites an older file has IsNew false
    // and survives a print.
    ReportFile file{path_, !fs::exists(path_)};
    fs::path temporary = path_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        out.close();
        // The check comes after close, so it also catches a failed final flush.
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error("The file " + path_.string() + " could not be written.");
        }
    }
    // Replaces any earlier file of that name.
    fs::rename(temporary, path_);
    return file;
}

std::string Pad(std::string_view text, int width) {
    // The text is cut to the width, then padded: Pad("Smith", 8) gives "Smith   " and
    // Pad("Washington", 8) gives "Washingt".
    std::string field(text.substr(0, static_cast<std::size_t>(width)));
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
}

std::string Pad(long long number, int width) {
    return Pad(std::to_string(number), width);
}

std::string AverageText(double value) {
    return OneDecimal(value);
}
