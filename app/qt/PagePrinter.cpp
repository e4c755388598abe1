/*
 * A single QPrinter, created on first use and then kept, carries the chosen output from the file
 * and setup calls to later prints.
 */
#include "app/qt/PagePrinter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kz::qt {

// Constructor and destructor stand here because unique_ptr needs the complete QPrinter, which the
// header only declares.
PagePrinter::PagePrinter() = default;
PagePrinter::~PagePrinter() = default;

QPrinter& PagePrinter::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
        }
    }
    return *printer_;
}

void PagePrinter::SetOutputFile(const QString& path) {
    QPrinter& printer = Printer();
    printer.setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

void PagePrinter::OfferFile(const QString& path) {
    QPrinter& printer = Printer();
    // Fills in a missing name only, so a file chosen earlier is kept.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        printer.setOutputFileName(path);
    }
}

void PagePrinter::ShowSetup(QWidget* parent) {
    QPrintDialog dialog(&Printer(), parent);
    dialog.exec();
}

bool PagePrinter::Print(const QImage& image) {
    QPainter painter;
    if (!painter.begin(&Printer())) return false;
    const QRect page = painter.viewport();
    // An 800 x 600 image on a 4000 x 6000 page is scaled by 5, the smaller ratio, to 4000 x 3000.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    return painter.end();
}

}  // namespace kz::qt
