#pragma once
// Windows-1252 bytes to the screen's Unicode text and back.
//
//   ToQString("Qur\x92\x61n")  ⇒ u"Qur’an"
//   ToCp1252(u"Mūsā ’")        ⇒ "Musa \x92"  (nearest form for what the page lacks)

#include <QString>
#include <string>
#include <string_view>

#include "platform/cp1252.h"

namespace platform {

inline QString ToQString(std::string_view cp1252) {
  const std::u16string text = Cp1252ToUtf16(cp1252);
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::string ToCp1252(const QString& text) { return ToCp1252Nearest(text.toStdString()); }

}  // namespace platform
