// What the main window takes in while a long run lets it process its events:
// the user's keys, clicks, wheel turns, context menus, shortcuts and drops are
// swallowed, so that nothing enters the workbench while an engine works; Esc
// and the close box are taken as the request to stop the run. It filters the
// application's events from its construction to its destruction.
#pragma once

#include <QObject>

class QWidget;

namespace kz::qt {

class RunInputFilter final : public QObject {
  public:
    explicit RunInputFilter(QWidget& window);
    ~RunInputFilter() override;
    RunInputFilter(const RunInputFilter&) = delete;
    RunInputFilter& operator=(const RunInputFilter&) = delete;

    // Whether Esc or the close box was used while filtering.
    bool StopAsked() const { return stopAsked_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The main window or one of its widgets.
    bool OfWindow(const QObject* watched) const;

    QWidget& window_;
    bool stopAsked_ = false;
};

}  // namespace kz::qt
