#include "app/qt/RunInputFilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kz::qt {
namespace {

enum class Handling { PassOn, Swallow, Refuse };

// How an event of the window is handled during a run: input is swallowed as
// taken; the close and drag events are refused, so that the window stays
// open and the drag is declined.
Handling HandlingOf(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return Handling::Swallow;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return Handling::Refuse;
        default:
            return Handling::PassOn;
    }
}

bool IsEscPress(const QEvent& event) {
    return event.type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
}

}  // namespace

RunInputFilter::RunInputFilter(QWidget& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

RunInputFilter::~RunInputFilter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool RunInputFilter::OfWindow(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget != nullptr && (widget == &window_ || window_.isAncestorOf(widget));
}

bool RunInputFilter::eventFilter(QObject* watched, QEvent* event) {
    // The menus' shortcuts go to their actions, which are no widgets.
    if (event->type() == QEvent::Shortcut) return true;
    const Handling handling = HandlingOf(event->type());
    if (handling == Handling::PassOn || !OfWindow(watched)) return false;
    if (IsEscPress(*event) || event->type() == QEvent::Close) stopAsked_ = true;
    // A taken shortcut override makes the key come as a key press, swallowed here.
    event->setAccepted(handling == Handling::Swallow);
    return true;
}

}  // namespace kz::qt
