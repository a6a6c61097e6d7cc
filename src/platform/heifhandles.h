/*
 * Wraps libheif objects in unique_ptr types whose deleters call the matching libheif free or
 * release function, so each object goes back to the library when its owner leaves scope.
 * NewHeifContext also initialises the library before handing out a context.
 */
#pragma once

#include <libheif/heif.h>

#include <memory>

// Owning handles for libheif objects.
namespace pictavo {

struct HeifContextFree {
  void operator()(heif_context* context) const { heif_context_free(context); }
};
// Handles and images are held as const pointers, which matches the const parameter of their
// release functions.
struct HeifImageHandleRelease {
  void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageRelease {
  void operator()(const heif_image* image) const { heif_image_release(image); }
};
struct HeifEncoderRelease {
  void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};
struct HeifDecodingOptionsFree {
  void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

using HeifContextPtr = std::unique_ptr<heif_context, HeifContextFree>;
using HeifImageHandlePtr = std::unique_ptr<const heif_image_handle, HeifImageHandleRelease>;
using HeifImagePtr = std::unique_ptr<heif_image, HeifImageRelease>;
using HeifEncoderPtr = std::unique_ptr<heif_encoder, HeifEncoderRelease>;
using HeifDecodingOptionsPtr = std::unique_ptr<heif_decoding_options, HeifDecodingOptionsFree>;

// Initialises libheif once for the life of the process (thread-safe) and returns a new context.
HeifContextPtr NewHeifContext();

}  // namespace pictavo
