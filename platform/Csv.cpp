/*
 * Reads comma-separated rows one at a time from a stream and quotes single fields for writing.
 */
#include "platform/Csv.h"

// Returns false only when the stream is already at its end, so a last row with no newline is still
// returned: "a,b" gives ["a", "b"].
bool ReadCsvRow(std::istream& in, std::vector<std::string>& fields) {
    fields.clear();
    if (in.peek() == std::char_traits<char>::eof()) return false;
    std::string field;
    bool quoted = false;
    bool any = false;
    for (int ch; (ch = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        const char c = static_cast<char>(ch);
        if (quoted) {
            if (c == '"') {
                // A doubled quote inside quotes stands for one literal quote.
                if (in.peek() == '"') {
                    field += '"';
                    in.get();
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            // A quote anywhere in an unquoted field starts quoting, and characters after the
            // closing quote join the same field.
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    if (any) fields.push_back(std::move(field));
    return any;
}

std::string CsvField(const std::string& text) {
    // Text with no comma, quote, CR or LF is returned as it is; otherwise it is wrapped and each
    // quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}
