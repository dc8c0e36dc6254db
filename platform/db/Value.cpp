/*
 * Reads a field value as a whole number, a real or text, and compares values as the database does.
 * Text is trimmed and read through strtod, so leading digits count, and text with no number reads
 * as zero, like a null.
 */
#include "platform/db/Value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Numeric.h"

std::int64_t Value::AsInt() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    // RoundHalfEven takes 2.5 to 2 and 3.5 to 4.
    if (auto d = std::get_if<double>(&v_)) return RoundHalfEven(*d);
    if (auto s = std::get_if<std::string>(&v_)) {
        const std::string t = Trim(*s);
        if (t.empty()) return 0;
        char* end = nullptr;
        const double d = std::strtod(t.c_str(), &end);
        // If end is still at the start, no number was found: "abc" reads as 0, while "12abc" reads
        // as 12.
        return end == t.c_str() ? 0 : RoundHalfEven(d);
    }
    return 0;
}

double Value::AsDouble() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto s = std::get_if<std::string>(&v_)) {
        const std::string t = Trim(*s);
        char* end = nullptr;
        const double d = std::strtod(t.c_str(), &end);
        return end == t.c_str() ? 0.0 : d;
    }
    return 0.0;
}

std::string Value::AsText() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v_)) {
        // Shortest text that reads back as the same double: 0.1 -> "0.1", 2.0 -> "2".
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, end);
    }
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    return {};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string NoCaseKey(std::string_view text) {
    std::string key(text);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

bool Value::SameAs(const Value& other) const {
    // A null equals only another null, never 0 or empty text.
    if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
    if (IsText() && other.IsText()) return EqualsNoCase(AsText(), other.AsText());
    // When one side is text, both compare as text: integer 2 and real 2.0 both match "2", since
    // AsText prints 2.0 as "2", but neither matches "2.0".
    if (IsText() || other.IsText()) return EqualsNoCase(AsText(), other.AsText());
    // Integers and reals meet as doubles, so 2 equals 2.0.
    return AsDouble() == other.AsDouble();
}
