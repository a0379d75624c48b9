#include "tools/zuva/Options.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>

namespace zuva {

namespace {

// More threads than this would only cost memory: a measurement is bound by the cores and the disk.
constexpr unsigned long kMaxJobs = 1024;

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string presetList() {
  std::string list;
  for (const std::string& name : Measurer::getPresetNames()) {
    list += (list.empty() ? "\"" : ", \"") + name + "\"";
  }
  return list;
}

int findPreset(const std::string& name) {
  const std::vector<std::string> names = Measurer::getPresetNames();
  for (std::size_t p = 0; p < names.size(); ++p) {
    if (equalsIgnoringCase(names[p], name)) {
      return static_cast<int>(p);
    }
  }
  return -1;
}

// A whole number from 1 to `max`, written as one.
bool parseCount(const std::string& text, unsigned long max, unsigned& count) {
  char* end = nullptr;
  const unsigned long parsed = std::strtoul(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || text[0] == '-' || parsed == 0 || parsed > max) {
    return false;
  }
  count = static_cast<unsigned>(parsed);
  return true;
}

}  // namespace

unsigned default_jobs() {
  return std::max(1u, std::thread::hardware_concurrency());
}

std::string usage() {
  return "usage: zuva measure [--json] [--history FILE.csv] [--preset NAME] [--gate on|off] [--block N]\n"
         "                    [--jobs N] [FILE...]\n"
         "\n"
         "Measures audio files (WAV, FLAC, AIFF, Ogg...; mono or stereo) with the TAMSO Zuva meter, as\n"
         "ITU-R BS.1770 and EBU R 128 define: integrated loudness, the maxima of momentary and short-term\n"
         "loudness, loudness range (EBU Tech 3342) and the maximum true peak of each channel. Without a\n"
         "file it measures a 1 kHz stereo tone at -23 dBFS for 20 s, which reads -23.0 LUFS.\n"
         "\n"
         "  --json             print the figures as a JSON array, one object per file\n"
         "  --history FILE     write every history point (one per 0.1 s) of every file to FILE as CSV\n"
         "  --preset NAME      take the target level and true-peak limit from a preset:\n"
         "                     " +
         presetList() +
         "\n"
         "  --gate off         switch the meter's relative gate of integrated loudness off\n"
         "  --block N          feed the meter N frames at a time; at most 10 ms, which is the default\n"
         "  --jobs N           measure N files at once (default: one per core, here " +
         std::to_string(default_jobs()) +
         ");\n"
         "                     the report keeps the order of the files all the same\n"
         "  -h, --help         print this\n"
         "\n"
         "Exit status: 0 when every file was measured, 1 when any could not be, 2 for a usage error.\n"
         "\n"
         "zuva editor [FILE] shows the plug-in's editor following FILE; zuva editor --help says more.\n";
}

std::optional<Options> parse_options(const std::vector<std::string>& arguments, std::string& error) {
  Options options;
  options.jobs = default_jobs();
  std::size_t i = 0;
  if (!arguments.empty() && (arguments[0] == "-h" || arguments[0] == "--help")) {
    options.help = true;
    return options;
  }
  if (arguments.empty() || arguments[0] != "measure") {
    error = "the command is \"measure\" or \"editor\"";
    return std::nullopt;
  }
  ++i;
  bool filesOnly = false;
  const auto value = [&](const std::string& option) -> const std::string* {
    if (i + 1 >= arguments.size()) {
      error = option + " needs a value";
      return nullptr;
    }
    return &arguments[++i];
  };
  for (; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (filesOnly || argument.empty() || argument[0] != '-' || argument == "-") {
      options.files.push_back(argument);
    } else if (argument == "--") {
      filesOnly = true;
    } else if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--json") {
      options.json = true;
    } else if (argument == "--history") {
      const std::string* path = value(argument);
      if (!path) {
        return std::nullopt;
      }
      options.historyPath = *path;
    } else if (argument == "--preset") {
      const std::string* name = value(argument);
      if (!name) {
        return std::nullopt;
      }
      options.settings.preset = findPreset(*name);
      if (options.settings.preset < 0) {
        error = "no preset \"" + *name + "\"; the presets are " + presetList();
        return std::nullopt;
      }
    } else if (argument == "--gate") {
      const std::string* state = value(argument);
      if (!state) {
        return std::nullopt;
      }
      if (*state != "on" && *state != "off") {
        error = "--gate is \"on\" or \"off\"";
        return std::nullopt;
      }
      options.settings.gate = *state == "on";
    } else if (argument == "--block") {
      const std::string* frames = value(argument);
      if (!frames) {
        return std::nullopt;
      }
      if (!parseCount(*frames, 1000000, options.settings.blockFrames)) {
        error = "--block takes a number of frames from 1 to 1000000";
        return std::nullopt;
      }
    } else if (argument == "--jobs") {
      const std::string* count = value(argument);
      if (!count) {
        return std::nullopt;
      }
      if (!parseCount(*count, kMaxJobs, options.jobs)) {
        error = "--jobs takes a number of files to measure at once from 1 to " + std::to_string(kMaxJobs);
        return std::nullopt;
      }
    } else {
      error = "unknown option " + argument;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace zuva
