#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Every test file registers its Qt Test class here; the suite's main() runs them all, so one
// executable per subsystem can hold several test classes.
namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

bool RegisterTest(const char* name, TestFactory factory);

// Runs every registered class (or only the one named by the first argument) and returns the
// number of classes that failed.
int RunRegisteredTests(int argc, char** argv);

}  // namespace testsupport

#define PICTAVO_TEST(Class)                                                          \
  static const bool Class##Registered = ::testsupport::RegisterTest(#Class, [] { \
    return std::make_unique<Class>();                                                \
  })
