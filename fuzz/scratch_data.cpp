#include "scratch_data.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace miltea::fuzz {

void EnterScratchDataFolder(const std::string& map) {
  // In memory where the machine has a tmpfs: every input rewrites a file,
  // and a disk file system makes a file rewritten in place wait for the disk.
  std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  folder += "/miltea-fuzz-XXXXXX";
  char* pattern = folder.data();
  if (mkdtemp(pattern) == nullptr) std::abort();
  namespace fs = std::filesystem;
  for (const fs::directory_entry& e : fs::directory_iterator(MILTEA_DATA_DIR))
    if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(pattern) / e.path().filename());
  if (!map.empty()) fs::copy_file(map, fs::path(pattern) / "map.mpr", fs::copy_options::overwrite_existing);
  fs::current_path(pattern);
  // The folder goes when the process ends, also after a crash is reported.
  static std::string made = folder;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(made, ignored);
  });
}

void WriteFile(const std::string& name, const void* bytes, std::size_t size) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(bytes, 1, size, f) != size) std::abort();
  std::fclose(f);
}

void ForgetSounds() { ScratchSimulator().platform().TakeSoundLog(); }

void SilenceWarnings() { std::cerr.rdbuf(nullptr); }

Simulator& ScratchSimulator(const std::string& map) {
  static std::unique_ptr<Simulator> sim = [&map] {
    EnterScratchDataFolder(map);
    SilenceWarnings();
    return std::make_unique<Simulator>(KeyScript{}, 1);
  }();
  return *sim;
}

}  // namespace miltea::fuzz
