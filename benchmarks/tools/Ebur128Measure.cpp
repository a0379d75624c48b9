// The yardstick for zuva's speed: libebur128 measuring a sound file read with libsndfile, asked for
// what zuva prints (integrated loudness, loudness range, true peak per channel, and the maxima of
// momentary and short-term loudness, polled every --poll milliseconds; 100 by default, the slowest
// rate EBU Mode allows, since libebur128 sums its whole window at every poll).
//
//   ebur128_measure [--poll MS] FILE

#include <ebur128.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  int argument = 1;
  double pollSeconds = 0.1;
  if (argc == 4 && std::strcmp(argv[1], "--poll") == 0) {
    pollSeconds = std::atof(argv[2]) / 1000.0;
    argument = 3;
  }
  if (argc != argument + 1 || !(pollSeconds > 0.0)) {
    std::fprintf(stderr, "usage: ebur128_measure [--poll MS] FILE\n");
    return 2;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(argv[argument], SFM_READ, &info);
  if (!file) {
    std::fprintf(stderr, "ebur128_measure: %s: %s\n", argv[argument], sf_strerror(nullptr));
    return 1;
  }
  const auto channels = static_cast<unsigned>(info.channels);
  ebur128_state* state = ebur128_init(
      channels, static_cast<unsigned long>(info.samplerate),
      EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
  const auto block = static_cast<sf_count_t>(std::max(1.0, info.samplerate * pollSeconds));
  std::vector<double> buffer(static_cast<std::size_t>(block) * channels);
  double maxMomentary = -HUGE_VAL;
  double maxShortTerm = -HUGE_VAL;
  for (sf_count_t read; (read = sf_readf_double(file, buffer.data(), block)) > 0;) {
    ebur128_add_frames_double(state, buffer.data(), static_cast<std::size_t>(read));
    double momentary = 0.0;
    double shortTerm = 0.0;
    ebur128_loudness_momentary(state, &momentary);
    ebur128_loudness_shortterm(state, &shortTerm);
    maxMomentary = std::max(maxMomentary, momentary);
    maxShortTerm = std::max(maxShortTerm, shortTerm);
  }
  sf_close(file);
  double integrated = 0.0;
  double range = 0.0;
  ebur128_loudness_global(state, &integrated);
  ebur128_loudness_range(state, &range);
  std::printf("integrated %.1f LUFS, max. momentary %.1f LUFS, max. short-term %.1f LUFS, range %.1f LU\n",
              integrated, maxMomentary, maxShortTerm, range);
  for (unsigned c = 0; c < channels; ++c) {
    double peak = 0.0;
    ebur128_true_peak(state, c, &peak);
    std::printf("max. true peak %u: %.1f dBTP\n", c + 1, 20.0 * std::log10(peak));
  }
  ebur128_destroy(&state);
  return 0;
}
