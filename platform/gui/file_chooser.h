#pragma once
// The open-file dialog: this desktop's file dialog with the program's own
// caption, labels and file types, with a seam for tests.
//
//   OpenFileRequest request{.title = "Cari nama path dan file",
//                           .types = {{"Tema (*.tma)", "*.tma"}, {"Semua (*.*)", "*.*"}},
//                           .type_index = 1, .default_extension = "tma"};
//   GetOpenFileName(owner, request)
//     ⇒ "/home/ani/kalimora/baru.tma" after the user typed "baru" and OK
//       (the default extension goes onto a new name without one; an
//       existing file comes back as it is named)
//     ⇒ nothing after Batal
//
// The directory of the chosen path must exist (the file need not); the
// process's current directory is the same afterwards. A type whose pattern
// is "*.exe" also offers this desktop's programs, which have no extension;
// "*.*" offers every file, names without a point too.
// Texts are Windows-1252; paths are in the file system's encoding.
//
//   FileChooserRecorder chooser;           // from here on no dialog shows
//   chooser.SetNextAnswer("C:\\DATA\\DOA.TMA");
//   GetOpenFileName(owner, request)  ⇒ "C:\\DATA\\DOA.TMA", chooser.Calls()[0] == request

#include <deque>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

struct FileType {
  std::string label;    // "Tema (*.tma)"
  std::string pattern;  // "*.tma"
  friend bool operator==(const FileType&, const FileType&) = default;
};

struct OpenFileRequest {
  std::string title;
  std::vector<FileType> types;
  int type_index = 1;             // the type preselected, from 1
  std::string initial_dir;        // empty: the current directory
  std::string default_extension;  // without the point
  // The dialog's labels and buttons.
  std::string name_label = "File &name:";
  std::string directory_label = "&Directory:";
  std::string types_label = "File &type:";
  std::string ok_text = "&OK";
  std::string cancel_text = "&Cancel";
  // Shown, with the caption, when the chosen directory does not exist.
  std::string missing_path_text = "Path does not exist.";
  friend bool operator==(const OpenFileRequest&, const OpenFileRequest&) = default;
};

std::optional<std::string> GetOpenFileName(QWidget* owner, const OpenFileRequest& request);

class FileChooserRecorder {
 public:
  FileChooserRecorder();
  ~FileChooserRecorder();
  FileChooserRecorder(const FileChooserRecorder&) = delete;
  FileChooserRecorder& operator=(const FileChooserRecorder&) = delete;

  // Answers in order; then every request is cancelled.
  void SetNextAnswer(std::optional<std::string> path) { answers_.push_back(std::move(path)); }
  const std::vector<OpenFileRequest>& Calls() const { return calls_; }

 private:
  friend std::optional<std::string> GetOpenFileName(QWidget*, const OpenFileRequest&);
  FileChooserRecorder* previous_;
  std::deque<std::optional<std::string>> answers_;
  std::vector<OpenFileRequest> calls_;
};

}  // namespace platform
