#include "cli/WholeNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace kz::cli {
namespace {

constexpr auto MaxSeed = std::numeric_limits<std::uint64_t>::max();

TEST(WholeNumber, TakesAllOfTheTextInTheTypesRange) {
    struct Case {
        std::string_view text;
        std::optional<std::uint64_t> unsignedValue;
        std::optional<int> intValue;
    };
    const Case cases[] = {
        {"0", 0, 0},
        {"42", 42, 42},
        {"007", 7, 7},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648u, std::nullopt},
        {"18446744073709551615", MaxSeed, std::nullopt},
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"-1", std::nullopt, -1},
        {"", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"8x", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WholeNumber<std::uint64_t>(c.text), c.unsignedValue) << '"' << c.text << '"';
        EXPECT_EQ(WholeNumber<int>(c.text), c.intValue) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace kz::cli
