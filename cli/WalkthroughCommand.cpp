/*
 * Defines the command that walks through a puzzle and rates it, either as JSON fields for each
 * puzzle or as sections of one HTML document. CheckFormat limits the format to these two, and
 * HtmlDocument yields a document only for html.
 */
#include "cli/Commands.h"
#include "walkthrough/WalkthroughHtml.h"
#include "walkthrough/WalkthroughJson.h"

namespace kz::cli {
namespace {

bool AsksForHtml(const CommandOptions& options) {
    return options.Value("--format") == "html";
}

// Returns the error text, or an empty string when the format is accepted; an absent option counts
// as jsonl.
std::string CheckFormat(const CommandOptions& options) {
    const auto format = options.Value("--format").value_or("jsonl");
    if (format == "jsonl" || format == "html") return "";
    return "--format is jsonl or html, not '" + format + "'";
}

void RunWalkthrough(Tables& t, const CommandOptions& options, Json& out) {
    const bool highSensitivity = options.Has("--high-sensitivity");
    // Copied before WalkThrough gets the tables, so the rating starts from the puzzle as given,
    // whatever the walk leaves in t.
    const Board question = t;
    AddWalkthroughFields(WalkThrough(t, highSensitivity), out);
    AddRatingFields(question, highSensitivity, out);
}

std::optional<Document> HtmlDocument(const CommandOptions& options) {
    if (!AsksForHtml(options)) return std::nullopt;
    // Captured by value below, so the section maker does not need the options to outlive this
    // call.
    const bool highSensitivity = options.Has("--high-sensitivity");
    return Document{WalkthroughHtmlOpening(),
                    [highSensitivity](Tables& t, long long line, const std::string& puzzle) {
                        return RatedWalkthroughSection(t, line, puzzle, highSensitivity);
                    },
                    WalkthroughHtmlClosing()};
}

}  // namespace

Command WalkthroughCommand() {
    return {"walkthrough",
            "the path step by step: why each move is forced and what blocks every other place "
            "(--format html: one printable document with a board per step)",
            {"--high-sensitivity"},
            RunWalkthrough,
            {{"--format", "jsonl|html"}, LanguageOption},
            CheckFormat,
            {},
            {},
            HtmlDocument};
}

}  // namespace kz::cli
