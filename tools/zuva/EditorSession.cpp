#include "tools/zuva/EditorSession.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>

#include "meter/controller/Controller.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"
#include "tools/vst3host/ControllerAccess.h"
#include "tools/vst3host/Module.h"
#include "tools/vst3host/PlugFrame.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/zuva/HostWindow.h"
#include "tools/zuva/PngFile.h"
#include "tools/zuva/Report.h"
#include "tools/zuva/SoundFile.h"
#include "tools/zuva/Streamer.h"
#include "tools/zuva/ToneSource.h"

namespace zuva {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// How long the editor may refresh after the stream stopped before the screenshot is taken: a
// few of its timer ticks and a presented frame.
constexpr std::chrono::milliseconds kSettleTime(700);

std::string findBundle(const EditorOptions& options) {
  if (!options.bundle.empty()) {
    return options.bundle;
  }
  if (std::filesystem::exists(vst3host::module_path_of(ZUVA_BUILD_BUNDLE))) {
    return ZUVA_BUILD_BUNDLE;
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.vst3/" + std::filesystem::path(ZUVA_BUILD_BUNDLE).filename().string();
}

std::unique_ptr<AudioSource> openSource(const EditorOptions& options, std::string& error) {
  if (options.file.empty()) {
    return std::make_unique<ToneSource>(ToneSource::makeDefault());
  }
  return SoundFile::open(options.file, error);
}

// The plug-in set up to play the source: bus layout, rate, block size, active and processing.
bool prepare(vst3host::PluginInstance& instance, const AudioSource& source, std::string& error) {
  const SpeakerArrangement layout = source.getChannelCount() == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo;
  if (source.getChannelCount() > 2) {
    error = "the meter takes mono or stereo audio";
    return false;
  }
  if (instance.setBusArrangements(layout, layout) != kResultOk ||
      instance.setupProcessing(source.getSampleRate(), Streamer::blockFrames(source.getSampleRate())) != kResultOk ||
      instance.getComponent()->setActive(true) != kResultOk ||
      instance.getProcessor()->setProcessing(true) != kResultOk) {
    error = "the plug-in refuses to play " + source.getName();
    return false;
  }
  return true;
}

// The readings as the plug-in has them, in the form of zuva measure's report.
Measurement readingsOf(const tamso::Controller& meter, const AudioSource& source, double duration) {
  Measurement readings;
  readings.name = source.getName();
  readings.sampleRate = source.getSampleRate();
  readings.channels = source.getChannelCount();
  readings.duration = duration;
  readings.integratedLoudness = meter.getIntegratedLoudness();
  readings.loudnessRange = meter.getLoudnessRange();
  readings.maxMomentaryLoudness = meter.getMaxMomentaryLoudness();
  readings.maxShortTermLoudness = meter.getMaxShortTermLoudness();
  for (unsigned c = 0; c < source.getChannelCount(); ++c) {
    readings.maxTruePeak.push_back(meter.getMaxTruePeakLevel(c));
  }
  readings.targetLevel = meter.getTargetLevel();
  readings.truePeakClipLevel = meter.getTruePeakClipLevel();
  readings.gate = meter.isGateEnabled();
  return readings;
}

}  // namespace

int run_editor(const EditorOptions& options, std::ostream& errors) {
  std::string error;
  std::unique_ptr<AudioSource> source = openSource(options, error);
  if (!source) {
    errors << "zuva: " << options.file << ": cannot read it: " << error << "\n";
    return 1;
  }
  const std::string bundle = findBundle(options);
  std::unique_ptr<vst3host::Module> module = vst3host::Module::load(bundle, error);
  if (!module) {
    errors << "zuva: cannot load the plug-in " << bundle << ": " << error
           << " (build the target zuva_bundle, or give --bundle)\n";
    return 1;
  }
  std::unique_ptr<vst3host::PluginInstance> instance = vst3host::PluginInstance::create(*module, error);
  if (!instance || !prepare(*instance, *source, error)) {
    errors << "zuva: " << error << "\n";
    return 1;
  }
  plg::ControllerDelegate* delegate = vst3host::controller_delegate_of(instance->getController());
  if (delegate == nullptr) {
    errors << "zuva: " << bundle << " is not the meter\n";
    return 1;
  }
  // The whole file is what its user asks about: nothing stops at a full history.
  tamso::Controller meter(delegate);
  meter.setMeasuringUntilReset(true);
  IPtr<IPlugView> view = owned(instance->getController()->createView(ViewType::kEditor));
  if (!view || view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID) != kResultTrue) {
    errors << "zuva: the plug-in has no editor for X11\n";
    return 1;
  }
  if (FUnknownPtr<IPlugViewContentScaleSupport> scaling(view); scaling) {
    scaling->setContentScaleFactor(static_cast<IPlugViewContentScaleSupport::ScaleFactor>(options.scale));
  }
  ViewRect size;
  view->getSize(&size);
  std::unique_ptr<HostWindow> window = HostWindow::open(size.getWidth(), size.getHeight(), "TAMSO Zuva", error);
  if (!window) {
    errors << "zuva: " << error << "\n";
    return 1;
  }
  // The frame answers the view's resizes and offers the run loop; the window follows the last size
  // the view asked for.
  IPtr<vst3host::PlugFrame> frame = owned(new vst3host::PlugFrame(instance->getRunLoop()));
  view->setFrame(frame);
  if (view->attached(reinterpret_cast<void*>(window->getId()), kPlatformTypeX11EmbedWindowID) != kResultOk) {
    errors << "zuva: the editor does not open\n";
    return 1;
  }

  const bool screenshot = !options.screenshot.empty();
  const double speed = options.speed >= 0.0 ? options.speed : (screenshot ? 0.0 : 1.0);
  Streamer streamer(instance->getProcessor(), *source, speed, screenshot ? options.at : -1.0);
  streamer.start();
  std::chrono::steady_clock::time_point shotAt{};
  int status = 0;
  while (window->handleEvents()) {
    instance->getRunLoop()->serve(10, window->getConnectionFd());
    if (!frame->getResizes().empty()) {
      window->resize(frame->getResizes().back().getWidth(), frame->getResizes().back().getHeight());
      frame->clear();
    }
    if (!screenshot || !streamer.isDone()) {
      continue;
    }
    const auto now = std::chrono::steady_clock::now();
    if (shotAt == std::chrono::steady_clock::time_point{}) {
      shotAt = now + kSettleTime;
    } else if (now >= shotAt) {
      window->sync();
      std::vector<unsigned char> rgb;
      int width = 0;
      int height = 0;
      if (!window->capture(rgb, width, height) || !write_png(options.screenshot, rgb, width, height, error)) {
        errors << "zuva: " << (error.empty() ? "cannot read the window back" : error) << "\n";
        status = 1;
      }
      break;
    }
  }
  streamer.stop();
  if (!streamer.getError().empty()) {
    errors << "zuva: " << source->getName() << ": " << streamer.getError() << "\n";
    status = 1;
  } else {
    Report report(std::cout, errors, false);
    report.add(readingsOf(meter, *source, streamer.getProgrammeTime()));
    report.finish();
  }
  view->removed();
  view->setFrame(nullptr);
  view = nullptr;
  instance->getProcessor()->setProcessing(false);
  instance->getComponent()->setActive(false);
  return status;
}

}  // namespace zuva
