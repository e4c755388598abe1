#include "app/window/TextFit.h"

namespace kz {

std::string FitToWidth(std::string_view text, int places) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < text.size() && count < places;) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) {
            len = 4;
        } else if (lead >= 0xE0) {
            len = 3;
        } else if (lead >= 0xC0) {
            len = 2;
        }
        out.append(text.substr(i, len));
        i += len;
        ++count;
    }
    out.append(static_cast<std::size_t>(places - count), ' ');
    return out;
}

}  // namespace kz
