#pragma once
// Streams an audio source through a plug-in's processor on a thread of its own, the way a
// host's audio thread does while its transport plays: blocks of 10 ms at the source's rate,
// paced against the wall clock (or as fast as they go), with a playing transport.
//
// Threads: start() and stop() on the owner's thread; the stream on its own. The programme
// time and the end flag may be read from any thread.

#include <atomic>
#include <string>
#include <thread>

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "tools/zuva/AudioSource.h"

namespace zuva {

class Streamer {
 public:
  // `speed` in times real time, 0 for as fast as it goes; the stream stops by itself at
  // `stopAt` seconds of programme when that is 0 or more. The processor must be set up for
  // the source's rate and channel count and for blocks of `blockFrames()`.
  Streamer(Steinberg::Vst::IAudioProcessor* processor, AudioSource& source, double speed, double stopAt);
  ~Streamer();
  Streamer(const Streamer&) = delete;
  Streamer& operator=(const Streamer&) = delete;

  static Steinberg::int32 blockFrames(double sampleRate);

  void start();
  void stop();

  double getProgrammeTime() const { return programmeTime_.load(); }
  // True once the source ended, failed, or reached `stopAt`.
  bool isDone() const { return done_.load(); }
  // Why the source failed; empty otherwise. Read after isDone().
  const std::string& getError() const { return error_; }

 private:
  void run();

  Steinberg::Vst::IAudioProcessor* processor_;
  AudioSource& source_;
  double speed_;
  double stopAt_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> done_{false};
  std::atomic<double> programmeTime_{0.0};
  std::string error_;
};

}  // namespace zuva
