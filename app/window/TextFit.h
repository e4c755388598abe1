// Fitting UTF-8 text into a fixed number of character places.
#pragma once

#include <string>
#include <string_view>

namespace kz {

// The first `places` characters of `text`, padded with spaces to `places`.
std::string FitToWidth(std::string_view text, int places);

}  // namespace kz
