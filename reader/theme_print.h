#pragma once
// Themes on paper and as PDF (theme_document.h): A4 pages, the page number
// at the foot of each, a reference's block moved whole to the next page when
// it does not fit in what is left of one (a block taller than a page runs
// on), each theme on a page of its own after a contents page when there are
// several.
//
//   PaintThemes(printer, sections)            ⇒ the pages, painted
//   WriteThemesPdf("sabar.pdf", sections)     ⇒ true when the file is written
//   PrintThemes(owner, sections)              ⇒ the desktop's print dialog,
//                                               then the pages on its printer

#include <QPagedPaintDevice>
#include <string>
#include <vector>

#include "reader/theme_document.h"
#include "store/scripture.h"

class QWidget;

namespace reader {

// The pages painted on `device`, set to A4 with margins of 20 mm; false when
// painting could not begin.
bool PaintThemes(QPagedPaintDevice& device, const std::vector<ThemeSection>& sections);

// The pages as a PDF file at `path` (the file system's encoding).
bool WriteThemesPdf(const std::string& path, const std::vector<ThemeSection>& sections);

// The themes named, each reference's verse read through the reader's store
// and from ARAB.DAT and LATIN.DAT in the working directory when they are there.
std::vector<ThemeSection> ThemeSectionsOf(store::Scripture& scripture, const ThemeFiles& files,
                                          const std::vector<std::string>& names);

// The document written as STEM.pdf and STEM.html, STEM being `chosen`
// without a ".pdf" or ".html" ending.
struct ExportResult {
  std::string pdf;
  std::string html;
  std::string failed;  // the file that could not be written, or empty
  std::string reason;  // why, as the messages say it
};
ExportResult ExportThemeFiles(const std::string& chosen, const std::vector<ThemeSection>& sections);

// The desktop's print dialog (platform/gui/print_dialog.h); true when printed.
bool PrintThemes(QWidget* owner, const std::vector<ThemeSection>& sections);

}  // namespace reader
