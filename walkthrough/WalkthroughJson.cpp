/*
 * Converts a finished walk into JSON, with one small function for each level: steps hold moves,
 * moves hold blocks, and blocks may hold reasons and a trial. The ordered JSON type keeps keys in
 * the order they are added, so the order of the statements is the order of the output. Optional
 * parts are left out, not written as null. Nothing is computed here; the values come from the walk
 * as they stand.
 */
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
    // Reached only for a value outside the four enumerators.
    return "";
}

Json ItemJson(const WordedItem& item) {
    return Json::array({item.code, item.lines.title, item.lines.line2, item.lines.line3});
}

Json CellsJson(const std::vector<NamedCell>& cells) {
    // Starting from an explicit array makes an empty list come out as [] and not as null. The same
    // holds for the other lists here.
    Json json = Json::array();
    for (const NamedCell& c : cells) json.push_back(Json::array({c.x, c.y}));
    return json;
}

Json ReasonsJson(const std::vector<BlockReason>& reasons) {
    Json json = Json::array();
    for (const BlockReason& r : reasons) {
        json.push_back({{"item", ItemJson(r.marked.item)},
                        {"sentence", r.sentence},
                        {"cells", CellsJson(r.marked.cells)}});
    }
    return json;
}

// The replay's rank, board and candidates are not written; the enclosing block already gives its
// own rank.
Json TrialJson(const TrialReplay& trial) {
    Json passes = Json::array();
    for (const auto& pass : trial.passes) {
        Json digits = Json::array();
        for (const PlacedDigit& p : pass)
            digits.push_back({{"x", p.x}, {"y", p.y}, {"digit", p.digit}});
        passes.push_back(std::move(digits));
    }
    Json contradictions = Json::array();
    for (const MarkedItem& c : trial.contradictions) {
        contradictions.push_back({{"item", ItemJson(c.item)}, {"cells", CellsJson(c.cells)}});
    }
    return {{"x", trial.x},
            {"y", trial.y},
            {"digit", trial.digit},
            {"passes", std::move(passes)},
            {"contradictions", std::move(contradictions)}};
}

Json BlockJson(const ClosedPlace& p) {
    Json block{{"x", p.x}, {"y", p.y}, {"digit", p.digit}, {"rank", p.rank}};
    // Other ranks end here, so their blocks have no "items" or "reasons" keys at all, whereas a
    // rank from 2 to 7 has both, even when empty.
    if (p.rank < 2 || p.rank > 7) return block;
    block["items"] = ItemsJson(p.items);
    block["reasons"] = ReasonsJson(p.reasons);
    if (p.trial) block["trial"] = TrialJson(*p.trial);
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
        json.push_back(ItemJson(item));
    }
    return json;
}

// `out` must be an object or null. Fields of the same names are replaced and others are kept.
void AddWalkthroughFields(const Walkthrough& walk, nlohmann::ordered_json& out) {
    Json steps = Json::array();
    for (const WalkStep& step : walk.steps) steps.push_back(StepJson(step));
    out["steps"] = std::move(steps);
    out["solved"] = walk.solved;
    out["maxRank"] = walk.maxRank;
    if (!walk.end) return;
    Json end{{"board", walk.end->board}, {"solutions", walk.end->solutions}};
    if (walk.end->solutions == 1) end["solution"] = walk.end->solution;
    out["end"] = std::move(end);
}

}  // namespace kz
