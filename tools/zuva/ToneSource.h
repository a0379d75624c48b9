#pragma once
// A sine tone on every channel, generated as it is read: zuva's embedded default signal.

#include <cstdint>
#include <string>

#include "tools/zuva/AudioSource.h"

namespace zuva {

class ToneSource : public AudioSource {
 public:
  // `level` is the peak in dBFS.
  ToneSource(std::string name, double sampleRate, unsigned channels, double frequency, double level,
             double seconds);

  // What zuva measures without a file: 1 kHz on both channels at -23 dBFS for 20 s at 48 kHz, which
  // reads -23.0 LUFS.
  static ToneSource makeDefault();

  const std::string& getName() const override { return name_; }
  double getSampleRate() const override { return sampleRate_; }
  unsigned getChannelCount() const override { return channels_; }
  std::uint64_t getFrameCount() const override { return frames_; }
  bool read(double* buffer, unsigned frames, unsigned& read, std::string& error) override;

 private:
  std::string name_;
  double sampleRate_;
  unsigned channels_;
  double frequency_;
  double amplitude_;
  std::uint64_t frames_;
  std::uint64_t position_ = 0;
};

}  // namespace zuva
