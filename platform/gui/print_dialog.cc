/*
 * Sends a print request to Qt's dialog, or to the newest recorder when one is registered. Each
 * recorder keeps the pointer it replaced and restores it on destruction, so nested recorders must
 * end in reverse order.
 */
#include "platform/gui/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace platform {
namespace {

PrintDialogRecorder* recorder = nullptr;

}  // namespace

bool RunPrintDialog(QWidget* owner, QPrinter& printer) {
  if (recorder != nullptr) {
    // Counted before the answer, so a refused request counts too.
    ++recorder->calls_;
    if (recorder->pdf_file_.empty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(recorder->pdf_file_));
    return true;
  }
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

PrintDialogRecorder::PrintDialogRecorder(std::string pdf_file)
    : pdf_file_(std::move(pdf_file)), previous_(recorder) {
  recorder = this;
}

PrintDialogRecorder::~PrintDialogRecorder() { recorder = previous_; }

}  // namespace platform
