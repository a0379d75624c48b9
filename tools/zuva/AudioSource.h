#pragma once
// Where zuva's audio comes from: interleaved frames of one or two channels at one rate.

#include <cstdint>
#include <string>

namespace zuva {

class AudioSource {
 public:
  virtual ~AudioSource() = default;

  // What the reports call it.
  virtual const std::string& getName() const = 0;
  virtual double getSampleRate() const = 0;
  virtual unsigned getChannelCount() const = 0;
  virtual std::uint64_t getFrameCount() const = 0;
  // Reads up to `frames` interleaved frames into `buffer`; returns how many, 0 at the end. False
  // with `error` set when the source fails part way.
  virtual bool read(double* buffer, unsigned frames, unsigned& read, std::string& error) = 0;
};

}  // namespace zuva
