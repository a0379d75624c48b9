// zuva's command line: the default run, its options, the formats it reads and the files it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/meter/Signals.h"
#include "tests/tools/zuva/ZuvaRunner.h"

namespace test {
namespace {

// The line of `text` that holds `label`, or nothing.
std::string lineWith(const std::string& text, const std::string& label) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(label) != std::string::npos) {
      return line;
    }
  }
  return "";
}

std::vector<double> tone(unsigned channels, double rate, double level, double seconds) {
  return sine(channels, rate, 1000.0, amplitudeOf(level), seconds);
}

TEST(CommandLine, WithoutAFileMeasuresTheEmbeddedToneAtMinus23) {
  ZuvaRunner zuva;
  const ZuvaRun text = zuva.run({"measure"});
  ASSERT_EQ(text.status, 0) << text.errors;
  EXPECT_NE(lineWith(text.out, "integrated loudness").find(" -23.0 LUFS"), std::string::npos) << text.out;
  EXPECT_EQ(lineWith(text.out, " Hz, "), "  48000 Hz, stereo, 20.000 s");
  EXPECT_EQ(text.errors, "");

  const nlohmann::json figures = zuva.run({"measure", "--json"}).json().at(0);
  EXPECT_NEAR(figures.at("integratedLoudness").get<double>(), -23.0, 0.05);
  EXPECT_EQ(figures.at("channels"), 2);
  EXPECT_EQ(figures.at("sampleRate"), 48000);
}

TEST(CommandLine, ReadsTheUsualFormats) {
  ZuvaRunner zuva;
  const std::vector<double> signal = tone(2, 44100.0, -23.0, 5.0);
  const std::vector<std::string> files = {
      zuva.write("tone.wav", signal, 2, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16),
      zuva.write("tone.flac", signal, 2, 44100, SF_FORMAT_FLAC | SF_FORMAT_PCM_24),
      zuva.write("tone.aiff", signal, 2, 44100, SF_FORMAT_AIFF | SF_FORMAT_PCM_24),
      zuva.write("tone.ogg", signal, 2, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS),
  };
  std::vector<std::string> arguments = {"measure", "--json"};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const ZuvaRun run = zuva.run(arguments);
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json figures = run.json();
  ASSERT_EQ(figures.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]);
    EXPECT_EQ(figures[i].at("file"), files[i]);
    EXPECT_NEAR(figures[i].at("duration").get<double>(), 5.0, 0.01);
    // Vorbis is lossy, but not on a steady tone.
    EXPECT_NEAR(figures[i].at("integratedLoudness").get<double>(), -23.0, 0.1);
  }
}

TEST(CommandLine, FilesItCannotMeasureAreReportedAndTheOthersStillMeasured) {
  ZuvaRunner zuva;
  const std::string good = zuva.write("good.wav", tone(2, 48000.0, -20.0, 1.0), 2, 48000);
  const std::string surround = zuva.write("surround.wav", tone(3, 48000.0, -20.0, 1.0), 3, 48000);
  const std::string slow = zuva.write("slow.wav", tone(1, 4000.0, -20.0, 1.0), 1, 4000);
  const std::string junk = zuva.path("junk.wav");
  std::ofstream(junk) << "RIFF, but not really";
  const std::string missing = zuva.path("missing.wav");
  std::vector<double> broken = tone(2, 48000.0, -20.0, 1.0);
  broken[48000] = std::nan("");
  const std::string notANumber = zuva.write("nan.wav", broken, 2, 48000);
  const std::string mono = zuva.write("mono.wav", tone(1, 48000.0, -20.0, 1.0), 1, 48000);

  const ZuvaRun run = zuva.run({"measure", "--json", good, surround, slow, junk, missing, notANumber, mono});
  EXPECT_EQ(run.status, 1);
  const nlohmann::json figures = run.json();
  ASSERT_EQ(figures.size(), 7u);
  const struct {
    std::size_t index;
    const char* error;  // a part of the message, or null for a measured file
  } expected[] = {
      {0, nullptr},
      {1, "3 channels; only mono and stereo are measured"},
      {2, "sample rate 4000 Hz is not supported (8000 Hz to 384000 Hz)"},
      {3, "cannot read it: "},
      {4, "cannot read it: "},
      {5, "frame 24000 (0.500 s) holds a sample that is not a number"},
      {6, nullptr},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.index);
    const nlohmann::json& entry = figures[e.index];
    if (e.error) {
      ASSERT_TRUE(entry.contains("error"));
      EXPECT_NE(entry.at("error").get<std::string>().find(e.error), std::string::npos) << entry;
      const std::string line =
          "zuva: " + entry.at("file").get<std::string>() + ": " + entry.at("error").get<std::string>();
      EXPECT_NE(run.errors.find(line), std::string::npos) << run.errors;
    } else {
      EXPECT_FALSE(entry.contains("error"));
      EXPECT_NEAR(entry.at("maxTruePeak").at(0).get<double>(), -20.0, 0.2);
    }
  }
  EXPECT_EQ(figures[6].at("channels"), 1);

  // Without --json the figures of the measured files are printed all the same.
  const ZuvaRun text = zuva.run({"measure", missing, good});
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.out.find(good), std::string::npos);
  EXPECT_EQ(text.out.find(missing), std::string::npos);
}

struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* message;
};

class Usage : public testing::TestWithParam<UsageCase> {};

TEST_P(Usage, MistakesAreRefusedBeforeAnythingIsMeasured) {
  const UsageCase& c = GetParam();
  ZuvaRunner zuva;
  const ZuvaRun run = zuva.run(c.arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find(std::string("zuva: ") + c.message), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("usage: zuva measure"), std::string::npos);
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Usage,
    testing::Values(
        UsageCase{"NoCommand", {}, "the command is \"measure\""},
        UsageCase{"OtherCommand", {"play", "a.wav"}, "the command is \"measure\""},
        UsageCase{"UnknownOption", {"measure", "--loud"}, "unknown option --loud"},
        UsageCase{"NoHistoryFile", {"measure", "--history"}, "--history needs a value"},
        UsageCase{"UnknownPreset", {"measure", "--preset", "Nope"}, "no preset \"Nope\""},
        UsageCase{"GateMaybe", {"measure", "--gate", "maybe"}, "--gate is \"on\" or \"off\""},
        UsageCase{"BlockZero", {"measure", "--block", "0"}, "--block takes a number of frames"},
        UsageCase{"BlockWords", {"measure", "--block", "ten"}, "--block takes a number of frames"},
        UsageCase{"JobsZero", {"measure", "--jobs", "0", "a.wav"}, "--jobs takes a number of files"},
        UsageCase{"JobsWords", {"measure", "--jobs", "x", "a.wav"}, "--jobs takes a number of files"},
        UsageCase{"JobsMissing", {"measure", "--jobs"}, "--jobs needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

class EditorUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(EditorUsage, MistakesAreRefusedBeforeAnyWindowOpens) {
  const UsageCase& c = GetParam();
  ZuvaRunner zuva;
  const ZuvaRun run = zuva.run(c.arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find(std::string("zuva: ") + c.message), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("usage: zuva editor"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, EditorUsage,
    testing::Values(UsageCase{"UnknownOption", {"editor", "--loud"}, "unknown option --loud"},
                    UsageCase{"TwoFiles", {"editor", "a.wav", "b.wav"}, "one file at a time"},
                    UsageCase{"AtWithoutScreenshot", {"editor", "--at", "5"}, "--at goes with --screenshot"},
                    UsageCase{"ScaleTooLarge", {"editor", "--scale", "9"}, "--scale takes a number from 1"},
                    UsageCase{"SpeedWords", {"editor", "--speed", "fast"}, "--speed takes a number from 0"},
                    UsageCase{"NoScreenshotFile", {"editor", "--screenshot"}, "--screenshot needs a value"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpGoesToStandardOutput) {
  ZuvaRunner zuva;
  const ZuvaRun run = zuva.run({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("usage: zuva measure"), std::string::npos);
  EXPECT_NE(run.out.find("\"iTunes (SoundCheck)\""), std::string::npos);
  EXPECT_NE(run.out.find("--jobs N"), std::string::npos);
}

TEST(CommandLine, PresetGateAndBlockReachTheMeter) {
  ZuvaRunner zuva;
  // Two levels 5 LU apart: the meter without its relative gate keeps only the louder one.
  std::vector<double> signal;
  appendSine(signal, 2, 48000.0, 1000.0, amplitudeOf(-20.0), 5.0);
  appendSine(signal, 2, 48000.0, 1000.0, amplitudeOf(-25.0), 5.0);
  const std::string file = zuva.write("levels.wav", signal, 2, 48000);

  const nlohmann::json plain = zuva.run({"measure", "--json", file}).json().at(0);
  EXPECT_EQ(plain.at("targetLevel"), -23.0);
  EXPECT_EQ(plain.at("gate"), true);

  const nlohmann::json preset =
      zuva.run({"measure", "--json", "--preset", "atsc a/85", "--gate", "off", file}).json().at(0);
  EXPECT_EQ(preset.at("targetLevel"), -24.0);
  EXPECT_EQ(preset.at("truePeakClipLevel"), -2.0);
  EXPECT_EQ(preset.at("gate"), false);
  EXPECT_GT(preset.at("integratedLoudness").get<double>(),
            plain.at("integratedLoudness").get<double>() + 1.0);

  // Smaller blocks change nothing but rounding; larger ones are held to 10 ms.
  const nlohmann::json small = zuva.run({"measure", "--json", "--block", "64", file}).json().at(0);
  const nlohmann::json large = zuva.run({"measure", "--json", "--block", "48000", file}).json().at(0);
  for (const char* key : {"integratedLoudness", "maxMomentaryLoudness", "maxShortTermLoudness"}) {
    SCOPED_TRACE(key);
    EXPECT_NEAR(small.at(key).get<double>(), plain.at(key).get<double>(), 0.01);
    EXPECT_EQ(large.at(key), plain.at(key));
  }
}

TEST(CommandLine, TheHistoryHoldsEveryPointOfEveryFile) {
  ZuvaRunner zuva;
  const std::string stereo = zuva.write("stereo.wav", tone(2, 48000.0, -20.0, 2.0), 2, 48000);
  const std::string mono = zuva.write("mono.wav", tone(1, 44100.0, -20.0, 1.0), 1, 44100);
  const std::string csv = zuva.path("history.csv");
  const ZuvaRun run = zuva.run({"measure", "--history", csv, stereo, mono});
  ASSERT_EQ(run.status, 0) << run.errors;

  std::ifstream in(csv);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 1u + 20u + 9u);
  EXPECT_EQ(lines[0], "file,time,momentary,short_term,integrated,variance,true_peak_1,true_peak_2");
  EXPECT_EQ(lines[1].rfind(stereo + ",0.1000,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[20].rfind(stereo + ",2.0000,", 0), 0u) << lines[20];
  // At 44.1 kHz the first point comes after 4800 frames; the second true peak of mono is empty.
  EXPECT_EQ(lines[21].rfind(mono + ",0.1088,", 0), 0u) << lines[21];
  EXPECT_EQ(lines[21].back(), ',');

  const ZuvaRun unwritable = zuva.run({"measure", "--history", zuva.path("no/such/folder.csv"), stereo});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.errors.find("no/such/folder.csv"), std::string::npos);
}

}  // namespace
}  // namespace test
