#include "walkthrough/WalkthroughJson.h"

namespace kz {
namespace {

using Json = nlohmann::ordered_json;

const char* UnitName(SingleFound unit) {
    switch (unit) {
        case SingleFound::Box:
            return "box";
        case SingleFound::Column:
            return "column";
        case SingleFound::Row:
            return "row";
        case SingleFound::Cell:
            return "cell";
    }
    return "";
}

Json BlockJson(const ClosedPlace& p) {
    Json block{{"x", p.x}, {"y", p.y}, {"digit", p.digit}, {"rank", p.rank}};
    if (p.rank < 2 || p.rank > 7) return block;
    block["items"] = ItemsJson(p.items);
    return block;
}

Json MoveJson(const WalkMove& m) {
    Json blocks = Json::array();
    for (const ClosedPlace& p : m.blocks) blocks.push_back(BlockJson(p));
    return {{"x", m.x},
            {"y", m.y},
            {"digit", m.digit},
            {"kind", m.kind},
            {"why", {{"unit", UnitName(m.why.unit)}, {"index", m.why.index}}},
            {"blocks", std::move(blocks)}};
}

Json StepJson(const WalkStep& step) {
    Json moves = Json::array();
    for (const WalkMove& m : step.moves) moves.push_back(MoveJson(m));
    return {{"rank", step.rank}, {"board", step.board}, {"moves", std::move(moves)}};
}

}  // namespace

Json ItemsJson(const std::vector<WordedItem>& items) {
    Json json = Json::array();
    for (const WordedItem& item : items) {
        json.push_back(
            Json::array({item.code, item.lines.title, item.lines.line2, item.lines.line3}));
    }
    return json;
}

void AddWalkthroughFields(const Walkthrough& walk, nlohmann::ordered_json& out) {
    Json steps = Json::array();
    for (const WalkStep& step : walk.steps) steps.push_back(StepJson(step));
    out["steps"] = std::move(steps);
    out["solved"] = walk.solved;
    out["maxRank"] = walk.maxRank;
}

}  // namespace kz
