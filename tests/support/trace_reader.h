// Reading a simulator trace line in tests.
#pragma once

#include <string>
#include <vector>

namespace miltea::testing {

// The media commands of a trace line ("oto1 Play", ...), in order.
inline std::vector<std::string> TraceSounds(const std::string& trace_line) {
  std::vector<std::string> out;
  std::size_t at = trace_line.find("\"Sound\":[");
  if (at == std::string::npos) return out;
  std::size_t end = trace_line.find(']', at);
  std::string list = trace_line.substr(at + 9, end - at - 9);
  for (std::size_t p = 0; (p = list.find('"', p)) != std::string::npos;) {
    std::size_t q = list.find('"', p + 1);
    out.push_back(list.substr(p + 1, q - p - 1));
    p = q + 1;
  }
  return out;
}

}  // namespace miltea::testing
