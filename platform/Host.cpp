/*
 * Turns a message kind into a button set, and the yes-or-no result of ShowMessageAt into
 * MessageYes or MessageNo.
 */
#include "platform/Host.h"

namespace kz {

int Host::ShowPositionedMessage(int kind, int x, int y, const std::string& text) {
    if (kind == MessageKindOk) {
        ShowMessageAt(MessageButtons::Ok, x, y, text);
        return 0;
    }
    if (kind == MessageKindYesNo) {
        return ShowMessageAt(MessageButtons::YesNo, x, y, text) ? MessageYes : MessageNo;
    }
    return 0;
}

}  // namespace kz
