#include "reader/program_info_dialog.h"

#include <string>

#include "platform/gui/shell.h"
#include "platform/system_info.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"

namespace reader {

bool ProgramInfoDialog::OnInitDialog() {
  for (int id : {kInfoFreeMemory, kInfoSystemResources, kInfoUserResources}) SetItemFont(id, font_);
  SetItemText(kInfoFreeMemory, std::to_string(platform::FreeMemoryBytes()));
  SetItemText(kInfoSystemResources, std::to_string(platform::FreeSystemResourcesPercent()));
  SetItemText(kInfoUserResources, std::to_string(platform::FreeUserResourcesPercent()));
  return true;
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
