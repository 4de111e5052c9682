#pragma once
// The desktop's print dialog, with a seam for tests: while a
// PrintDialogRecorder lives, no dialog shows and the printer prints into the
// PDF file the recorder names, as Qt's print-to-file does.
//
//   QPrinter printer;
//   if (RunPrintDialog(owner, printer)) { QPainter painter(&printer); ... }
//
//   PrintDialogRecorder printing("out.pdf");   // from here on no dialog shows
//   RunPrintDialog(owner, printer) ⇒ true, printer prints into out.pdf;
//   printing.calls() == 1

#include <string>

class QPrinter;
class QWidget;

namespace platform {

// True when the user chose to print; the printer is set up as chosen.
bool RunPrintDialog(QWidget* owner, QPrinter& printer);

class PrintDialogRecorder {
 public:
  // An empty `pdf_file` answers as Batal does.
  explicit PrintDialogRecorder(std::string pdf_file);
  ~PrintDialogRecorder();
  PrintDialogRecorder(const PrintDialogRecorder&) = delete;
  PrintDialogRecorder& operator=(const PrintDialogRecorder&) = delete;

  int calls() const { return calls_; }

 private:
  friend bool RunPrintDialog(QWidget*, QPrinter&);
  std::string pdf_file_;
  int calls_ = 0;
  PrintDialogRecorder* previous_;
};

}  // namespace platform
