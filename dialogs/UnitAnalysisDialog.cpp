/*
 * Draws a chart for a chosen row, column or box on an off-screen canvas and shows it behind the
 * dialog's controls. Each showing and each click in either radio group leads to DrawChart, which
 * stores the selection in the caller's UnitChoice, clears the canvas and draws anew. paintEvent
 * only copies the finished image, so a repaint costs no new analysis.
 */
#include "dialogs/UnitAnalysisDialog.h"

#include <QPainter>

#include "app/commands/UnitChart.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

constexpr QSize DialogSize{409, 481};

constexpr const char* UnitKindItems[] = {QT_TRANSLATE_NOOP("Dialogs", "行"),
                                         QT_TRANSLATE_NOOP("Dialogs", "列"),
                                         QT_TRANSLATE_NOOP("Dialogs", "Box")};

}  // namespace

UnitAnalysisDialog::UnitAnalysisDialog(QWidget& mainWindow, const Tables& t, UnitChoice& unit)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      tables_(t),
      unit_(unit),
      canvas_(DialogSize),
      unitKindGroup_(QT_TRANSLATE_NOOP("Dialogs", "ユニット"), UnitKindItems),
      unitPositionGroup_(QT_TRANSLATE_NOOP("Dialogs", "ユニットの位置"), DigitItems, 3) {
    setObjectName(QStringLiteral("TForm3"));
    SetSourceText(*this, QT_TRANSLATE_NOOP("Dialogs", "ユニット内分析"));
    setFont(DialogFont(12, true));
    SetSourceText(backButton_, QT_TRANSLATE_NOOP("Dialogs", "戻る"));

    MakeHeadingPanel(heading_, QT_TRANSLATE_NOOP("Dialogs", "ユニット内空きマス分析"));
    Place(*this, heading_, "Panel1", QRect(72, 16, 249, 25));
    Place(*this, unitKindGroup_, "RadioGroup1", QRect(72, 56, 81, 97));
    Place(*this, unitPositionGroup_, "RadioGroup2", QRect(168, 56, 153, 97));
    Place(*this, backButton_, "Close1", QRect(160, 400, 75, 25));
    FitToTexts(*this, DialogSize);

    unitKindGroup_.OnClick([this] { DrawChart(); });
    unitPositionGroup_.OnClick([this] { DrawChart(); });
    connect(&backButton_, &QPushButton::clicked, this, [this] { accept(); });
}

void UnitAnalysisDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    FollowLanguageChange(*this, *event, DialogSize);
}

void UnitAnalysisDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBesideMainWindow(*this, mainWindow_);
    // Redrawn on each showing, since the tables may have changed while the dialog was hidden.
    DrawChart();
}

void UnitAnalysisDialog::DrawChart() {
    // Item indexes start at 0 and kinds at 1, so 行 gives 1 and Box gives 3.
    unit_.kind = unitKindGroup_.ItemIndex() + 1;
    unit_.index = UnitIndexOfItem(unitPositionGroup_.ItemIndex());
    const QColor face = palette().color(QPalette::Window);
    // Filling with the palette's window colour wipes the previous chart and lets the image blend
    // with the dialog's background.
    canvas_.SetBrush(
        {Rgb{static_cast<std::uint8_t>(face.red()), static_cast<std::uint8_t>(face.green()),
             static_cast<std::uint8_t>(face.blue())}});
    canvas_.FillRect(0, 0, DialogSize.width(), DialogSize.height());
    DrawUnitChart(tables_, unit_, canvas_);
    // Only schedules the repaint; the new chart appears when paintEvent next runs.
    update();
}

void UnitAnalysisDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Image());
}

}  // namespace kz::dialogs
