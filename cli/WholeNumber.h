// Whole numbers as the command line writes them.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kz::cli {

// The number that all of `text` writes in decimal digits (with a leading minus
// only for a signed T), if it fits in T; nothing otherwise, and for an empty text.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || next != end) return std::nullopt;
    return value;
}

}  // namespace kz::cli
