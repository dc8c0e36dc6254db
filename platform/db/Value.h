#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// One field's value as the database hands it over: null, whole number, real or text.
// The readers are forgiving in the way the game's data needs: a null reads as 0 or
// as empty text, and a real read as a whole number is rounded half to even.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(unsigned v) : v_(static_cast<std::int64_t>(v)) {}
    Value(short v) : v_(static_cast<std::int64_t>(v)) {}
    Value(bool v) : v_(static_cast<std::int64_t>(v ? 1 : 0)) {}
    Value(double v) : v_(v) {}
    Value(float v) : v_(static_cast<double>(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(const char* v) : v_(std::string(v)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool IsReal() const { return std::holds_alternative<double>(v_); }
    bool IsText() const { return std::holds_alternative<std::string>(v_); }

    std::int64_t AsInt() const;
    double AsDouble() const;
    std::string AsText() const;
    // Convenience for the many 16-bit game values.
    int AsInt32() const { return static_cast<int>(AsInt()); }

    // Equality as the game's data compares: numbers by value, text without regard to case.
    bool SameAs(const Value& other) const;

    const std::variant<std::monostate, std::int64_t, double, std::string>& raw() const {
        return v_;
    }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

// Case-blind text comparison, as every text column of the database compares.
bool EqualsNoCase(std::string_view a, std::string_view b);

// The text as a key that matches where the database's comparison matches: ASCII letters
// folded to lower case, every other byte kept (the engine folds nothing else).
std::string NoCaseKey(std::string_view text);
