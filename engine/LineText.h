#pragma once
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The text of a play-by-play line while it is composed from its parts. The buffer is
// made by the first line (a game nobody reads composes none) and kept from line to
// line, so a line allocates nothing once the buffer is large enough, and a literal
// part is copied with its length known at compile time. A line of any length fits:
// the buffer grows when a part does not.
class LineText {
public:
    void Clear() { size_ = 0; }
    void Add(std::string_view part) { std::memcpy(Room(part.size()), part.data(), part.size()); }
    template <std::size_t N>
    void Add(const char (&literal)[N]) {
        std::memcpy(Room(N - 1), literal, N - 1);
    }
    void Add(int number) {
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        Add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    std::string_view View() const { return {buffer_.data(), size_}; }

private:
    // `n` more characters at the end of the text.
    char* Room(std::size_t n) {
        if (buffer_.size() - size_ < n) Grow(n);
        char* at = buffer_.data() + size_;
        size_ += n;
        return at;
    }
    [[gnu::noinline]] void Grow(std::size_t n) {
        buffer_.resize(std::max({std::size_t{256}, 2 * buffer_.size(), size_ + n}));
    }

    std::string buffer_;
    std::size_t size_ = 0;
};
