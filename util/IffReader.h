#pragma once
// Walks the chunks of an IFF file (EA IFF 85: big-endian identifiers and sizes, chunks
// padded to even lengths) whose form type is "LWO2", handing each chunk to a callback.

namespace util {

// Called first with null data for each chunk; answering GetChunkData calls it again with
// the chunk's bytes (valid only during that call). Returns an IffReader::Action value.
using iffreader_callback = int (*)(unsigned int chunkId, unsigned char const* data, unsigned int size,
                                   void* userData);

class IffReader {
 public:
  enum class Action { Fail = 0, Success = 1, GetChunkData = 2, SkipChunk = 3 };

  // True when the walk reached the end of the form. A file that is not an LWO2 form, a
  // truncated chunk or a Fail answer gives false (malformed files with a warning). Chunk
  // sizes beyond the form are clipped to it.
  static bool parse(const char* path, iffreader_callback callback, void* userData);
};

}  // namespace util
