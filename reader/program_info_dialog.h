#pragma once
// The program information DLG_INFO, procedure PROGRAMINFO: the free memory in
// bytes and the free system and user resources in percent, taken when it
// opens, in the desktop font (the memory figure smaller where its digits
// would cross the line beside it).
//
//   1309 (Selesai), Enter ⇒ closes
//   1302 (Info)           ⇒ help topic 1304
//   Esc, the close button ⇒ nothing

#include <QFont>
#include <QWidget>

#include "platform/gui/dialog.h"

namespace reader {

inline constexpr int kInfoFreeMemory = 1;
inline constexpr int kInfoSystemResources = 2;
inline constexpr int kInfoUserResources = 3;

class ProgramInfoDialog : public platform::DialogProcedure {
 public:
  explicit ProgramInfoDialog(QFont font) : font_(std::move(font)) {}
  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  void FitMemoryFigure();
  QFont font_;
};

void RunProgramInfoDialog(QWidget* owner, const QFont& desk_font);

}  // namespace reader
