#pragma once
// An audio file read through libsndfile: WAV, FLAC, AIFF, Ogg and whatever else it knows.
//
// Threads: files may be opened and read on several threads at once, each file on one thread at a
// time; opening is serialised, reading is not.

#include <memory>
#include <string>

#include "tools/zuva/AudioSource.h"

namespace zuva {

class SoundFile : public AudioSource {
 public:
  // Null, with the reason in `error`, when the file cannot be opened or read as audio.
  static std::unique_ptr<SoundFile> open(const std::string& path, std::string& error);
  ~SoundFile() override;
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  const std::string& getName() const override { return path_; }
  double getSampleRate() const override { return sampleRate_; }
  unsigned getChannelCount() const override { return channels_; }
  std::uint64_t getFrameCount() const override { return frames_; }
  bool read(double* buffer, unsigned frames, unsigned& read, std::string& error) override;

 private:
  struct Handle;
  SoundFile(std::string path, Handle* handle, double sampleRate, unsigned channels, std::uint64_t frames);

  std::string path_;
  Handle* handle_;
  double sampleRate_;
  unsigned channels_;
  std::uint64_t frames_;
};

}  // namespace zuva
