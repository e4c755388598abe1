/*
 * Places message boxes by adding an offset to the window's top-left corner, which is read again
 * for each box so that it follows a window that has moved. Any answer but Yes counts as false.
 */
#include "app/window/WindowMessages.h"

namespace kz {

bool AskAt(Host& host, Point offset, const std::string& text) {
    const Point corner = host.WindowPosition();
    return host.ShowPositionedMessage(MessageKindYesNo, corner.x + offset.x, corner.y + offset.y,
                                      text) == MessageYes;
}

bool AskQuestion(Host& host, const std::string& text) {
    return AskAt(host, {QuestionLeft, MessageRow}, text);
}

void TellAt(Host& host, Point offset, const std::string& text) {
    const Point corner = host.WindowPosition();
    host.ShowPositionedMessage(MessageKindOk, corner.x + offset.x, corner.y + offset.y, text);
}

}  // namespace kz
