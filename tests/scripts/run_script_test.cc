// scripts/run.sh as a user runs it, in a home of its own without a display:
// it prepares the working directory from the translation in the user's
// cache (here one the test writes) with the importer of this build, imports
// it again when asked, and says in one line what failed, leaving nothing
// behind. Without a display it ends with status 1 after the preparation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "store/tables.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The translation as the npm package has it: every surah and verse, verse
// 2:3 with a footnote marker of the published text; with `arabic`, each
// verse's Arabic ("text") beside it.
std::string TranslationJson(bool arabic = false) {
  std::string json = "[";
  for (int s = 1; s <= store::kSurahCount; ++s) {
    json += (s == 1 ? "" : ",") + std::string("{\"id\":") + std::to_string(s) +
            ",\"transliteration\":\"Surat " + std::to_string(s) + "\",\"verses\":[";
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      const std::string text =
          s == 2 && v == 3 ? "dan menginfakkan6) sebagian" : "ayat " + std::to_string(v);
      json += (v == 1 ? "" : ",") + std::string("{\"id\":") + std::to_string(v) +
              (arabic ? ",\"text\":\"\u0642\u064F\u0644\u06E1\"" : "") + ",\"translation\":\"" +
              text + "\"}";
    }
    json += "]}";
  }
  return json + "]";
}

class RunScript : public ::testing::Test {
 public:
  void SetUp() override {
    fs::create_directories(package_ + "/dist");
    WriteBytes(package_ + "/dist/quran_id.json", TranslationJson());
    WriteBytes(package_ + "/LICENSE.txt", "license\n");
    WriteBytes(package_ + "/package.json", "{}\n");
  }

  struct Result {
    int status = -1;
    std::string out, err;
  };

  // Runs the script with `env` (NAME=value words) and `args`.
  Result Run(const std::string& args, const std::string& env = "") {
    const std::string out = scratch_ / "out", err = scratch_ / "err";
    const std::string command =
        "env -u KALIMORA_HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
        " HOME=" +
        Quoted(home_) + " XDG_CACHE_HOME=" + Quoted(home_ + "/cache") +
        " TMPDIR=" + Quoted(tmp_.path()) + " KALIMORA_BUILD=" + Quoted(KALIMORA_BUILD_DIR) + " " +
        env + " bash " + Quoted(std::string(KALIMORA_SOURCE_DIR) + "/scripts/run.sh") + " " + args +
        " >" + Quoted(out) + " 2>" + Quoted(err);
    const int raw = std::system(command.c_str());
    Result result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadBytes(out);
    result.err = ReadBytes(err);
    return result;
  }

  TempDir home_dir_;
  TempDir tmp_;
  TempDir scratch_;
  const std::string home_ = home_dir_.path();
  const std::string package_ = home_ + "/cache/kalimora/quran-json/package";
  const std::string work_ = home_ + "/.local/share/kalimora";
};

TEST_F(RunScript, FirstRunImportsTheTranslationAndLeavesNoWorkFiles) {
  const Result run = Run("");
  EXPECT_EQ(run.status, 1) << "no display";
  EXPECT_THAT(run.err, StartsWith("No display")) << run.err;
  EXPECT_THAT(run.out, HasSubstr("The translation is in " + work_ + "/QURAN.DAT\n"));
  EXPECT_THAT(run.out, HasSubstr("dropped 1 footnote marker"));
  const std::string data = ReadBytes(work_ + "/QURAN.DAT");
  EXPECT_THAT(data, StartsWith("#1 Surat 1\r\nayat 1 (QS. 1:1)\r\n"));
  EXPECT_THAT(data, HasSubstr("\r\ndan menginfakkan sebagian (QS. 2:3)\r\n"));
  EXPECT_EQ(Entries(work_), (std::vector<std::string>{"QURAN.DAT", "kalimo.hlp"}));
  EXPECT_EQ(Entries(tmp_.path()), std::vector<std::string>{});
}

TEST_F(RunScript, ATextThereStaysUntilAskedAndThenStaysBesideTheNewOne) {
  ASSERT_EQ(Run("").status, 1);
  const std::string imported = ReadBytes(work_ + "/QURAN.DAT");
  // The user's corrections, under a name in another case, and their index.
  fs::rename(work_ + "/QURAN.DAT", work_ + "/quran.dat");
  WriteBytes(work_ + "/quran.dat", "corrected\r\n");
  WriteBytes(work_ + "/WOSRT.LST", "1,\r\n");
  const Result again = Run("almanu");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(ReadBytes(work_ + "/quran.dat"), "corrected\r\n");

  const Result reimport = Run("--impor-ulang");
  EXPECT_EQ(reimport.status, 1);
  EXPECT_THAT(reimport.err, StartsWith("No display")) << reimport.err;
  EXPECT_EQ(ReadBytes(work_ + "/quran.dat"), imported);
  const std::vector<std::string> entries = Entries(work_);
  ASSERT_EQ(entries.size(), 3u) << ::testing::PrintToString(entries);
  const std::string& kept = entries[0];
  EXPECT_THAT(kept, ::testing::MatchesRegex("QURAN-[0-9]{8}-[0-9]{6}\\.DAT"));
  EXPECT_EQ(ReadBytes(work_ + "/" + kept), "corrected\r\n");
  EXPECT_EQ(entries[1], "kalimo.hlp");
  EXPECT_EQ(entries[2], "quran.dat");  // in its own name, with no index of the old text
  EXPECT_THAT(reimport.out,
              HasSubstr("The translation is imported again into " + work_ +
                        "/quran.dat; the file that was there is " + work_ + "/" + kept + "\n"));
  EXPECT_EQ(Entries(tmp_.path()), std::vector<std::string>{});
}

TEST_F(RunScript, AFailureSaysWhatFailedAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    void (*prepare)(RunScript&);
    const char* args;
    const char* message;  // the last line of the errors
  };
  const Case cases[] = {
      {"a working directory that cannot be made",
       [](RunScript& t) { WriteBytes(t.home_ + "/.local", "a file"); }, "",
       "run.sh: the working directory "},
      {"a translation that cannot be imported",
       [](RunScript& t) { WriteBytes(t.package_ + "/dist/quran_id.json", "["); }, "",
       "run.sh: the translation could not be imported; "},
      {"a folder where QURAN.DAT would go",
       [](RunScript& t) { fs::create_directories(t.work_ + "/QURAN.DAT"); }, "",
       "run.sh: QURAN.DAT cannot be written into "},
      {"no program of that name", [](RunScript&) {}, "notepad", "usage: scripts/run.sh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home_ + "/.local");
    SetUp();
    c.prepare(*this);
    const std::vector<std::string> before = Entries(work_);
    const Result run = Run(c.args);
    EXPECT_NE(run.status, 0);
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), StartsWith(c.message)) << run.err;
    EXPECT_EQ(Entries(work_), before);
    EXPECT_EQ(Entries(tmp_.path()), std::vector<std::string>{});
  }
}

TEST_F(RunScript, TheArabicAndTheLatinComeWithTheTranslationAndJoinATextThatStays) {
  WriteBytes(package_ + "/dist/quran_id.json", TranslationJson(true));
  const Result first = Run("");
  EXPECT_EQ(first.status, 1) << "no display";
  EXPECT_THAT(first.out, HasSubstr("The Arabic text is in " + work_ + "/ARAB.DAT\n"));
  EXPECT_THAT(ReadBytes(work_ + "/ARAB.DAT"),
              StartsWith("#1\r\n\u0642\u064F\u0644\u06E1 \u06DD\u0661\r\n"));
  EXPECT_THAT(first.out, HasSubstr("The Latin reading is in " + work_ + "/LATIN.DAT\n"));
  EXPECT_THAT(ReadBytes(work_ + "/LATIN.DAT"), StartsWith("#1 Surat 1\r\nqul (1)\r\n"));
  EXPECT_EQ(Entries(work_),
            (std::vector<std::string>{"ARAB.DAT", "LATIN.DAT", "QURAN.DAT", "kalimo.hlp"}));

  // A text of the user's without the Arabic gets it, and stays as it is.
  const std::string arabic = ReadBytes(work_ + "/ARAB.DAT");
  fs::remove(work_ + "/ARAB.DAT");
  WriteBytes(work_ + "/QURAN.DAT", "corrected\r\n");
  const Result added = Run("almanu");
  EXPECT_EQ(added.out, "The Arabic text is in " + work_ + "/ARAB.DAT\n");
  EXPECT_EQ(ReadBytes(work_ + "/ARAB.DAT"), arabic);
  EXPECT_EQ(ReadBytes(work_ + "/QURAN.DAT"), "corrected\r\n");
  // And one without the Latin gets that alone.
  const std::string latin = ReadBytes(work_ + "/LATIN.DAT");
  fs::remove(work_ + "/LATIN.DAT");
  const Result latin_added = Run("almanu");
  EXPECT_EQ(latin_added.out, "The Latin reading is in " + work_ + "/LATIN.DAT\n");
  EXPECT_EQ(ReadBytes(work_ + "/LATIN.DAT"), latin);

  // Imported again, the Arabic is made anew in its own name, its index gone.
  fs::rename(work_ + "/ARAB.DAT", work_ + "/arab.dat");
  WriteBytes(work_ + "/arab.dat", "broken\r\n");
  WriteBytes(work_ + "/ARAB.LST", "1,\r\n");
  const Result again = Run("--impor-ulang");
  EXPECT_THAT(again.out, HasSubstr("The Arabic text is in " + work_ + "/arab.dat\n"));
  EXPECT_EQ(ReadBytes(work_ + "/arab.dat"), arabic);
  EXPECT_FALSE(fs::exists(work_ + "/ARAB.LST"));
  EXPECT_THAT(again.out, HasSubstr("The Latin reading is in " + work_ + "/LATIN.DAT\n"));
  EXPECT_EQ(Entries(tmp_.path()), std::vector<std::string>{});

  // A package without the Arabic, or one that cannot be read, leaves the
  // text as it is and the reader without the Arabic.
  fs::remove(work_ + "/arab.dat");
  fs::remove(work_ + "/LATIN.DAT");
  WriteBytes(package_ + "/dist/quran_id.json", TranslationJson(false));
  const Result without = Run("almanu");
  EXPECT_EQ(without.out, "");
  EXPECT_EQ(Lines(without.err).size(), 2u) << without.err;  // no display
  WriteBytes(package_ + "/dist/quran_id.json", "[");
  const Result broken = Run("almanu");
  EXPECT_EQ(broken.out, "");
  EXPECT_THAT(broken.err, StartsWith("run.sh: the Arabic text could not be imported; the reader "
                                     "starts without it\n"));
  // The text the new import replaced stays beside it; nothing else is left.
  const std::vector<std::string> entries = Entries(work_);
  ASSERT_EQ(entries.size(), 3u) << ::testing::PrintToString(entries);
  EXPECT_THAT(entries[0], ::testing::MatchesRegex("QURAN-[0-9]{8}-[0-9]{6}\\.DAT"));
  EXPECT_EQ(entries[1], "QURAN.DAT");
  EXPECT_EQ(entries[2], "kalimo.hlp");
  EXPECT_EQ(Entries(tmp_.path()), std::vector<std::string>{});
}

// A home the user may not write, as a first run meets it.
TEST_F(RunScript, AReadOnlyHomeIsNamedInOneLine) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any folder";
  fs::create_directories(work_);
  ASSERT_EQ(::chmod(work_.c_str(), 0555), 0);
  const Result run = Run("");
  ::chmod(work_.c_str(), 0755);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_THAT(run.err,
              StartsWith("run.sh: the working directory " + work_ + " cannot be made or written"));
  EXPECT_EQ(Entries(work_), std::vector<std::string>{});
  EXPECT_EQ(Entries(tmp_.path()), std::vector<std::string>{});
}

}  // namespace
