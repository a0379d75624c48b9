#include "tools/zuva/SoundFile.h"

#include <sndfile.h>

#include <mutex>

namespace zuva {

namespace {

// libsndfile keeps the reason an open failed in globals, which sf_strerror(nullptr) reads back;
// opens on several threads at once would garble each other's reasons.
std::mutex openLock;

}  // namespace

struct SoundFile::Handle {
  SNDFILE* file;
};

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = nullptr;
  {
    const std::lock_guard<std::mutex> hold(openLock);
    file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
      error = sf_strerror(nullptr);
      return nullptr;
    }
  }
  if (info.frames < 0 || info.channels <= 0 || info.samplerate <= 0) {
    sf_close(file);
    error = "no audio in it";
    return nullptr;
  }
  return std::unique_ptr<SoundFile>(new SoundFile(path, new Handle{file}, info.samplerate,
                                                  static_cast<unsigned>(info.channels),
                                                  static_cast<std::uint64_t>(info.frames)));
}

SoundFile::SoundFile(std::string path, Handle* handle, double sampleRate, unsigned channels,
                     std::uint64_t frames)
    : path_(std::move(path)),
      handle_(handle),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames) {}

SoundFile::~SoundFile() {
  sf_close(handle_->file);
  delete handle_;
}

bool SoundFile::read(double* buffer, unsigned frames, unsigned& read, std::string& error) {
  const sf_count_t count = sf_readf_double(handle_->file, buffer, frames);
  if (sf_error(handle_->file) != SF_ERR_NO_ERROR) {
    error = sf_strerror(handle_->file);
    read = 0;
    return false;
  }
  read = static_cast<unsigned>(count);
  return true;
}

}  // namespace zuva
