#pragma once

#include <type_traits>

namespace pictavo {

// Runs `work` and returns its result, or a default-made result when it throws (most often
// std::bad_alloc from a file that asks for more memory than there is). Work that runs on a worker
// thread goes through this: an exception that leaves a worker ends the whole program.
template <typename Work>
std::invoke_result_t<Work&> ResultOrEmpty(Work&& work) noexcept {
  try {
    return work();
  } catch (...) {
    return {};
  }
}

}  // namespace pictavo
