#pragma once
// Cuts an interleaved multichannel stream into overlapping blocks. Frames enter a ring of one block length
// (after prepare() has had its way with them); once the first block length has arrived, and every hop
// frames after that, processBlock() sees the whole ring. The order of frames inside the ring is not kept.

#include <vector>

#include "dsp/ChunkPacker.h"

namespace dsp {

template <typename T, typename U = T>
class AbstractBlockProcessor {
 public:
  // The block is (blockSeconds * sampleRate) frames, truncated; the hop is ((1 - overlap) * block frames),
  // truncated; both at least 1.
  AbstractBlockProcessor(unsigned channels, double sampleRate, double blockSeconds, double overlap);
  virtual ~AbstractBlockProcessor() = default;

  // Feeds `frames` interleaved frames of `channels` channels; channels past the processor's own are
  // ignored. Real-time safe.
  void process(const T* in, unsigned channels, unsigned frames);

  // The next block comes one hop from now. The ring keeps its frames, so that block still holds up to
  // block - hop frames from before the reset. Real-time safe.
  virtual void reset();

  unsigned getChannelCount() const { return channels_; }
  unsigned getBlockLength() const { return blockLength_; }
  unsigned getHop() const { return hop_; }

 protected:
  // Called on every chunk of at most kMaxChunkFrames frames (`channels` interleaved) before it enters the
  // ring, in place (out == in). The base copies.
  virtual void prepare(const T* in, T* out, unsigned channels, unsigned frames);

  // `ring` holds `frames` (the block length) frames of `channels` interleaved values.
  virtual void processBlock(const T* ring, unsigned channels, unsigned frames) = 0;

  // The ring position the next frame enters at; in processBlock() the newest frames end just before it
  // (at the ring's end when it is 0).
  unsigned getWritePosition() const { return writePosition_; }

 private:
  void enterRing(const T* chunk, unsigned used, unsigned count);

  unsigned channels_;
  unsigned blockLength_;
  unsigned hop_;
  unsigned countdown_;
  unsigned writePosition_ = 0;
  std::vector<T> ring_;
  ChunkPacker<T> packer_;
};

extern template class AbstractBlockProcessor<double, double>;

}  // namespace dsp
