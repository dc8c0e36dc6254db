/*
 * Splits a stored name such as "3. Kettlegate State" into seed 3 and the text after its first
 * space; text not starting with a digit is all name, and with no space the name is empty.
 */
#include "league/StoredName.h"

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

StoredName ParseStoredName(std::string_view stored) {
    StoredName n;
    if (stored.empty() || !IsDigit(stored.front())) {
        n.Name = std::string(stored);
        return n;
    }
    size_t i = 0;
    while (i < stored.size() && IsDigit(stored[i])) n.Seed = n.Seed * 10 + (stored[i++] - '0');
    const size_t space = stored.find(' ');
    n.Name =
        space == std::string_view::npos ? std::string() : std::string(stored.substr(space + 1));
    return n;
}
