// A scratch working folder with the data files the game needs to start, small
// and made on the spot, so that tests do not depend on the real contents.
#pragma once

#include <string>

namespace miltea::testing {

class DataDir {
 public:
  // Makes the folder, writes the files and changes into it.
  DataDir();
  // Changes back and removes the folder.
  ~DataDir();
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;

  const std::string& path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;
  void Remove(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};

// A fresh empty folder of the caller's own in the system's temporary folder,
// its name starting with `prefix`.
std::string MakeScratchFolder(const std::string& prefix);

// A silent 16-bit mono WAV of the given length.
std::string SilentWav(int milliseconds);
// A one-track MIDI file holding one note of the given length (120 bpm, 480 per quarter).
std::string OneNoteMidi(int milliseconds);

}  // namespace miltea::testing
