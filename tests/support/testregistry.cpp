/*
 * Collects test classes registered by static initialisers and runs them through Qt Test, one qExec
 * call per class, returning how many classes failed.
 */
#include "support/testregistry.h"

#include <QTest>

#include <cstring>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

struct Entry {
  const char* name;
  TestFactory factory;
};

std::vector<Entry>& Registry() {
  // A function-local static is built on first use, so registrations made from other files' static
  // initialisers never find it unconstructed.
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool RegisterTest(const char* name, TestFactory factory) {
  Registry().push_back({name, std::move(factory)});
  return true;
}

int RunRegisteredTests(int argc, char** argv) {
  const char* only = nullptr;
  if (argc > 1) {
    for (const Entry& entry : Registry()) {
      if (std::strcmp(argv[1], entry.name) == 0) only = entry.name;
    }
  }
  std::vector<char*> args(argv, argv + argc);
  // The class name is dropped so that Qt Test does not read it as a test function name.
  if (only) args.erase(args.begin() + 1);

  int failedClasses = 0;
  for (const Entry& entry : Registry()) {
    if (only && std::strcmp(only, entry.name) != 0) continue;
    std::unique_ptr<QObject> test = entry.factory();
    if (QTest::qExec(test.get(), static_cast<int>(args.size()), args.data()) != 0) ++failedClasses;
  }
  return failedClasses;
}

}  // namespace testsupport
