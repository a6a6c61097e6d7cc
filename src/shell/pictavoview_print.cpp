#include "render/fulldlg.h"
#include "render/printpage.h"
#include "shell/pictavoview.h"
#include "shell/progresswork.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace pictavo {

QPrinter& CPictavoView::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void CPictavoView::OnButtonFull() {
  auto* preview = new CFullDlg(this);  // deletes itself when closed, or goes with the view
  preview->canvas = &canvas_;
  preview->ShowOverScreen();
}

void CPictavoView::PrintOn(QPrinter& printer, LongWork& work) {
  // A PDF file is written through a temporary file, so a failure leaves no broken PDF.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    const ImageWriteResult written = PrintCanvasToPdfFile(canvas_, printer, work);
    if (written.ok) {
      canvas_.ShowOutputShortfalls(tr("Print"));
    } else {
      ShowPrintFailure(written.error);
    }
    return;
  }
  if (PrintCanvas(canvas_, printer, work)) {
    canvas_.ShowOutputShortfalls(tr("Print"));
    return;
  }
  ShowPrintFailure(tr("Printing failed: %1 could not be opened. Check the printer, or choose "
                      "another printer or file with Print.")
                       .arg(printer.printerName()));
}

void CPictavoView::ShowPrintFailure(const QString& text) {
  QMessageBox failure(QMessageBox::Warning, tr("Print"), text, QMessageBox::Ok, window());
  failure.setObjectName(QStringLiteral("printFailure"));
  failure.exec();
}

void CPictavoView::OnFilePrint() {
  QPrintDialog dialog(&Printer(), window());
  dialog.setObjectName(QStringLiteral("printDialog"));
  // The collage is one page.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return;
  ProgressWork work(this);
  PrintOn(Printer(), work);
}

void CPictavoView::OnFilePrintDirect() {
  QPrinter& printer = Printer();
  // Without any printer Qt falls back to a PDF file, which then has no name.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
    QMessageBox none(QMessageBox::Information, tr("Quick Print"),
                     tr("No printer is set up. Use Print to choose a printer or to print to a "
                        "PDF file."),
                     QMessageBox::Ok, window());
    none.setObjectName(QStringLiteral("noPrinter"));
    none.exec();
    return;
  }
  ProgressWork work(this);
  PrintOn(printer, work);
}

void CPictavoView::OnFilePrintPreview() {
  QPrintPreviewDialog preview(&Printer(), window());
  preview.setObjectName(QStringLiteral("printPreview"));
  // The preview asks for its pages while it lays itself out, so they are drawn in one go.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { PrintCanvas(canvas_, *printer); });
  preview.exec();
}

void CPictavoView::OnFilePrintSetup() {
  QPageSetupDialog setup(&Printer(), window());
  setup.setObjectName(QStringLiteral("printSetup"));
  setup.exec();
}

}  // namespace pictavo
