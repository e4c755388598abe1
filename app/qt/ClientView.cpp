/*
 * Copies the exposed part of an image drawn elsewhere to the widget; the canvas is held by
 * reference and must outlive it.
 */
#include "app/qt/ClientView.h"

#include <QPaintEvent>
#include <QPainter>

namespace kz::qt {

ClientView::ClientView(const QtCanvas& canvas) : canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ClientView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.Image(), event->rect());
}

}  // namespace kz::qt
