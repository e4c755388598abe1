// Printing the client-area image on a printer or into a PDF file.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace kz::qt {

class PagePrinter {
  public:
    PagePrinter();
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // Sends later prints as PDF to this file; an empty path goes back to the
    // printer.
    void SetOutputFile(const QString& path);
    // Without any printer on the system prints go into a PDF file: this one,
    // until a file or printer is chosen.
    void OfferFile(const QString& path);
    // The modal printer setup dialog; what is chosen there applies to later prints.
    void ShowSetup(QWidget* parent);
    // Prints the image as large as it fits on the page, keeping its proportions.
    // False when the printer or file could not be opened.
    bool Print(const QImage& image);

  private:
    QPrinter& Printer();

    std::unique_ptr<QPrinter> printer_;
};

}  // namespace kz::qt
