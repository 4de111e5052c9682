/*
 * Runs the font dialog on a copy of the caller's record, or lets a recorder answer in its place.
 * The procedure fills the three lists from that copy, and each change in them goes through Chosen,
 * which turns the lists back into a record and refuses unusable input. The sample and the OK
 * button share that check, so what is confirmed is what the sample can show. The caller's record
 * is written only after IDOK.
 */
#include "platform/gui/font_chooser.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/cp1252.h"
#include "platform/gui/dialog.h"
#include "platform/gui/log_font.h"
#include "platform/gui/static_controls.h"

namespace platform {
namespace {

// The styles in the order they are offered: weight and italic.
struct Style {
  const char* name;
  int16_t weight;
  bool italic;
};
// The order is part of the logic: OnInitDialog computes an index as 2 for bold plus 1 for italic,
// and Chosen reads the entry at the selected index.
constexpr std::array<Style, 4> kStyles = {{
    {"Biasa", FW_NORMAL, false},
    {"Miring", FW_NORMAL, true},
    {"Tebal", FW_BOLD, false},
    {"Tebal Miring", FW_BOLD, true},
}};

// Suggestions only; Chosen takes any whole size from 1 to 500.
constexpr std::array<int, 16> kSizes = {8,  9,  10, 11, 12, 14, 16, 18,
                                        20, 22, 24, 26, 28, 36, 48, 72};

class FontChooserProcedure : public DialogProcedure {
 public:
  FontChooserProcedure(LogFont& record, const FontChooserOptions& options)
      : record_(record), options_(options) {}

  bool OnInitDialog() override {
    QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
      if (QFontDatabase::isPrivateFamily(family)) continue;
      if (options_.face_filter && !options_.face_filter(family)) continue;
      ComboAddString(kFontFaceList, Utf8ToCp1252(family.toStdString()));
    }
    const std::string face = DesktopFaceFor(record_.face_name);
    // A face that is not installed, or was filtered out, falls back to the first one offered.
    if (ComboSelectExact(kFontFaceList, face) < 0) ComboSetCurSel(kFontFaceList, 0);

    for (const Style& style : kStyles) ComboAddString(kFontStyleList, style.name);
    // Weights are reduced to two: 600 and up count as bold, so a record of weight 500 comes back
    // as FW_NORMAL when confirmed.
    const bool bold = record_.weight >= 600;
    ComboSetCurSel(kFontStyleList, (bold ? 2 : 0) + (record_.italic != 0 ? 1 : 0));

    for (int size : kSizes) ComboAddString(kFontSizeList, std::to_string(size));
    const int points = PointsForHeight(record_.height);
    // A size outside the list is put in as text: height -17 gives 13 points, which kSizes lacks.
    if (ComboSelectExact(kFontSizeList, std::to_string(points)) < 0) {
      SetItemText(kFontSizeList, std::to_string(points));
    }
    if (auto* sample = dynamic_cast<StaticControl*>(ItemControl(kFontSample));
        sample != nullptr && !options_.sample.isEmpty())
      sample->SetScreenText(options_.sample);
    UpdateSample();
    return true;
  }

  bool OnCommand(int id, int notification) override {
    switch (id) {
      case kFontFaceList:
      case kFontStyleList:
      case kFontSizeList:
        if (notification == CBN_SELCHANGE || notification == CBN_EDITCHANGE) UpdateSample();
        return true;
      case IDOK:
        if (notification != BN_CLICKED) return false;
        // Chosen writes to record_ only once face and size have passed, so a refused OK leaves it
        // unchanged.
        if (!Chosen(record_)) return true;  // no usable face or size: stay open
        EndDialog(IDOK);
        return true;
      case IDCANCEL:
        if (notification == BN_CLICKED) EndDialog(IDCANCEL);
        return true;
      default: return false;
    }
  }

 private:
  // A miss leaves the selection alone and returns a negative index, on which the callers fall
  // back.
  int ComboSelectExact(int id, const std::string& text) {
    const int index = ComboFindStringExact(id, -1, text);
    if (index >= 0) ComboSetCurSel(id, index);
    return index;
  }

  // The record as the dialog now says; false when the face or size is not
  // usable.
  bool Chosen(LogFont& out) const {
    const std::string face = ItemText(kFontFaceList, kLogFontFaceMax);
    // atoi gives 0 for text that is no number, which the range check refuses. The upper bound of
    // 500 points gives height -667, well within int16_t.
    const int points = std::atoi(ItemText(kFontSizeList, 8).c_str());
    if (face.empty() || points < 1 || points > 500) return false;
    int style = ComboGetCurSel(kFontStyleList);
    if (style < 0) style = 0;
    out.face_name = face;
    out.height = static_cast<int16_t>(HeightForPoints(points));
    // Width 0 lets the font keep its natural proportions.
    out.width = 0;
    out.weight = kStyles[style].weight;
    out.italic = kStyles[style].italic ? 1 : 0;
    return true;
  }

  void UpdateSample() {
    // Starting from record_ keeps the fields the dialog does not offer. While a size is half typed
    // and unusable, the last sample stays.
    LogFont sample = record_;
    if (!Chosen(sample)) return;
    SetSampleFont(kFontSample, FontFromLogFont(sample));
    Show(kFontSample, true);
  }

  LogFont& record_;
  const FontChooserOptions& options_;
};

FontChooserRecorder* g_font_recorder = nullptr;

}  // namespace

// Adding 36, half the divisor, rounds to the nearest pixel: 10 points give 996 / 72, so 13,
// returned as -13. A negative height means character height rather than cell height.
int HeightForPoints(int points) { return -((points * 96 + 36) / 72); }

// The sign is dropped and 0 stands for 10 points. For -13 it is 984 / 96, so 10 again.
int PointsForHeight(int height) {
  const int pixels = std::abs(height);
  return pixels == 0 ? 10 : (pixels * 72 + 48) / 96;
}

bool ChooseFont(QWidget* owner, LogFont& record, const DialogTemplate& tmpl,
                const FontChooserOptions& options) {
  // shown_face changes only this copy, so cancelling also drops the substituted face.
  LogFont changed = record;
  if (options.shown_face) changed.face_name = options.shown_face(record.face_name);
  if (g_font_recorder != nullptr) {
    return g_font_recorder->Choose(
        {.record = changed, .dialog_template = &tmpl, .owned = owner != nullptr}, record);
  }
  FontChooserProcedure procedure(changed, options);
  DialogOptions dialog_options;
  dialog_options.cancel_id = IDCANCEL;
  dialog_options.default_id = IDOK;
  if (RunModalDialog(tmpl, owner, procedure, dialog_options) != IDOK) return false;
  record = changed;
  return true;
}

FontChooserRecorder::FontChooserRecorder() : previous_(g_font_recorder) { g_font_recorder = this; }
FontChooserRecorder::~FontChooserRecorder() { g_font_recorder = previous_; }

void FontChooserRecorder::SetNextAnswer(int id, Change change) {
  answers_.push_back({id, std::move(change)});
}

bool FontChooserRecorder::Choose(FontChooserCall call, LogFont& record) {
  // With no answer queued, this default cancels.
  Answer answer{IDCANCEL, {}};
  if (!answers_.empty()) {
    answer = std::move(answers_.front());
    answers_.pop_front();
  }
  call.answer = answer.id == IDOK ? IDOK : IDCANCEL;
  // Copied before call is moved away. The recorded call keeps the record as offered, and the
  // change applies to this copy.
  LogFont changed = call.record;
  calls_.push_back(std::move(call));
  if (answer.id != IDOK) return false;
  if (answer.change) answer.change(changed);
  record = changed;
  return true;
}

}  // namespace platform
