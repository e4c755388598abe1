#include "chains/Wires.h"

namespace kz {

void ClearAllWires(Board& b) {
    b.WireUsed = {};
}

}  // namespace kz
