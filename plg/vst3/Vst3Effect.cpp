#include "plg/vst3/Vst3Effect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <utility>

#include "base/source/fstreamer.h"
#include "plg/PropertyAccess.h"
#include "plg/view/ViewFactory.h"
#include "plg/vst3/ControllerTask.h"
#include "plg/vst3/SpeakerArrangements.h"
#include "plg/vst3/Vst3ControllerDelegate.h"
#include "plg/vst3/Vst3Module.h"
#include "plg/vst3/Vst3View.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "ui/core/RunLoop.h"
#include "ui/core/Timer.h"
#include "util/Log.h"

namespace plg {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// How the adapter names itself in its log lines.
constexpr const char* kLogOwner = "Vst3Effect";

// A chunk is read in steps of this size, so that a damaged size field costs no more memory than
// the stream holds plus one step.
constexpr std::size_t kChunkReadStep = 64 * 1024;

// No audio interface runs outside these. Plug-ins size buffers and periods by the rate: one near 0
// gives periods of no frames, one past any real rate buffers past memory.
constexpr double kMinSampleRate = 1000.0;
constexpr double kMaxSampleRate = 1536000.0;

// Marks the preset selection that follows the chunk of a saved state.
constexpr uint32 kPresetTag = uint32('P') | uint32('r') << 8 | uint32('s') << 16 | uint32('t') << 24;

// How often the host's run loop lets owed notifications out.
constexpr uint64 kNotificationInterval = 20;

bool isLogged(util::LogLevel level) {
  return util::Log::getReportingLevel() >= level;
}

// Widens each byte to a UTF-16 unit, as far as a String128 holds.
void widen(const char* text, String128 out) {
  std::size_t i = 0;
  for (; text && text[i] && i < 127; ++i) {
    out[i] = static_cast<char16>(static_cast<unsigned char>(text[i]));
  }
  out[i] = 0;
}

double toNormalized(const plg::ParameterInfo& info, double plain) {
  const double span = info.maxValue - info.minValue;
  return span != 0.0 ? (plain - info.minValue) / span : 0.0;
}

template <typename Sample>
Sample** channelBuffers(AudioBusBuffers& bus) {
  if constexpr (sizeof(Sample) == sizeof(Sample32)) {
    return bus.channelBuffers32;
  } else {
    return bus.channelBuffers64;
  }
}

// Reads the whole state before anything is applied, so that a damaged stream changes nothing.
struct SavedState {
  std::vector<double> values;  // at most the plug-in's parameter count
  std::vector<unsigned char> chunk;
  bool hasPreset = false;
  uint32 preset = 0;
};

bool readState(IBStream* stream, std::size_t parameterCount, SavedState& state) {
  IBStreamer streamer(stream, kLittleEndian);
  uint32 count = 0;
  if (!streamer.readInt32u(count)) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Vst3Effect::setState: no parameter count.");
    return false;
  }
  for (uint32 i = 0; i < count; ++i) {
    double value = 0.0;
    if (!streamer.readDouble(value)) {
      if (isLogged(util::LOG_LEVEL_WARNING)) {
        util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
            << "Vst3Effect::setState: stream ends at value " << i << " of " << count << ".";
      }
      return false;
    }
    if (i < parameterCount) {
      state.values.push_back(value);
    }
  }
  uint32 size = 0;
  if (!streamer.readInt32u(size)) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Vst3Effect::setState: no chunk size.");
    return false;
  }
  // Grows with what the stream really holds, never by the size it claims.
  while (state.chunk.size() < size) {
    const std::size_t start = state.chunk.size();
    const std::size_t step = std::min<std::size_t>(kChunkReadStep, size - start);
    state.chunk.resize(start + step);
    if (streamer.readRaw(state.chunk.data() + start, static_cast<TSize>(step)) != static_cast<TSize>(step)) {
      if (isLogged(util::LOG_LEVEL_WARNING)) {
        util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
            << "Vst3Effect::setState: stream ends before the chunk's " << size << " bytes.";
      }
      return false;
    }
  }
  // Older states end here; an unknown tail is not ours to judge.
  uint32 tag = 0;
  if (streamer.readInt32u(tag) && tag == kPresetTag) {
    state.hasPreset = streamer.readInt32u(state.preset);
  }
  return true;
}

}  // namespace

Vst3Effect::Vst3Effect(const PluginInfo& info, util::Ref<ViewFactory> viewFactory)
    : info_(info),
      delegate_(util::Ref<Vst3ControllerDelegate>::adopt(new Vst3ControllerDelegate(this))),
      viewFactory_(std::move(viewFactory)),
      values_(info.parameterCount),
      lastValues_(info.parameterCount),
      pendingValues_(info.parameterCount),
      savedValues_(info.parameterCount),
      hostTimer_(owned(new HostTimer([this] { onHostTimer(); }))),
      parameterInfos_(info.parameterCount) {
  util::Log::setReportingLevel(util::LOG_LEVEL_WARNING);
}

Vst3Effect::~Vst3Effect() {
  hostTimer_->stop();
  delegate_->detach();
}

tresult PLUGIN_API Vst3Effect::initialize(FUnknown* context) {
  const tresult result = SingleComponentEffect::initialize(context);
  if (result != kResultOk) {
    return result;
  }
  uiThread_ = std::this_thread::get_id();
  addAudioInput(STR16("Input"), SpeakerArr::kStereo);
  addAudioOutput(STR16("Output"), SpeakerArr::kStereo);

  plugin_ = createPlugin();
  String128 title;
  for (unsigned i = 0; i < info_.parameterCount; ++i) {
    plg::ParameterInfo& parameter = parameterInfos_[i];
    plugin_->getParameterInfo(i, parameter);
    widen(parameter.name, title);
    // Continuous (step count 0) for every type, booleans included.
    parameters.addParameter(new RangeParameter(title, kFirstParameterId + i, nullptr, parameter.minValue,
                                               parameter.maxValue, parameter.defaultValue, 0,
                                               Steinberg::Vst::ParameterInfo::kCanAutomate, kRootUnitId));
    values_.setParameterValue(i, parameter.defaultValue);
    savedValues_.setParameterValue(i, parameter.defaultValue);
  }
  plugin_->initParameters(values_);

  addUnit(new Unit(STR16("Root"), kRootUnitId, kNoParentUnitId, kPresetListId));
  if (info_.presetCount > 0) {
    auto* presets = new ProgramList(STR16("Presets"), kPresetListId, kRootUnitId);
    String128 name;
    for (unsigned p = 0; p < info_.presetCount; ++p) {
      widen(plugin_->getPresetName(p), name);
      presets->addProgram(name);
    }
    addProgramList(presets);
    parameters.addParameter(presets->getParameter());
  }
  startHostTimer();
  if (plugin_->wantsControllerTask()) {
    startControllerTask();
  }
  return kResultOk;
}

void Vst3Effect::startControllerTask() {
  if (!hostTimer_->isRunning()) {
    util::Log::log(util::LOG_LEVEL_WARNING,
                   "Vst3Effect::initialize: the host offers no run loop; the controller task will not run.");
  }
  const double interval = plugin_->getControllerTaskInterval() / 1000.0;
  auto task = util::Ref<ui::TimerTask>::adopt(new ControllerTask<Processor>(plugin_.get(), delegate_.get()));
  controllerTimer_ = ui::Timer::create(task.get(), 0.0, interval, true);
}

void Vst3Effect::onHostTimer() {
  deliverNotifications();
  // The toolkit's timers, the controller task's among them, run on the host's UI thread.
  if (controllerTimer_) {
    if (ui::RunLoop* loop = ui::RunLoop::getCurrent()) {
      loop->dispatch();
    }
  }
}

tresult PLUGIN_API Vst3Effect::terminate() {
  // The task holds the plug-in object and a reference to the delegate: both go first.
  controllerTimer_.reset();
  hostTimer_->stop();
  owedRestartFlags_.store(0);
  plugin_.reset();
  maxBlockSize_ = 0;
  return SingleComponentEffect::terminate();
}

bool Vst3Effect::chooseArrangement(SpeakerArrangement requested, unsigned channelCount,
                                   SpeakerArrangement& chosen) const {
  if (isLogged(util::LOG_LEVEL_DEBUG1)) {
    util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream()
        << "Looking for best match for desired arrangement: " << std::hex << std::showbase << requested;
  }
  bool found = false;
  for (unsigned i = 0; i < info_.channelLayoutCount; ++i) {
    const SpeakerArrangement candidate = arrangement_of(info_.channelLayouts[i]);
    if (candidate == 0 || channel_count_of(candidate) != channelCount) {
      continue;
    }
    chosen = candidate;
    found = true;
    const bool exact = candidate == requested;
    if (isLogged(util::LOG_LEVEL_DEBUG1)) {
      util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream()
          << (exact ? "Exact match: " : "Possible match: ") << std::hex << std::showbase << candidate;
    }
    if (exact) {
      break;
    }
  }
  if (!found && isLogged(util::LOG_LEVEL_DEBUG1)) {
    util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream()
        << "No suitable arrangements found for desired: " << std::hex << std::showbase << requested;
  }
  return found;
}

tresult PLUGIN_API Vst3Effect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                  SpeakerArrangement* outputs, int32 numOuts) {
  const auto debug1 = [](const char* text, auto value) {
    if (isLogged(util::LOG_LEVEL_DEBUG1)) {
      util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream() << text << value;
    }
  };
  util::Log::log(util::LOG_LEVEL_DEBUG, "Vst3Effect::setBusArrangements");
  debug1("nIns: ", numIns);
  debug1("nOuts: ", numOuts);
  AudioBus* inputBus = getAudioInput(0);
  AudioBus* outputBus = getAudioOutput(0);
  if (numIns != 1 || numOuts != 1 || !inputs || !outputs || !inputBus || !outputBus) {
    debug1("Success: ", 1);
    return kResultFalse;
  }
  bool success = true;
  const unsigned inputChannels = channel_count_of(inputs[0]);
  const unsigned outputChannels = channel_count_of(outputs[0]);
  debug1("nInputChannels: ", inputChannels);
  debug1("nOutputChannels: ", outputChannels);
  if (inputChannels != outputChannels) {
    util::Log::log(util::LOG_LEVEL_DEBUG1, "Input and output channels do not match");
    success = false;
  }
  unsigned channelCount = inputChannels;
  if (channelCount > info_.maxChannelCount) {
    debug1("Desired channel count exceeds maximum: ", info_.maxChannelCount);
    channelCount = info_.maxChannelCount;
    success = false;
  }
  SpeakerArrangement chosen[2] = {0, 0};
  const SpeakerArrangement requested[2] = {inputs[0], outputs[0]};
  for (int side = 0; side < 2; ++side) {
    if (!chooseArrangement(requested[side], channelCount, chosen[side])) {
      debug1("Success: ", 1);
      return kResultFalse;
    }
    if (chosen[side] != requested[side]) {
      if (isLogged(util::LOG_LEVEL_DEBUG1)) {
        util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream()
            << "Non-exact match found for element: " << std::hex << std::showbase << chosen[side];
      }
      success = false;
    }
  }
  inputBus->setArrangement(chosen[0]);
  outputBus->setArrangement(chosen[1]);
  if (isLogged(util::LOG_LEVEL_DEBUG1)) {
    util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream()
        << "Input layout: " << std::hex << std::showbase << chosen[0];
    util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream()
        << "Output layout: " << std::hex << std::showbase << chosen[1];
  }
  debug1("Success: ", success);
  return success ? kResultOk : kResultFalse;
}

tresult PLUGIN_API Vst3Effect::canProcessSampleSize(int32 symbolicSampleSize) {
  return symbolicSampleSize == kSample32 || symbolicSampleSize == kSample64 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API Vst3Effect::setupProcessing(ProcessSetup& setup) {
  if (canProcessSampleSize(setup.symbolicSampleSize) != kResultTrue) {
    return kResultFalse;
  }
  if (!plugin_ || setup.maxSamplesPerBlock <= 0 ||
      !(setup.sampleRate >= kMinSampleRate && setup.sampleRate <= kMaxSampleRate)) {
    if (isLogged(util::LOG_LEVEL_WARNING)) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Vst3Effect::setupProcessing: refused" << (plugin_ ? "" : " before initialize")
          << " maxSamplesPerBlock=" << setup.maxSamplesPerBlock << " sampleRate=" << setup.sampleRate;
    }
    return kResultFalse;
  }
  AudioBus* input = getAudioInput(0);
  const SpeakerArrangement arrangement = input ? input->getArrangement() : 0;
  const unsigned channelCount = channel_count_of(arrangement);
  plugin_->setChannelCount(channelCount);
  plugin_->setChannelLayout(arrangement != 0 ? layout_of(arrangement) : CHANNEL_LAYOUT_UNKNOWN);
  plugin_->setSampleRate(setup.sampleRate);
  const auto maxBlockSize = static_cast<unsigned>(setup.maxSamplesPerBlock);
  try {
    interleaved_.assign(static_cast<std::size_t>(maxBlockSize) * channelCount, 0.0);
  } catch (const std::bad_alloc&) {
    maxBlockSize_ = 0;
    util::Log::log(util::LOG_LEVEL_WARNING,
                   "Vst3Effect::setupProcessing: out of memory for the block buffer.");
    return kResultFalse;
  }
  maxBlockSize_ = maxBlockSize;
  return kResultOk;
}

tresult PLUGIN_API Vst3Effect::setProcessing(TBool) {
  if (plugin_) {
    plugin_->reset();
  }
  return kResultOk;
}

void Vst3Effect::readInputChanges(IParameterChanges* changes) {
  const int32 queues = changes->getParameterCount();
  for (int32 q = 0; q < queues; ++q) {
    IParamValueQueue* queue = changes->getParameterData(q);
    if (!queue) {
      continue;
    }
    const ParamID id = queue->getParameterId();
    const int32 points = queue->getPointCount();
    if (id < kFirstParameterId || id - kFirstParameterId >= info_.parameterCount || points <= 0) {
      continue;
    }
    int32 offset = 0;
    ParamValue normalized = 0.0;
    // Only where the block leaves the parameter matters; NaN from a host is dropped.
    if (queue->getPoint(points - 1, offset, normalized) != kResultOk || std::isnan(normalized)) {
      continue;
    }
    normalized = std::clamp(normalized, 0.0, 1.0);
    const unsigned index = id - kFirstParameterId;
    const plg::ParameterInfo& parameter = parameterInfos_[index];
    const double plain = parameter.minValue + normalized * (parameter.maxValue - parameter.minValue);
    values_.setParameterValue(index, plain);
    savedValues_.setParameterValue(index, plain);
  }
}

void Vst3Effect::takeOverPluginChanges(IParameterChanges* changes) {
  for (unsigned i = 0; i < info_.parameterCount; ++i) {
    const double value = values_.getParameterValueAsDouble(i);
    if (value == lastValues_.getParameterValueAsDouble(i)) {
      continue;
    }
    savedValues_.setParameterValue(i, value);
    if (!changes) {
      continue;
    }
    int32 queueIndex = 0;
    IParamValueQueue* queue = changes->addParameterData(kFirstParameterId + i, queueIndex);
    int32 pointIndex = 0;
    if (queue) {
      queue->addPoint(0, toNormalized(parameterInfos_[i], value), pointIndex);
    }
  }
}

template <typename Sample>
void Vst3Effect::moveAudio(AudioBusBuffers& input, AudioBusBuffers& output, unsigned frames) {
  Sample** in = channelBuffers<Sample>(input);
  Sample** out = channelBuffers<Sample>(output);
  const unsigned inputChannels = in ? static_cast<unsigned>(std::max(input.numChannels, 0)) : 0;
  const unsigned outputChannels = out ? static_cast<unsigned>(std::max(output.numChannels, 0)) : 0;
  const unsigned channels = plugin_->getChannelCount();
  const unsigned shared = std::min({channels, inputChannels, outputChannels});
  double* buffer = interleaved_.data();
  for (unsigned start = 0; start < frames; start += maxBlockSize_) {
    const unsigned chunk = std::min(maxBlockSize_, frames - start);
    for (unsigned c = 0; c < channels; ++c) {
      const Sample* source = c < shared && in[c] ? in[c] + start : nullptr;
      for (unsigned f = 0; f < chunk; ++f) {
        buffer[f * channels + c] = source ? static_cast<double>(source[f]) : 0.0;
      }
    }
    bool flag = false;
    plugin_->process(buffer, buffer, chunk, channels, &flag);
    for (unsigned c = 0; c < shared; ++c) {
      if (Sample* target = out[c]) {
        for (unsigned f = 0; f < chunk; ++f) {
          target[start + f] = static_cast<Sample>(buffer[f * channels + c]);
        }
      }
    }
  }
  for (unsigned c = shared; c < outputChannels; ++c) {
    if (out[c]) {
      std::fill(out[c], out[c] + frames, Sample(0));
    }
  }
}

tresult PLUGIN_API Vst3Effect::process(ProcessData& data) {
  if (!plugin_) {
    return kResultOk;
  }
  // Controller-side changes first: a host's change in this very block is newer.
  pendingValues_.takeAll([this](unsigned index, double plain) {
    values_.setParameterValue(index, plain);
    savedValues_.setParameterValue(index, plain);
  });
  if (data.inputParameterChanges) {
    readInputChanges(data.inputParameterChanges);
  }
  lastValues_.assign(values_);

  TransportInfo transport;
  if (const ProcessContext* context = data.processContext) {
    transport.position = static_cast<double>(context->projectTimeSamples);
    transport.playing = (context->state & ProcessContext::kPlaying) != 0;
    transport.valid = true;
  }
  plugin_->prepareBlock(values_, transport);

  // Before the first processing set-up there is no block buffer: the audio stays as it is.
  if (data.numInputs > 0 && data.numOutputs > 0 && data.inputs && data.outputs && maxBlockSize_ > 0 &&
      data.numSamples > 0) {
    const auto frames = static_cast<unsigned>(data.numSamples);
    if (data.symbolicSampleSize == kSample64) {
      moveAudio<Sample64>(data.inputs[0], data.outputs[0], frames);
    } else {
      moveAudio<Sample32>(data.inputs[0], data.outputs[0], frames);
    }
  }

  takeOverPluginChanges(data.outputParameterChanges);
  return kResultOk;
}

uint32 PLUGIN_API Vst3Effect::getLatencySamples() {
  return plugin_ ? plugin_->getLatency() : 0;
}

uint32 PLUGIN_API Vst3Effect::getTailSamples() {
  return 0;
}

uint32 PLUGIN_API Vst3Effect::getProcessContextRequirements() {
  return IProcessContextRequirements::kNeedTransportState;
}

tresult PLUGIN_API Vst3Effect::setComponentHandler(IComponentHandler* handler) {
  const tresult result = SingleComponentEffect::setComponentHandler(handler);
  // Some hosts offer their run loop on the handler only.
  startHostTimer();
  return result;
}

tresult PLUGIN_API Vst3Effect::setParamNormalized(ParamID id, ParamValue value) {
  Parameter* parameter = getParameterObject(id);
  if (!parameter) {
    if (isLogged(util::LOG_LEVEL_WARNING)) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Vst3Effect::setParamNormalized: Invalid parameter ID (" << id << ")";
    }
    return kResultFalse;
  }
  // The SDK's clamp lets NaN through, and a preset index made from it would be undefined.
  if (std::isnan(value)) {
    if (isLogged(util::LOG_LEVEL_WARNING)) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Vst3Effect::setParamNormalized: Invalid value (" << value << ") for parameter ID (" << id
          << ")";
    }
    return kResultFalse;
  }
  const bool changed = parameter->getNormalized() != value;
  if (changed) {
    parameter->setNormalized(value);
  }
  if (!plugin_) {
    return kResultOk;
  }
  if (id >= kFirstParameterId) {
    // Even an unchanged controller value is the newest word on this parameter: the processor
    // side may have moved since the host last told the controller.
    const unsigned index = id - kFirstParameterId;
    const double plain = parameter->toPlain(parameter->getNormalized());
    pendingValues_.post(index, plain);
    savedValues_.setParameterValue(index, plain);
    if (changed) {
      plugin_->onParameterChanged(index, delegate_.get());
    }
  } else if (id == kPresetParameterId) {
    // Choosing the selected preset again loads it again: a fresh instance starts on the first
    // preset's name with its own defaults, and a user who changed values afterwards expects
    // the preset back.
    selectPreset(*parameter);
  }
  return kResultOk;
}

void Vst3Effect::selectPreset(Parameter& selection) {
  const auto preset = static_cast<unsigned>(selection.toPlain(selection.getNormalized()));
  if (preset >= info_.presetCount) {
    return;
  }
  for (unsigned i = 0; i < info_.parameterCount; ++i) {
    applyPlainValue(i, plugin_->getPresetParameterValue(preset, i));
  }
  oweRestart(kParamValuesChanged);
}

void Vst3Effect::applyPlainValue(unsigned index, double plain) {
  if (Parameter* parameter = getPluginParameter(index)) {
    setParamNormalized(kFirstParameterId + index, parameter->toNormalized(plain));
    // The plain value itself, which a trip through the normalised one may round.
    pendingValues_.post(index, plain);
    savedValues_.setParameterValue(index, plain);
  }
}

void Vst3Effect::oweRestart(int32 flags) {
  owedRestartFlags_.fetch_or(flags);
}

void Vst3Effect::deliverNotificationsOnUiThread() {
  if (std::this_thread::get_id() == uiThread_) {
    deliverNotifications();
  }
}

void Vst3Effect::deliverNotifications() {
  const int32 flags = owedRestartFlags_.exchange(0);
  if (flags != 0 && componentHandler) {
    componentHandler->restartComponent(flags);
  }
}

void Vst3Effect::startHostTimer() {
  hostTimer_->start({componentHandler, hostContext, get_factory_host_context()}, kNotificationInterval);
}

IPlugView* PLUGIN_API Vst3Effect::createView(FIDString name) {
  deliverNotificationsOnUiThread();
  if (name == nullptr || std::strncmp(name, "editor", 6) != 0 || !viewFactory_) {
    return nullptr;
  }
  return new Vst3View(delegate_.get(), viewFactory_.get(), hostContext);
}

tresult Vst3Effect::saveComponentState(IBStream* state) {
  if (!state) {
    return kResultFalse;
  }
  deliverNotificationsOnUiThread();
  IBStreamer streamer(state, kLittleEndian);
  const unsigned count = savedValues_.getParameterCount();
  bool ok = streamer.writeInt32u(count);
  for (unsigned i = 0; i < count && ok; ++i) {
    ok = streamer.writeDouble(savedValues_.getParameterValueAsDouble(i));
  }
  void* chunk = nullptr;
  const unsigned size = plugin_ ? plugin_->getChunk(&chunk) : 0;
  ok = ok && streamer.writeInt32u(size);
  if (ok && size > 0) {
    ok = streamer.writeRaw(chunk, static_cast<TSize>(size)) == static_cast<TSize>(size);
  }
  std::free(chunk);
  if (Parameter* selection = info_.presetCount > 0 ? getParameterObject(kPresetParameterId) : nullptr) {
    const auto preset = static_cast<uint32>(selection->toPlain(selection->getNormalized()));
    ok = ok && streamer.writeInt32u(kPresetTag) && streamer.writeInt32u(preset);
  }
  return ok ? kResultOk : kResultFalse;
}

tresult Vst3Effect::loadComponentState(IBStream* state) {
  if (!state || !plugin_) {
    if (isLogged(util::LOG_LEVEL_WARNING)) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Vst3Effect::setState: " << (state ? "not initialized." : "no stream.");
    }
    return kResultFalse;
  }
  deliverNotificationsOnUiThread();
  SavedState saved;
  if (!readState(state, values_.getParameterCount(), saved)) {
    return kResultFalse;
  }
  for (std::size_t i = 0; i < saved.values.size(); ++i) {
    const auto index = static_cast<unsigned>(i);
    const plg::ParameterInfo& parameter = parameterInfos_[index];
    // A damaged value must not reach the plug-in as NaN or outside its range.
    applyPlainValue(index, std::isnan(saved.values[i])
                               ? parameter.defaultValue
                               : std::clamp(saved.values[i], parameter.minValue, parameter.maxValue));
  }
  // The selection comes back as it was, without applying the preset over the saved values.
  Parameter* selection = getParameterObject(kPresetParameterId);
  if (saved.hasPreset && selection && saved.preset < info_.presetCount) {
    selection->setNormalized(selection->toNormalized(saved.preset));
  }
  // Also an empty chunk: a state without one says what the plug-in's chunk-held settings are too.
  plugin_->setChunk(saved.chunk.data(), static_cast<unsigned>(saved.chunk.size()));
  oweRestart(kParamValuesChanged);
  return kResultOk;
}

tresult PLUGIN_API Vst3Effect::queryInterface(const TUID iid, void** obj) {
  if (FUnknownPrivate::iidEqual(iid, IControllerAccess_iid)) {
    addRef();
    *obj = static_cast<IControllerAccess*>(this);
    return kResultOk;
  }
  return SingleComponentEffect::queryInterface(iid, obj);
}

ControllerDelegate* Vst3Effect::getControllerDelegate() const {
  return delegate_.get();
}

Parameter* Vst3Effect::getPluginParameter(unsigned index) {
  return index < info_.parameterCount ? getParameterObject(kFirstParameterId + index) : nullptr;
}

bool Vst3Effect::getPropertyValue(unsigned id, void* data, unsigned* nBytes) {
  return plugin_ && get_property_value(*plugin_, id, data, nBytes, kLogOwner);
}

bool Vst3Effect::setPropertyValue(unsigned id, const void* data, unsigned nBytes) {
  return plugin_ && set_property_value(*plugin_, id, data, nBytes, kLogOwner);
}

}  // namespace plg
