/*
 * Turns themes into numbered A4 pages, for a PDF or a printer, and writes the PDF together with an
 * HTML page. ThemeSectionsOf gathers the verses, and the sections it returns are what the export
 * and print calls take. PDF and printer both end in PaintThemes, which lays every piece out as a
 * Block, has Place give each one a page and a top, and only then paints page by page.
 */
#include "reader/theme_print.h"

#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/case_blind.h"
#include "platform/gui/print_dialog.h"
#include "platform/replace_file.h"
#include "reader/editing.h"

namespace reader {
namespace {

// One piece of the document laid out for the page width: a heading, a
// reference's block or a line of the contents, with where it lands.
struct Block {
  std::unique_ptr<QTextDocument> document;
  bool new_page = false;  // begins a page of its own
  int page = 0;           // from 1
  // In device units from the top of the body area of `page`; like `page`, it means nothing until
  // Place has run.
  qreal top = 0;
};

std::unique_ptr<QTextDocument> LaidOut(const std::string& html, QPaintDevice& device, qreal width) {
  auto document = std::make_unique<QTextDocument>();
  // Points become device units through this device's resolution, so the heights Place adds up
  // match what is painted later.
  document->documentLayout()->setPaintDevice(&device);
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPointSizeF(11);
  document->setDefaultFont(font);
  document->setDocumentMargin(0);
  document->setHtml(QString::fromStdString(html));
  document->setTextWidth(width);
  return document;
}

// Gives each block its page and its place; returns the number of pages.
// Pages before `first_page` are left free (for the contents).
int Place(std::vector<Block>& blocks, qreal body_height, int first_page) {
  int page = first_page;
  qreal y = 0;
  for (Block& block : blocks) {
    const qreal height = block.document->size().height();
    const bool fits_page = height <= body_height;
    // With a body height of 100, a block of 40 at y = 70 moves to the next page whole. A block of
    // 250 could not fit anywhere, so it starts at 70 and leaves the next one at 20, three pages
    // on. The y > 0 tests keep a block from leaving an empty page before it.
    if ((block.new_page && y > 0) || (y > 0 && fits_page && y + height > body_height)) {
      ++page;
      y = 0;
    }
    block.page = page;
    block.top = y;
    y += height;
    // A block taller than a page runs on over as many pages as it takes.
    while (y > body_height) {
      y -= body_height;
      ++page;
    }
  }
  return page;
}

}  // namespace

bool PaintThemes(QPagedPaintDevice& device, const std::vector<ThemeSection>& sections) {
  // Set before anything is measured: the width and height read below depend on the page size and
  // margins.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const qreal width = device.width();
  const qreal footer = device.logicalDpiY() * 0.4;  // about 10 mm for the page number
  const qreal body_height = device.height() - footer;

  std::vector<Block> body;
  for (size_t i = 0; i < sections.size(); ++i) {
    body.push_back({LaidOut(HeadingHtml(sections[i], static_cast<int>(i + 1)), device, width),
                    sections.size() > 1});
    for (const ThemeVerse& verse : sections[i].verses)
      body.push_back({LaidOut(VerseHtml(verse) + "<p></p>", device, width)});
  }
  // The contents first, laid out once to learn how many pages it takes, then
  // again with the pages its themes begin on.
  std::vector<Block> contents;
  // With no pages known yet, each line is laid out with 999 as its page number, since this pass is
  // only for counting pages.
  const auto make_contents = [&](const std::vector<int>& pages) {
    contents.clear();
    if (sections.size() < 2) return;
    contents.push_back({LaidOut(ContentsHeadingHtml(), device, width), true});
    for (size_t i = 0; i < sections.size(); ++i) {
      contents.push_back({LaidOut(
          ContentsLineHtml(sections[i], static_cast<int>(i + 1), pages.empty() ? 999 : pages[i]),
          device, width)});
    }
  };
  make_contents({});
  // A single theme has no contents, so its body begins on page 1; a contents of two pages makes
  // the body begin on page 3.
  const int contents_pages = contents.empty() ? 0 : Place(contents, body_height, 1);
  const int pages = Place(body, body_height, contents_pages + 1);
  std::vector<int> starts;
  for (const Block& block : body) {
    // With several themes just the headings carry `new_page`; with one theme none does, so the
    // first block counts instead. Either way `starts` gets one page per section, in section order.
    if (block.new_page || &block == &body.front()) starts.push_back(block.page);
  }
  starts.resize(sections.size(), contents_pages + 1);
  make_contents(starts);
  if (!contents.empty()) Place(contents, body_height, 1);

  QFont number_font(QStringLiteral("DejaVu Serif"));
  number_font.setPointSizeF(9);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) device.newPage();
    for (std::vector<Block>* part : {&contents, &body}) {
      for (const Block& block : *part) {
        const qreal height = block.document->size().height();
        // The pages this block reaches: its own and those it runs on to.
        const int last = block.page + static_cast<int>((block.top + height) / body_height -
                                                       (block.top + height > 0 ? 1e-9 : 0));
        if (page < block.page || page > last) continue;
        // On the block's second page a top of 70 gives 70 - 100 = -30, which lifts the 30 units
        // already painted above the page's edge.
        const qreal offset = block.top - (page - block.page) * body_height;
        painter.save();
        painter.setClipRect(QRectF(0, 0, width, body_height));
        painter.translate(0, offset);
        // The rectangle is in the document's own coordinates, hence -offset: it picks the slice
        // that falls on this page, and the clip keeps that out of the footer.
        block.document->drawContents(&painter, QRectF(0, -offset, width, body_height));
        painter.restore();
      }
    }
    painter.setFont(number_font);
    painter.drawText(QRectF(0, body_height, width, footer), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(page));
  }
  return painter.end();
}

std::vector<ThemeSection> ThemeSectionsOf(store::Scripture& scripture, const ThemeFiles& files,
                                          const std::vector<std::string>& names) {
  // Worked out first, so that each layout file is read once for just these verses.
  const std::set<std::pair<int, int>> wanted = WantedVerses(files, names);
  VerseSources sources;
  std::string line;
  // Holds `line` and `scripture` by reference, so it must not outlive this call; `sources` is
  // local for that reason.
  sources.translation = [&](store::VerseRef verse) -> std::optional<std::string> {
    if (!scripture.ReadVerse(verse.surah, verse.verse, line)) return std::nullopt;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
  };
  sources.arabic = ReadLayoutFile(kArabicFileName, wanted);
  sources.latin = ReadLayoutFile(kLatinFileName, wanted);
  return CollectThemes(files, names, sources);
}

ExportResult ExportThemeFiles(const std::string& chosen,
                              const std::vector<ThemeSection>& sections) {
  std::string stem = chosen;
  for (const char* ending : {".pdf", ".html", ".htm"}) {
    const std::string_view end(ending);
    // "doa.PDF" gives "doa", and so "doa.pdf" and "doa.html". One ending at most is removed.
    if (stem.size() > end.size() &&
        platform::SameIgnoringAsciiCase(std::string_view(stem).substr(stem.size() - end.size()),
                                        end)) {
      stem.erase(stem.size() - end.size());
      break;
    }
  }
  ExportResult result{stem + ".pdf", stem + ".html", {}, {}};
  platform::ReplaceError error;
  const std::string html = ThemesHtml(sections);
  // The HTML goes first; if it fails, no PDF is attempted and an existing one stays untouched.
  if (!platform::ReplaceFile(
          result.html, [&](platform::Stream& out) { return out.Write(html); }, false, std::string(),
          &error)) {
    result.failed = result.html;
    result.reason = WriteFailureReason(error.code);
    return result;
  }
  // The PDF is made under a name of its own and renamed over the old one, so
  // that a failure leaves no half file.
  const std::string temporary = result.pdf + ".~" + std::to_string(::getpid());
  // WriteThemesPdf reports only true or false, so the reason is taken from errno; clearing it
  // keeps an older error from being reported.
  errno = 0;
  if (!WriteThemesPdf(temporary, sections) ||
      std::rename(temporary.c_str(), result.pdf.c_str()) != 0) {
    // Saved before std::remove, which may change errno. EIO serves when no call set a code.
    const int code = errno != 0 ? errno : EIO;
    std::remove(temporary.c_str());
    result.failed = result.pdf;
    result.reason = WriteFailureReason(code);
  }
  return result;
}

bool WriteThemesPdf(const std::string& path, const std::vector<ThemeSection>& sections) {
  QPdfWriter writer(QString::fromLocal8Bit(path));
  // Must come before PaintThemes, whose widths, heights and footer are all measured at this
  // resolution.
  writer.setResolution(300);
  writer.setCreator(QStringLiteral("KALIMORA"));
  if (sections.size() == 1) writer.setTitle(QString::fromStdString(sections[0].name));
  return PaintThemes(writer, sections);
}

// False when the dialog returns false as well as when painting fails. Layout waits until after the
// dialog, because the printer settled there determines the resolution.
bool PrintThemes(QWidget* owner, const std::vector<ThemeSection>& sections) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (!platform::RunPrintDialog(owner, printer)) return false;
  return PaintThemes(printer, sections);
}

}  // namespace reader
