#include "reader/program_info_dialog.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <string>

#include "platform/gui/shell.h"
#include "platform/system_info.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"

namespace reader {

namespace {

// The smallest pixel size the memory figure is drawn in.
constexpr int kSmallestFigurePixels = 6;

}  // namespace

bool ProgramInfoDialog::OnInitDialog() {
  for (int id : {kInfoFreeMemory, kInfoSystemResources, kInfoUserResources}) SetItemFont(id, font_);
  SetItemText(kInfoFreeMemory, std::to_string(platform::FreeMemoryBytes()));
  FitMemoryFigure();
  SetItemText(kInfoSystemResources, std::to_string(platform::FreeSystemResourcesPercent()));
  SetItemText(kInfoUserResources, std::to_string(platform::FreeUserResourcesPercent()));
  return true;
}

// The figure has as many digits as the machine has memory, more than the
// eight its column was made for: it is drawn smaller until it fits between
// the frame and the line beside it.
void ProgramInfoDialog::FitMemoryFigure() {
  QWidget* figure = Item(kInfoFreeMemory);
  if (figure == nullptr) return;
  const auto& controls = dialog()->dialog_template().controls;
  const auto entry = std::find_if(controls.begin(), controls.end(),
                                  [](const auto& c) { return c.id == kInfoFreeMemory; });
  if (entry == controls.end()) return;
  const int room = dialog()->MapDialogRect(entry->rect).width();
  const QString text = QString::fromStdString(ItemText(kInfoFreeMemory));
  QFont font = font_;
  int pixels = QFontInfo(font).pixelSize();
  while (pixels > kSmallestFigurePixels && QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPixelSize(--pixels);
  }
  if (font != font_) figure->setFont(font);
}

bool ProgramInfoDialog::OnCommand(int id, int) {
  switch (id) {
    case kButtonSelesai: EndDialog(1); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpProgramInfo);
      return true;
    default: return false;  // Esc and the close button among them
  }
}

void RunProgramInfoDialog(QWidget* owner, const QFont& desk_font) {
  ProgramInfoDialog dialog(desk_font);
  platform::RunModalDialog(kDlgInfo, owner, dialog);
}

}  // namespace reader
