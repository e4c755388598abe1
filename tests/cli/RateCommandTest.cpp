#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Runner.h"
#include "support/CliRun.h"

namespace kz::cli {
namespace {

std::vector<nlohmann::json> Rate(const std::string& input) {
    const testing::CliResult r = testing::RunCliOn({"rate"}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.objects;
}

TEST(RateCommand, ReportsTheRatingOfEachQuestion) {
    // A complete grid with three cells emptied, then with a swappable
    // rectangle of 3s and 6s emptied (two solutions).
    const std::string threeSingles =
        ".713829569856412732635974186389157425928.436114726389572415863985673912431942658.";
    const std::string twoSolutions =
        "471.8295.985.4127.263597418638915742592874361147263895724158639856739124319426587";
    const auto objects = Rate(threeSingles + "\n" + twoSolutions + "\n");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], nlohmann::json::parse(R"({"line":1,"puzzle":")" + threeSingles +
                                                R"(","level":1,"levelName":"初級","minutes":0,
        "rank":1,"techSweeps":0,"n":30,"code":"D1R1N30S78","score":6})"));
    EXPECT_EQ(objects[1]["level"], 0);
    EXPECT_EQ(objects[1]["levelName"], "");
    EXPECT_EQ(objects[1]["n"], 0);
    EXPECT_EQ(objects[1]["code"], "");
}

}  // namespace
}  // namespace kz::cli
