// The main window's client area: shows the canvas image as it stands.
#pragma once

#include <QWidget>

#include "platform/qt/QtCanvas.h"

namespace kz::qt {

class ClientView final : public QWidget {
  public:
    explicit ClientView(const QtCanvas& canvas);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QtCanvas& canvas_;
};

}  // namespace kz::qt
