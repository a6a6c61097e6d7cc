#include "platform/heifhandles.h"

namespace pictavo {
namespace {

// heif_init registers the codecs; it must run before any context is used and be undone at exit.
class HeifLibrary {
 public:
  HeifLibrary() { heif_init(nullptr); }
  ~HeifLibrary() { heif_deinit(); }
  HeifLibrary(const HeifLibrary&) = delete;
  HeifLibrary& operator=(const HeifLibrary&) = delete;
};

}  // namespace

HeifContextPtr NewHeifContext() {
  static const HeifLibrary library;
  return HeifContextPtr(heif_context_alloc());
}

}  // namespace pictavo
