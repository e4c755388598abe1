// The unit analysis dialog TForm3 "ユニット内分析": a chart of where each digit
// can still go in one row, column or box, painted on the dialog's own image on
// activation and on each choice. The choices stay between openings.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/window/DialogChoices.h"
#include "dialogs/RadioGroup.h"
#include "model/Tables.h"
#include "platform/qt/QtCanvas.h"

namespace kz::dialogs {

class UnitAnalysisDialog final : public QDialog {
  public:
    UnitAnalysisDialog(QWidget& mainWindow, const Tables& t, UnitChoice& unit);

    // The dialog's client area as last drawn.
    const QImage& ChartImage() const { return canvas_.Image(); }

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Reads the choices into the unit choice and draws the chart afresh.
    void DrawChart();

    const QWidget& mainWindow_;
    const Tables& tables_;
    UnitChoice& unit_;
    qt::QtCanvas canvas_;
    QLabel heading_;
    RadioGroup unitKindGroup_, unitPositionGroup_;
    QPushButton backButton_;
};

}  // namespace kz::dialogs
