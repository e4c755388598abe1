/*
 * Replaces named placeholders in one pass from left to right. Inserted values aren't scanned
 * again, so braces inside a value stay as text.
 */
#include "texts/TextTemplate.h"

namespace kz {
namespace {

const TemplateValue* ValueOf(std::string_view name, std::initializer_list<TemplateValue> values) {
    for (const TemplateValue& v : values) {
        if (v.name == name) return &v;
    }
    return nullptr;
}

}  // namespace

std::string FillTemplate(std::string_view pattern, std::initializer_list<TemplateValue> values) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        const std::size_t close = pattern.find('}', open == std::string_view::npos ? at : open);
        // Without a complete pair of braces left, the rest is copied unchanged below.
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        text += pattern.substr(at, open - at);
        const TemplateValue* v = ValueOf(pattern.substr(open + 1, close - open - 1), values);
        // An unknown name is copied with its braces: "{a} {b}" with only a = 1 gives "1 {b}".
        text += v != nullptr ? std::string_view(v->value) : pattern.substr(open, close - open + 1);
        at = close + 1;
    }
    text += pattern.substr(at);
    return text;
}

}  // namespace kz
