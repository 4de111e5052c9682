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

#include <QString>
#include <functional>

#include "platform/dialog_template.h"
#include "platform/log_font_record.h"

class QWidget;

namespace platform {

inline constexpr int kFontFaceList = 1136;
inline constexpr int kFontStyleList = 1137;
inline constexpr int kFontSizeList = 1138;
inline constexpr int kFontSample = 1092;

struct FontChooserOptions {
  // Which installed faces to offer; all when empty.
  std::function<bool(const QString& family)> face_filter;
};

bool ChooseFont(QWidget* owner, LogFont& record, const DialogTemplate& tmpl,
                const FontChooserOptions& options = {});

// Character height in pixels for a size in points, and back (rounded).
int HeightForPoints(int points);
int PointsForHeight(int height);

}  // namespace platform
