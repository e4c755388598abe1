#include "dialogs/UnitAnalysisDialog.h"

#include <QPainter>

#include "app/UnitChart.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

constexpr QSize DialogSize{409, 481};

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

UnitAnalysisDialog::UnitAnalysisDialog(QWidget& mainWindow, Tables& t)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      t_(t),
      canvas_(DialogSize),
      radioGroup1_(Text("ユニット"), {Text("行"), Text("列"), Text("Box")}),
      radioGroup2_(Text("ユニットの位置"),
                   {Text("１"), Text("４"), Text("７"), Text("２"), Text("５"), Text("８"),
                    Text("３"), Text("６"), Text("９")},
                   3),
      close1_(Text("戻る")) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(Text("ユニット内分析"));
    setFont(DialogFont(12, true));
    setFixedSize(DialogSize);

    MakeHeadingPanel(panel1_, Text("ユニット内空きマス分析"));
    Place(*this, panel1_, "Panel1", QRect(72, 16, 249, 25));
    Place(*this, radioGroup1_, "RadioGroup1", QRect(72, 56, 81, 97));
    Place(*this, radioGroup2_, "RadioGroup2", QRect(168, 56, 153, 97));
    Place(*this, close1_, "Close1", QRect(160, 400, 75, 25));

    radioGroup1_.OnClick([this] { DrawChart(); });
    radioGroup2_.OnClick([this] { DrawChart(); });
    connect(&close1_, &QPushButton::clicked, this, [this] { accept(); });
}

void UnitAnalysisDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBesideMainWindow(*this, mainWindow_);
    DrawChart();
}

void UnitAnalysisDialog::DrawChart() {
    t_.UnitKind = radioGroup1_.ItemIndex() + 1;
    t_.UnitIndex = UnitIndexOfItem(radioGroup2_.ItemIndex());
    const QColor face = palette().color(QPalette::Window);
    canvas_.SetBrush(
        {Rgb{static_cast<std::uint8_t>(face.red()), static_cast<std::uint8_t>(face.green()),
             static_cast<std::uint8_t>(face.blue())}});
    canvas_.FillRect(0, 0, DialogSize.width(), DialogSize.height());
    DrawUnitChart(t_, canvas_);
    update();
}

void UnitAnalysisDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Image());
}

}  // namespace kz::dialogs
