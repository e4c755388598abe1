// Waiting for what is already queued on the event loop, such as a paint a
// command requested.
#pragma once

#include <QObject>
#include <QTest>
#include <QTimer>

namespace kz::qt {

// Runs the event loop until every call queued before this one has run: a call
// queued now runs after them. False when that takes longer than the timeout.
[[nodiscard]] inline bool RunQueuedCalls() {
    QObject receiver;
    bool reached = false;
    QTimer::singleShot(0, &receiver, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; });
}

}  // namespace kz::qt
