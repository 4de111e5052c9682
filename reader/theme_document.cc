/*
 * Turns themes and their references into HTML. CollectThemes first resolves each reference into
 * its texts, converted to UTF-8, and the Html functions then only format what it gathered.
 * WantedVerses tells ReadLayoutFile which verses to keep, so the Arabic and Latin texts are not
 * held whole. ThemesHtml joins the pieces into one page, while ContentsLineHtml can also give a
 * line with a page number for paged output.
 */
#include "reader/theme_document.h"

#include <memory>

#include "platform/cp1252.h"
#include "platform/file_names.h"
#include "platform/streams.h"
#include "reader/resources/strings.h"

namespace reader {
namespace {

// Arabic in the face the mushaf is printed in, large enough to read its
// vowel marks; the translation in a serif face.
constexpr char kArabicStyle[] =
    "font-family: 'Amiri Quran', 'Amiri', serif; font-size: 20pt; text-align: right";
constexpr char kLatinStyle[] = "font-style: italic; color: #333333";
constexpr char kSourceStyle[] = "text-align: right; color: #555555";
constexpr char kNoteStyle[] = "color: #a00000";

// The range check comes before the casts, so a number too large for 16 bits is refused rather than
// cut down to some other verse.
std::optional<store::VerseRef> VerseOf(std::string_view reference) {
  const ReferenceNumbers numbers = ParseThemeReference(reference);
  if (numbers.surah < 1 || numbers.surah > store::kSurahCount || numbers.verse < 1 ||
      numbers.verse > store::VerseCount(numbers.surah)) {
    return std::nullopt;
  }
  return store::VerseRef{static_cast<uint16_t>(numbers.surah),
                         static_cast<uint16_t>(numbers.verse)};
}

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// Only the text is escaped. Style and attributes go in as they are, so they must be fixed strings
// of the program, and `attributes` starts with its own blank.
std::string Paragraph(const char* style, std::string_view text, const char* attributes = "") {
  return std::string("<p") + attributes + " style=\"" + style + "\">" + EscapeHtml(text) + "</p>";
}

}  // namespace

// Works in one pass, so the "&" of an entity it has just written is not escaped again. Bytes above
// ASCII pass through, which leaves UTF-8 whole. Apostrophes are not escaped, so a value set in an
// attribute needs double quotes.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A verse named by several themes is wanted once, and a reference that names no verse is passed
// over.
std::set<std::pair<int, int>> WantedVerses(const ThemeFiles& files,
                                           const std::vector<std::string>& names) {
  std::set<std::pair<int, int>> wanted;
  for (const std::string& name : names) {
    for (const std::string& reference : ReadThemeReferences(files, name)) {
      if (const auto verse = VerseOf(reference)) wanted.insert({verse->surah, verse->verse});
    }
  }
  return wanted;
}

// Reads a text in which a line starting with "#" opens the next surah and every other line is the
// next verse. The verses carry no numbers, so one line too many or too few would put the wrong
// text under a reference. The whole file is therefore counted against the verse table, and any
// mismatch gives an empty map, even when the wanted verses were already found.
std::map<std::pair<int, int>, std::string> ReadLayoutFile(
    const std::string& name, const std::set<std::pair<int, int>>& wanted) {
  std::map<std::pair<int, int>, std::string> lines;
  const std::string path = platform::ResolveName(name);
  if (wanted.empty() || !platform::FileExists(path)) return lines;
  std::unique_ptr<platform::Stream> in = platform::OpenStream(path, "rb");
  if (in == nullptr) return lines;
  int surah = 0;
  int verse = 0;
  std::string line;
  const auto surah_whole = [&] { return surah == 0 || verse == store::VerseCount(surah); };
  while (in->GetLine(line)) {
    if (!line.empty() && line[0] == '#') {
      // A new surah may open only when the last one is complete: after six lines in surah 1, which
      // has seven verses, the file is refused. So is a 115th heading.
      if (!surah_whole() || surah == store::kSurahCount) return {};
      ++surah;
      verse = 0;
      continue;
    }
    // Refuses text before the first heading and a verse beyond the surah's last. An empty line
    // counts as a verse, since the count goes up here for every line that is not a heading.
    if (surah == 0 || ++verse > store::VerseCount(surah)) return {};
    if (wanted.contains({surah, verse})) lines[{surah, verse}] = WithoutLineEnd(line);
  }
  if (in->Failed() || surah != store::kSurahCount || !surah_whole()) return {};
  return lines;
}

std::vector<ThemeSection> CollectThemes(const ThemeFiles& files,
                                        const std::vector<std::string>& names,
                                        const VerseSources& sources) {
  std::vector<ThemeSection> sections;
  // A text that was not read comes back empty, and VerseHtml then leaves its paragraph out.
  const auto line_of = [](const std::map<std::pair<int, int>, std::string>& lines,
                          store::VerseRef verse) {
    const auto at = lines.find({verse.surah, verse.verse});
    return at == lines.end() ? std::string() : at->second;
  };
  for (const std::string& name : names) {
    ThemeSection section{platform::Cp1252ToUtf8(name), {}};
    // The lookup uses the name as the file spells it, in code page 1252; only the copies meant for
    // output are converted.
    for (const std::string& reference : ReadThemeReferences(files, name)) {
      ThemeVerse entry;
      entry.reference = platform::Cp1252ToUtf8(reference);
      if (const auto verse = VerseOf(reference)) {
        entry.verse = *verse;
        if (const auto text = sources.translation(*verse)) {
          entry.found = true;
          // The source line stands under the verse: the line's own copy of it
          // at its end goes.
          std::string_view translation = *text;
          // The blank before the bracket goes too: a line ending in "text (QS. 2:255)" is cut to
          // "text". An ending that names another verse stays.
          const std::string source = std::string(" ").append(SourceLine(*verse));
          if (translation.ends_with(source)) translation.remove_suffix(source.size());
          entry.translation = platform::Cp1252ToUtf8(translation);
          entry.arabic = line_of(sources.arabic, *verse);
          entry.latin = line_of(sources.latin, *verse);
        }
      }
      // Added even when no verse was found, so that the output can say so beside the reference.
      section.verses.push_back(std::move(entry));
    }
    sections.push_back(std::move(section));
  }
  return sections;
}

std::string SourceLine(store::VerseRef verse) {
  return "(QS. " + std::to_string(verse.surah) + ":" + std::to_string(verse.verse) + ")";
}

// The id is the target of the links ContentsLineHtml writes, so both must be given the same number
// for a section.
std::string HeadingHtml(const ThemeSection& section, int number) {
  return "<h1 id=\"tema-" + std::to_string(number) + "\">" + EscapeHtml(section.name) + "</h1>";
}

std::string VerseHtml(const ThemeVerse& verse) {
  if (!verse.found) {
    // The reference is UTF-8 already from CollectThemes; only the message still needs converting.
    return Paragraph(kNoteStyle, verse.reference + " " +
                                     platform::Cp1252ToUtf8(FormatMessage(kMsgReferenceNoVerse)));
  }
  std::string html;
  if (!verse.arabic.empty())
    html += Paragraph(kArabicStyle, verse.arabic, " dir=\"rtl\" lang=\"ar\"");
  if (!verse.latin.empty()) html += Paragraph(kLatinStyle, verse.latin);
  html += Paragraph("", verse.translation);
  html += Paragraph(kSourceStyle, SourceLine(verse.verse));
  return html;
}

std::string ContentsHeadingHtml() {
  return "<h1>" + EscapeHtml(platform::Cp1252ToUtf8(FormatMessage(kMsgContents))) + "</h1>";
}

// Page 0 stands for no page numbers: section 2 becomes a link to "#tema-2". With page 5 the same
// section is a table row with the 5 at its right edge.
std::string ContentsLineHtml(const ThemeSection& section, int number, int page) {
  if (page == 0) {
    return "<p><a href=\"#tema-" + std::to_string(number) + "\">" + EscapeHtml(section.name) +
           "</a></p>";
  }
  return "<table width=\"100%\"><tr><td>" + EscapeHtml(section.name) + "</td><td align=\"right\">" +
         std::to_string(page) + "</td></tr></table>";
}

std::string ThemesHtml(const std::vector<ThemeSection>& sections) {
  const std::string title =
      sections.size() == 1 ? sections[0].name : platform::Cp1252ToUtf8(FormatMessage(kMsgContents));
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"id\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      EscapeHtml(title) +
      "</title>\n<style>\n"
      "@page { size: A4; margin: 20mm; }\n"
      "body { font-family: 'DejaVu Serif', serif; }\n"
      ".ayat { break-inside: avoid; page-break-inside: avoid; margin-bottom: 1.5em; }\n"
      "section + section, nav + section { break-before: page; page-break-before: always; }\n"
      "</style>\n</head>\n<body>\n";
  // A single theme gets no contents. The style sheet breaks the page only before a section that
  // follows the contents or another section, so a single theme starts on the first page.
  if (sections.size() > 1) {
    html += "<nav>\n" + ContentsHeadingHtml() + "\n";
    for (size_t i = 0; i < sections.size(); ++i)
      html += ContentsLineHtml(sections[i], static_cast<int>(i + 1), 0) + "\n";
    html += "</nav>\n";
  }
  for (size_t i = 0; i < sections.size(); ++i) {
    html += "<section>\n" + HeadingHtml(sections[i], static_cast<int>(i + 1)) + "\n";
    for (const ThemeVerse& verse : sections[i].verses)
      html += "<div class=\"ayat\">" + VerseHtml(verse) + "</div>\n";
    html += "</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace reader
