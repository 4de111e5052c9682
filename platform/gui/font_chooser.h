#pragma once
// The font chooser: a dialog from the program's own template that offers the
// desktop's faces, four styles and the usual sizes, shows a sample in the
// chosen font, starts from a font record and gives it back changed.
//
// The template keeps the standard chooser's control ids: 1136 the faces,
// 1137 the styles, 1138 the sizes (simple combo boxes), 1092 the sample
// text (hidden until a font is chosen), 1 OK and 2 cancel.
//
//   LogFont record = {height -13, weight 400, face "MS Sans Serif"};
//   ChooseFont(owner, record, kDlgFont)
//     ⇒ true and, say, {height -16, weight 700, face "DejaVu Sans"} after OK;
//       false and the record untouched after cancel
//
// Sizes are shown in points and kept as character heights in pixels at the
// desktop's 96 pixels per inch (10 points ⇒ height -13).
//
// In a test:
//   FontChooserRecorder fonts;                 // from here on nothing is shown
//   fonts.SetNextAnswer(IDOK, [](LogFont& r) { r.height = -16; });
//   fonts.SetNextAnswer(IDCANCEL);             // answers in order; then IDCANCEL
//   RunTheCode();
//   EXPECT_EQ(fonts.Calls()[0].record.face_name, "…");   // as it was offered
//   EXPECT_EQ(fonts.Calls()[0].dialog_template, &kDlgFont);

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/font_record.h"
#include "platform/messages.h"

class QWidget;

namespace platform {

inline constexpr int kFontFaceList = 1136;
inline constexpr int kFontStyleList = 1137;
inline constexpr int kFontSizeList = 1138;
inline constexpr int kFontSample = 1092;

// The sample of the choosers of Arabic faces: "bismi llāhi r-raḥmāni
// r-raḥīm", the opening words of every surah but one.
inline constexpr char16_t kArabicFontSample[] =
    u"\u0628\u0633\u0645 \u0627\u0644\u0644\u0647 \u0627\u0644\u0631\u062D\u0645\u0646 "
    u"\u0627\u0644\u0631\u062D\u064A\u0645";

struct FontChooserOptions {
  // Which installed faces to offer; all when empty.
  std::function<bool(const QString& family)> face_filter;
  // The face the chooser starts from for the record's face name (both
  // Windows-1252); the record's own when empty. The record takes the face
  // offered when the user confirms.
  std::function<std::string(const std::string& face_name)> shown_face;
  // The sample's text; the template's when empty.
  QString sample;
};

// True, with `record` changed, when the user confirmed; false, with `record`
// untouched, when the user cancelled.
bool ChooseFont(QWidget* owner, LogFont& record, const DialogTemplate& tmpl,
                const FontChooserOptions& options = {});

struct FontChooserCall {
  LogFont record;  // as offered, its shown face put in
  const DialogTemplate* dialog_template = nullptr;
  bool owned = false;  // an owner was given
  int answer = 0;      // IDOK or IDCANCEL
};

// While one exists, ChooseFont shows nothing: it records the call and
// answers with the next queued answer, or else IDCANCEL.
class FontChooserRecorder {
 public:
  using Change = std::function<void(LogFont& record)>;

  FontChooserRecorder();
  ~FontChooserRecorder();
  FontChooserRecorder(const FontChooserRecorder&) = delete;
  FontChooserRecorder& operator=(const FontChooserRecorder&) = delete;

  // IDOK confirms the record as `change` leaves it; IDCANCEL cancels.
  void SetNextAnswer(int id, Change change = {});
  const std::vector<FontChooserCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  struct Answer {
    int id;
    Change change;
  };
  friend bool ChooseFont(QWidget*, LogFont&, const DialogTemplate&, const FontChooserOptions&);
  bool Choose(FontChooserCall call, LogFont& record);

  FontChooserRecorder* previous_;
  std::deque<Answer> answers_;
  std::vector<FontChooserCall> calls_;
};

// Character height in pixels for a size in points, and back (rounded).
int HeightForPoints(int points);
int PointsForHeight(int height);

}  // namespace platform
