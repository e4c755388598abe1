// An explanation item with the cells, digits and box it names, for tests.
#pragma once

#include "analysis/BlockExplanation.h"

namespace kz::testing {

inline ExplanationItem Item(int code, int x, int y, int x2, int y2, int d1, int d2, int box) {
    ExplanationItem item;
    item.code = code;
    item.x = x;
    item.y = y;
    item.x2 = x2;
    item.y2 = y2;
    item.d1 = d1;
    item.d2 = d2;
    item.box = box;
    return item;
}

}  // namespace kz::testing
