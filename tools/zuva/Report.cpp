#include "tools/zuva/Report.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace zuva {

namespace {

// The meter reads silence as about -3077 LUFS and -6153 dBTP, and a missing reading far lower.
constexpr double kSilence = -300.0;

std::string jsonNumber(double value, int decimals) {
  return std::isfinite(value) && value > kSilence ? format_level(value, decimals) : "null";
}

std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string signedLevel(double value) {
  const std::string text = format_level(value, 1);
  return value >= 0.0 && text != "-inf" ? "+" + text : text;
}

}  // namespace

std::string format_level(double value, int decimals) {
  if (!(value > kSilence)) {
    return "-inf";
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void Report::add(const Measurement& measurement) {
  if (!measurement.error.empty()) {
    errors_ << "zuva: " << measurement.name << ": " << measurement.error << "\n";
  }
  if (json_) {
    addJson(measurement);
  } else if (measurement.error.empty()) {
    addText(measurement);
  }
  ++count_;
}

void Report::addText(const Measurement& m) {
  char line[160];
  out_ << (count_ > 0 ? "\n" : "") << m.name << "\n";
  std::snprintf(line, sizeof line, "  %.0f Hz, %s, %.3f s\n", m.sampleRate,
                m.channels == 1 ? "mono" : "stereo", m.duration);
  out_ << line;
  std::snprintf(line, sizeof line, "  integrated loudness %8s LUFS%s   (target %s LUFS: %s LU)\n",
                format_level(m.integratedLoudness, 1).c_str(), m.gate ? "" : ", ungated",
                format_level(m.targetLevel, 1).c_str(),
                signedLevel(m.integratedLoudness - m.targetLevel).c_str());
  out_ << line;
  std::snprintf(line, sizeof line, "  max. momentary      %8s LUFS\n",
                format_level(m.maxMomentaryLoudness, 1).c_str());
  out_ << line;
  std::snprintf(line, sizeof line, "  max. short-term     %8s LUFS\n",
                format_level(m.maxShortTermLoudness, 1).c_str());
  out_ << line;
  std::snprintf(line, sizeof line, "  loudness range      %8s LU\n",
                format_level(m.loudnessRange, 1).c_str());
  out_ << line;
  // One column per channel, the first aligned with the figures above.
  out_ << "  max. true peak";
  const char* separator = "      ";
  for (double peak : m.maxTruePeak) {
    std::snprintf(line, sizeof line, "%s%8s dBTP", separator, format_level(peak, 1).c_str());
    out_ << line;
    separator = "  ";
  }
  std::snprintf(line, sizeof line, "   (limit %s dBTP)\n", format_level(m.truePeakClipLevel, 1).c_str());
  out_ << line;
}

void Report::addJson(const Measurement& m) {
  out_ << (count_ == 0 ? "[\n" : ",\n") << "  {\"file\": " << jsonString(m.name);
  if (!m.error.empty()) {
    out_ << ", \"error\": " << jsonString(m.error) << "}";
    return;
  }
  out_ << ", \"sampleRate\": " << format_level(m.sampleRate, 0) << ", \"channels\": " << m.channels
       << ", \"duration\": " << format_level(m.duration, 6)
       << ",\n   \"integratedLoudness\": " << jsonNumber(m.integratedLoudness, 3)
       << ", \"gate\": " << (m.gate ? "true" : "false")
       << ", \"maxMomentaryLoudness\": " << jsonNumber(m.maxMomentaryLoudness, 3)
       << ", \"maxShortTermLoudness\": " << jsonNumber(m.maxShortTermLoudness, 3)
       << ", \"loudnessRange\": " << jsonNumber(m.loudnessRange, 3) << ",\n   \"maxTruePeak\": [";
  for (std::size_t c = 0; c < m.maxTruePeak.size(); ++c) {
    out_ << (c > 0 ? ", " : "") << jsonNumber(m.maxTruePeak[c], 3);
  }
  out_ << "], \"targetLevel\": " << jsonNumber(m.targetLevel, 3)
       << ", \"truePeakClipLevel\": " << jsonNumber(m.truePeakClipLevel, 3) << "}";
}

void Report::finish() {
  if (json_) {
    out_ << (count_ == 0 ? "[" : "\n") << "]\n";
  }
}

}  // namespace zuva
