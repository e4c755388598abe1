/*
 * Frees link slots by zeroing their used marks and nothing else.
 */
#include "chains/Wires.h"

namespace kz {

void ClearAllWires(LinkStore& links) {
    links.WireUsed = {};
}

}  // namespace kz
