// Themes printed and exported from the theme dialog of a running reader, as
// the user does it: a theme chosen in its list, or "Semua tema" ticked, then
// "Ekspor..." (the open-file dialog answered) or "Cetak..." (the print
// dialog answered with Qt's print-to-file). The PDF's text is read back with
// pdftotext, page by page.
#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/gui/button_controls.h"
#include "platform/gui/file_chooser.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/print_dialog.h"
#include "reader/resources/commands.h"
#include "reader/theme_dialog.h"
#include "tests/reader_gui/reader_fixture.h"

namespace reader {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Page `page` of the PDF as text (all pages for 0); nothing without pdftotext.
std::optional<std::string> PdfText(const std::string& pdf, int page = 0) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return std::nullopt;
  QStringList arguments;
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  arguments << QString::fromStdString(pdf) << "-";
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return process.readAllStandardOutput().toStdString();
}

// Whether `text` has a line that is `line` (page breaks taken as line ends).
bool HasLine(const std::string& text, const std::string& line) {
  std::string lines = "\n" + text + "\n";
  std::replace(lines.begin(), lines.end(), '\f', '\n');
  return lines.find("\n" + line + "\n") != std::string::npos;
}

// A file in QURAN.DAT's layout (ARAB.DAT, LATIN.DAT) whose line of s:v is
// `prefix` s:v.
std::string LayoutFile(const std::string& prefix) {
  std::string text;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    text += "# " + std::to_string(s) + "\r\n";
    for (int v = 1; v <= store::VerseCount(s); ++v)
      text += prefix + std::to_string(s) + ":" + std::to_string(v) + "\r\n";
  }
  return text;
}

class ThemeExportTest : public testing_support::ReaderFixture {
 protected:
  void SetUp() override {
    ReaderFixture::SetUp();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Sabar: a verse, one that names none, and a surah's worth of verses that
    // take several pages; Syukur: one verse.
    std::string sabar = "[Sabar]\r\n1=2:153\r\n2=2:300\r\n";
    for (int v = 1; v <= 40; ++v)
      sabar += std::to_string(v + 2) + "=3:" + std::to_string(v) + "\r\n";
    WriteBytes("tema.tma", sabar + "\r\n[Syukur]\r\n1=14:7\r\n");
    StartReading();
    Command(kCmdThemes);
    dialog_ = Modeless("DLG_TEMA");
    ASSERT_NE(dialog_, nullptr);
  }
  void ChooseTheme(const std::string& name) {
    auto& themes = *dynamic_cast<platform::SimpleComboControl*>(dialog_->ItemControl(kThemeListId));
    for (int i = 0; i < themes.GetCount(); ++i) {
      if (themes.ItemText(i) != name) continue;
      QListWidget* list = themes.list();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(i)).center());
    }
  }
  void Click(int id) { QTest::mouseClick(dialog_->Item(id), Qt::LeftButton); }

  platform::Dialog* dialog_ = nullptr;
};

TEST_F(ThemeExportTest, ExportWritesTheThemeAsHtmlAndPdfWithEveryVerse) {
  WriteBytes("ARAB.DAT", LayoutFile("عربي "));
  WriteBytes("LATIN.DAT", LayoutFile("latin "));
  ChooseTheme("Sabar");
  platform::FileChooserRecorder chooser;
  chooser.SetNextAnswer((std::filesystem::current_path() / "sabar.pdf").string());
  Click(kExportThemesId);
  ASSERT_EQ(chooser.Calls().size(), 1u);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text,
            "Ditulis ke file:\n" + (std::filesystem::current_path() / "sabar.pdf").string() + "\n" +
                (std::filesystem::current_path() / "sabar.html").string());
  const std::string html = ReadBytes("sabar.html");
  EXPECT_NE(
      html.find("<h1 id=\"tema-1\">Sabar</h1>\n<div class=\"ayat\"><p dir=\"rtl\" lang=\"ar\" "
                "style=\"font-family: 'Amiri Quran', 'Amiri', serif; font-size: 20pt; "
                "text-align: right\">عربي 2:153</p><p style=\"font-style: italic; color: "
                "#333333\">latin 2:153</p><p style=\"\">2:153</p>"
                "<p style=\"text-align: right; color: #555555\">(QS. 2:153)</p></div>\n"
                "<div class=\"ayat\"><p style=\"color: #a00000\">2:300 (rujukan ini tidak "
                "menunjuk ayat)</p></div>\n"),
      std::string::npos)
      << html;
  EXPECT_EQ(html.find("Syukur"), std::string::npos);
  const std::string text = *PdfText("sabar.pdf");
  EXPECT_NE(text.find("Sabar"), std::string::npos);
  EXPECT_NE(text.find("latin 3:40"), std::string::npos);
  EXPECT_NE(text.find("2:300 (rujukan ini tidak menunjuk ayat)"), std::string::npos);
  for (const std::string verse : {"2:153", "3:1", "3:20", "3:40"})
    EXPECT_NE(text.find("(QS. " + verse + ")"), std::string::npos) << verse;
  EXPECT_EQ(text.find("Daftar isi"), std::string::npos);
}

// Every theme at once, printed: a contents page with the page each theme
// begins on, page numbers, and no verse split from its source line.
TEST_F(ThemeExportTest, PrintingAllThemesGivesContentsPageNumbersAndWholeVerses) {
  auto* all = static_cast<platform::CheckControl*>(dialog_->ItemControl(kAllThemesId));
  QTest::mouseClick(all, Qt::LeftButton, {}, all->IndicatorRect().center());
  platform::PrintDialogRecorder printing("cetak.pdf");
  Click(kPrintThemesId);
  ASSERT_EQ(printing.calls(), 1);
  EXPECT_TRUE(boxes_.Calls().empty());
  const std::string first = *PdfText("cetak.pdf", 1);
  EXPECT_NE(first.find("Daftar isi"), std::string::npos) << first;
  std::vector<std::string> pages;
  for (int page = 1;; ++page) {
    std::string text = *PdfText("cetak.pdf", page);
    if (text.find_first_not_of(" \n\f") == std::string::npos) break;
    pages.push_back(std::move(text));
  }
  ASSERT_GE(pages.size(), 4u) << "contents, Sabar over two pages at least, Syukur";
  // Syukur begins the last page, which the contents names.
  EXPECT_NE(pages.back().find("Syukur"), std::string::npos);
  EXPECT_NE(first.find("Sabar\nSyukur\n\n2\n" + std::to_string(pages.size())), std::string::npos)
      << first;
  for (size_t p = 0; p < pages.size(); ++p)
    EXPECT_TRUE(HasLine(pages[p], std::to_string(p + 1))) << "page number on page " << p + 1;
  for (int v = 1; v <= 40; ++v) {
    const std::string verse = "3:" + std::to_string(v);
    int with_text = 0;
    int with_source = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
      if (HasLine(pages[p], verse)) with_text = static_cast<int>(p);
      if (pages[p].find("(QS. " + verse + ")") != std::string::npos)
        with_source = static_cast<int>(p);
    }
    EXPECT_GT(with_text, 0) << verse;
    EXPECT_EQ(with_text, with_source) << verse << " split across pages";
  }
}

TEST_F(ThemeExportTest, NoThemeChosenPrintsNothing) {
  platform::PrintDialogRecorder printing("cetak.pdf");
  dialog_->ComboSetCurSel(kThemeListId, -1);
  dialog_->SetItemText(kThemeListId, "");
  Click(kPrintThemesId);
  EXPECT_EQ(printing.calls(), 0);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text, "Tulis atau pilih dulu\nnama TEMA.");
  EXPECT_FALSE(std::filesystem::exists("cetak.pdf"));
}

}  // namespace
}  // namespace reader
