// "kaiwa.ptx" (or the message file of the game's language, "kaiwa_en.ptx"):
// everything the characters say, read once at start-up.
//
// The first line holds the number N of the last message; then messages 0..N
// follow, each ending with a line that is exactly "*". Lines end with CR LF
// (a lone CR also ends a line) and a byte 26 ends the text.
#include <charconv>
#include <iostream>

#include "platform/shared/excerpt.h"
#include "platform/files.h"
#include "shell/game.h"

namespace miltea {

namespace {

// The game's messages come to a few kilobytes; a file of megabytes is not one
// (see doc/FIDELITY.md, as for every data file that is no plain file or far
// too large).
constexpr std::size_t kMaxMessageFileBytes = std::size_t{4} << 20;

class LineReader {
 public:
  explicit LineReader(std::string text) : text_(std::move(text)) {
    std::size_t eof = text_.find('\x1a');
    if (eof != std::string::npos) text_.resize(eof);
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  // A line ends at CR LF, a lone CR or a lone LF; past the end every read
  // gives an empty line.
  std::string Next() {
    std::size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
    std::string line = text_.substr(std::min(at_, text_.size()), end - std::min(at_, text_.size()));
    if (end < text_.size()) end += (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') ? 2 : 1;
    at_ = end;
    return line;
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

}  // namespace

void Game::ReadMessages() {
  const std::string file = words().message_file;
  std::string why;
  auto bytes = ReadBoundedFile(DataFile(file), kMaxMessageFileBytes, &why);
  if (!bytes) throw StartupError("\"" + file + "\" cannot be opened: " + why);
  LineReader reader(std::move(*bytes));

  LineBuffer = reader.Next();
  int last = 0;
  std::string_view first = LineBuffer;
  while (!first.empty() && (first.front() == ' ' || first.front() == '\t')) first.remove_prefix(1);
  while (!first.empty() && (first.back() == ' ' || first.back() == '\t')) first.remove_suffix(1);
  auto [end, err] = std::from_chars(first.data(), first.data() + first.size(), last);
  if (first.empty() || err != std::errc() || end != first.data() + first.size())
    throw StartupError("\"" + file + "\": line 1 (\"" + Excerpt(LineBuffer) +
                       "\") is not a valid integer: it must give the number of the last message");
  ScratchB = last;

  // The table holds messages 0..50 of at most 51 lines; a file that asks for
  // more is read as far as the table goes, and the rest is reported (see
  // doc/FIDELITY.md).
  if (last < 0) {
    std::cerr << file << ": line 1 names " << last << " as the last message, so no message is read;"
              << " the characters say nothing\n";
  }
  if (last >= kMessages) {
    std::cerr << file << ": the file names " << last << " as its last message; only messages 0.."
              << kMessages - 1 << " are read\n";
  }
  for (int m = 0; m <= last && m < kMessages; ++m) {
    if (reader.AtEnd()) {
      std::cerr << file << ": the file ends before message " << m << "\n";
      break;
    }
    for (int j = 0;; ++j) {
      LineBuffer = reader.Next();
      if (j >= kMessageLines) {
        std::cerr << file << ": message " << m << " has no \"*\" among its first " << kMessageLines
                  << " lines; the rest of it is skipped\n";
        while (LineBuffer != "*" && !reader.AtEnd()) LineBuffer = reader.Next();
        break;
      }
      Messages[m][j] = LineBuffer;
      if (LineBuffer == "*") break;
      if (reader.AtEnd()) break;
    }
  }
}

}  // namespace miltea
