// Windows has no fork: a test that needs another process to end at a moment
// of its choosing starts this test program again, running one test alone,
// and hands it its orders through the environment.
#pragma once

#include <optional>
#include <string>

namespace miltea::testing {

// One test of this program running in a process of its own. Its output goes
// nowhere; it is ended by TerminateProcess, as a power cut or the task manager
// ends a game, when it goes out of scope.
class ChildTest {
 public:
  // Starts `test` ("Suite.Name", usually a DISABLED_ one) with `orders`, and
  // waits until the child says it has begun (ChildTestBegan) or ends.
  ChildTest(const std::string& test, const std::string& orders);
  ~ChildTest() { End(); }
  ChildTest(const ChildTest&) = delete;
  ChildTest& operator=(const ChildTest&) = delete;

  // Whether the child began (false also when it could not be started).
  bool Began() const { return began_; }
  // Ends it at once, wherever it is; true when it was still running.
  bool End();

 private:
  void* process_ = nullptr;
  bool began_ = false;
};

// In the child: its orders, or nothing when no test started this process.
std::optional<std::string> ChildTestOrders();
// In the child: tells the test that started it that it has begun.
void ChildTestBegan();

// A file opened the way another program may hold a save open: reading,
// sharing reading alone, so that it can be neither written nor replaced.
class FileHeldOpen {
 public:
  explicit FileHeldOpen(const std::string& path);
  ~FileHeldOpen();
  FileHeldOpen(const FileHeldOpen&) = delete;
  FileHeldOpen& operator=(const FileHeldOpen&) = delete;
  bool Open() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
};

}  // namespace miltea::testing
