#pragma once
// What the reader's GUI benchmarks share: a reader started in a working
// directory of its own for the whole run. The files `names` are copied from
// the folder KALIMORA_REAL_TEXT names when it holds them all; else `make`
// writes files of the same shape into the directory.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>

#include "reader/start_up.h"

namespace bench_support {

struct StartedReader {
  StartedReader(const std::string& tag, std::initializer_list<const char*> names,
                const std::function<void(const std::filesystem::path&)>& make) {
    dir = std::filesystem::temp_directory_path() /
          ("kalimora-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const char* real = std::getenv("KALIMORA_REAL_TEXT");
    bool copied = real != nullptr;
    for (const char* name : names)
      copied = copied && std::filesystem::exists(std::filesystem::path(real) / name);
    if (copied) {
      for (const char* name : names)
        std::filesystem::copy_file(std::filesystem::path(real) / name, dir / name);
    } else {
      make(dir);
    }
    std::ofstream(dir / "kalimo.hlp") << "[0]\r\n";
    std::filesystem::current_path(dir);
    auto started = ::reader::Reader::Start();
    if (auto* ready = std::get_if<std::unique_ptr<::reader::Reader>>(&started))
      reader = std::move(*ready);
  }
  ~StartedReader() {
    reader.reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  std::unique_ptr<::reader::Reader> reader;
};

}  // namespace bench_support
