// Sentences as whole templates with named placeholders ("{cell} に {digit}
// を置くと…"), so that a translation can put the parts in its own order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kz {

struct TemplateValue {
    std::string_view name;
    std::string value;
};

// `pattern` with every "{name}" replaced by its value; a placeholder without
// a value stays as it is.
std::string FillTemplate(std::string_view pattern, std::initializer_list<TemplateValue> values);

}  // namespace kz
