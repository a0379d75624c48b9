/*
 * Turns repaint and re-layout requests into frames on screen. A request stamps its panel in the
 * dirty map with the next frame number. recordPass copies the dirty panels and paints each into
 * its own DeferredGraphics, and showPass replays those lists into the panels' GL contexts under
 * their draw locks, but only when the pass is newer than the last shown frame. prune then moves
 * panels whose newest stamp the shown frame covers to the release queue, which the user-interface
 * thread empties into a Released vector dropped last. Synchronous painting does all of this in one
 * call; asynchronous painting splits it between update() and repaint(), which trade three pass
 * slots under the manager's lock.
 */
#include "ui/toolkit/windows/RepaintManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/core/AutoLock.h"
#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/core/VideoTimer.h"
#include "ui/graphics/Context.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/graphics/OglGraphics.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "util/Log.h"

namespace ui {

namespace {

constexpr double kUpdatePeriod = 0.03;
constexpr double kFallbackRepaintPeriod = 0.001;

// "RepaintManager::<operation>: this=… thread=… asyncPainting=…<ending>", when `level` passes.
void trace(util::LogLevel level, RepaintManager const* manager, char const* operation, char const* ending) {
  // The level check comes first, so the stream and the thread id are built only when the message
  // will be reported.
  if (util::Log::getReportingLevel() >= level) {
    util::Log(level).getOutputStream()
        << "RepaintManager::" << operation << ": this=" << manager << " thread=" << util::get_thread_id()
        << " asyncPainting=" << (manager->isAsyncPaintingEnabled() ? "true" : "false") << ending;
  }
}

// Replays one panel's display list into its context and presents it; false when the panel
// cannot draw. The caller holds the panel's draw lock, which keeps the context and graphics in
// place.
bool replayInto(NativePanel& panel, DeferredGraphics const& displayList) {
  Context* context = panel.getContext();
  if (context == nullptr) {
    return false;
  }
  // The context lock is held from makeCurrent through clearCurrent, so no other holder of this
  // context's lock can use it in between; clearCurrent runs even when makeCurrent failed.
  AutoLock<Context> hold(*context);
  auto* graphics = dynamic_cast<OglGraphics*>(panel.getGraphics());
  // A panel whose graphics are not OglGraphics, or whose context cannot be made current, is
  // skipped and counts as not drawn.
  bool const drawn = graphics != nullptr && context->makeCurrent();
  if (drawn) {
    graphics->beginFrame();
    displayList.replay(*graphics);
    graphics->endFrame();
    context->flushBuffer();
  }
  Context::clearCurrent();
  return drawn;
}

}  // namespace

// One recorded frame: the dirty panels, in address order, with a display list each.
struct RepaintManager::Pass {
  // These are parallel vectors: displayLists[i] is panels[i]'s recording. The panels come from
  // iterating dirtyPanels_, a map keyed by pointer, which gives the address order in which the
  // draw locks are taken.
  std::vector<util::Ref<NativePanel>> panels;
  std::vector<std::unique_ptr<DeferredGraphics>> displayLists;
  // 0 means never recorded: lastShownFrame_ starts at 0 and showing needs a strictly larger
  // number, so an empty slot is never shown.
  std::uint32_t frame = 0;

  // Releases panels and display lists: user-interface thread only.
  void reset() {
    displayLists.clear();
    panels.clear();
  }
};

// Every 30 ms on the user-interface thread: validate, record into the recording slot, offer it.
class RepaintManager::UpdateTask : public TimerTask {
 public:
  explicit UpdateTask(RepaintManager& manager) : manager_(manager) {}
  void run() override { manager_.update(); }

 private:
  RepaintManager& manager_;
};

// On every refresh, on the refresh thread (or the 1 ms fallback timer): take the newest offered
// pass and show it.
class RepaintManager::RepaintTask : public TimerTask {
 public:
  explicit RepaintTask(RepaintManager& manager) : manager_(manager) {}
  void run() override { manager_.repaint(); }

 private:
  RepaintManager& manager_;
};

// All three slots exist from the start, so repaint() can swap and show before any update() has
// recorded; the empty slots carry frame 0 and are skipped.
RepaintManager::RepaintManager()
    : showingPass_(std::make_unique<Pass>()),
      handOverPass_(std::make_unique<Pass>()),
      recordingPass_(std::make_unique<Pass>()) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream()
        << "RepaintManager::RepaintManager: this=" << this << " thread=" << util::get_thread_id();
  }
}

RepaintManager::~RepaintManager() {
  trace(util::LOG_LEVEL_DEBUG, this, "~RepaintManager", " start");
  // The timers go first, joining the refresh thread, so no task can touch the slots or the dirty
  // map while they are torn down.
  stopTimers();
  showingPass_.reset();
  handOverPass_.reset();
  recordingPass_.reset();
  removeAllInvalidComponents();
  // Every stamp is at most nextFrame_, so this moves each remaining dirty panel to the release
  // queue, which is then emptied into a local vector and dropped.
  prune(nextFrame_);
  Released released;
  releaseQueuedObjects(released);
  released.clear();
  trace(util::LOG_LEVEL_DEBUG, this, "~RepaintManager", " end");
}

void RepaintManager::addDirtyRegion(Component& component, int, int, int, int) {
  NativePanel* panel = Utilities::getNativePanel(component);
  if (panel == nullptr) {
    return;
  }
  {
    AutoLock<Lock> hold(lock_);
    // A panel already dirty keeps its one retained reference and only has its stamp raised.
    // Example: stamped 7, recorded into pass 7 (nextFrame_ becomes 8), then requested again; the
    // stamp becomes 8, so showing pass 7 and prune(7) keep the panel for pass 8.
    auto const [entry, added] = dirtyPanels_.try_emplace(panel, util::Ref<NativePanel>(panel), nextFrame_);
    if (!added) {
      entry->second.second = nextFrame_;
    }
  }
  // In asynchronous mode the timers pick the panel up; otherwise the panel is marked as needing
  // display.
  if (!asyncPainting_.load()) {
    panel->setNeedsDisplay(true);
  }
}

void RepaintManager::addInvalidComponent(Component* component) {
  if (component == nullptr) {
    return;
  }
  auto const queued =
      std::find_if(invalidComponents_.begin(), invalidComponents_.end(),
                   [component](util::Ref<Component> const& c) { return c.get() == component; });
  if (queued == invalidComponents_.end()) {
    invalidComponents_.emplace_back(component);
  }
}

void RepaintManager::removeInvalidComponent(Component* component) {
  auto const queued =
      std::find_if(invalidComponents_.begin(), invalidComponents_.end(),
                   [component](util::Ref<Component> const& c) { return c.get() == component; });
  if (queued != invalidComponents_.end()) {
    // The reference is moved out first, so that if it is the last one the component is let go only
    // after erase() has left the queue consistent.
    util::Ref<Component> const released = std::move(*queued);
    invalidComponents_.erase(queued);
  }
}

void RepaintManager::removeAllInvalidComponents() {
  Released released;
  // Swapping empties the queue before any component is let go, which happens when the local vector
  // goes out of scope.
  released.swap(invalidComponents_);
}

void RepaintManager::validateInvalidComponents() {
  Released released;
  validateInvalidComponents(released);
}

void RepaintManager::validateInvalidComponents(Released& released) {
  // Only the entries appended from here on are validated. Components that ask for validation
  // during the loop land in the now-empty queue and wait for the next pass, and `released` keeps
  // each validated component alive until the caller drops it.
  std::size_t const first = released.size();
  std::move(invalidComponents_.begin(), invalidComponents_.end(), std::back_inserter(released));
  invalidComponents_.clear();
  for (std::size_t i = first; i < released.size(); ++i) {
    released[i]->validate();
  }
}

void RepaintManager::paintDirtyRegions() {
  Released released;
  trace(util::LOG_LEVEL_DEBUG, this, "paintDirtyRegions", " start");
  // Validation comes before recording, so the display lists show the new layout.
  validateInvalidComponents(released);
  Pass pass;
  recordPass(pass, released);
  showPass(pass);
  // Pruning with this pass's number is enough whether or not the pass was shown: if it was
  // skipped, a frame at least as high had already been shown.
  prune(pass.frame);
  trace(util::LOG_LEVEL_DEBUG, this, "paintDirtyRegions", " end");
  releaseQueuedObjects(released);
}

void RepaintManager::setAsyncPaintingEnabled(bool enabled) {
  if (enabled == asyncPainting_.load()) {
    return;
  }
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream()
        << "RepaintManager::setAsyncPaintingEnabled: this=" << this << " thread=" << util::get_thread_id()
        << " asyncPainting=" << (asyncPainting_.load() ? "true" : "false")
        << " enabled=" << (enabled ? "true" : "false");
  }
  // The timers are destroyed, joining the refresh thread, before the flag drops, so no repaint is
  // still running once the flag reads false.
  if (!enabled) {
    stopTimers();
    asyncPainting_.store(false);
    return;
  }
  // The flag is set before the timers start, so addDirtyRegion stops marking panels from the first
  // tick on.
  asyncPainting_.store(true);
  auto const update = util::Ref<UpdateTask>::adopt(new UpdateTask(*this));
  updateTimer_ = Timer::create(update.get(), 0.0, kUpdatePeriod, true);
  auto const repaint = util::Ref<RepaintTask>::adopt(new RepaintTask(*this));
  // Without a VideoTimer, showing falls back to the 1 ms timer; both paths run the same
  // RepaintTask.
  videoTimer_ = VideoTimer::create(repaint.get());
  if (!videoTimer_) {
    fallbackTimer_ = Timer::create(repaint.get(), 0.0, kFallbackRepaintPeriod, true);
  }
}

bool RepaintManager::hasDirtyRegions() const {
  AutoLock<Lock> hold(lock_);
  return !dirtyPanels_.empty();
}

void RepaintManager::setShowHook(std::function<void(std::uint32_t frame)> hook) {
  showHook_ = std::move(hook);
}

void RepaintManager::recordPass(Pass& pass, Released& released) {
  // The slot's previous panels are handed to `released` before the reset, so the caller lets them
  // go on the user-interface thread as its last step.
  released.insert(released.end(), pass.panels.begin(), pass.panels.end());
  pass.reset();
  {
    AutoLock<Lock> hold(lock_);
    // Only the panel list is copied under the lock. A request made while painting below gets the
    // incremented number and so waits for the next pass.
    for (auto const& [panel, entry] : dirtyPanels_) {
      pass.panels.push_back(entry.first);
    }
  }
  pass.frame = nextFrame_++;
  for (util::Ref<NativePanel> const& panel : pass.panels) {
    auto displayList = std::make_unique<DeferredGraphics>();
    // The reference graphics is set only while painting and cleared right after, so the display
    // list keeps no link to the panel's graphics.
    displayList->setReferenceGraphics(panel->getGraphics());
    panel->paint(*displayList);
    displayList->setReferenceGraphics(nullptr);
    pass.displayLists.push_back(std::move(displayList));
  }
}

void RepaintManager::showPass(Pass& pass) {
  // Runs before any draw lock is taken, so a test can make another thread show in between.
  if (showHook_) {
    showHook_(pass.frame);
  }
  for (util::Ref<NativePanel> const& panel : pass.panels) {
    // The draw locks are taken in the pass's address order, the same order any other showing
    // thread uses, so two shows never wait on each other in a cycle.
    panel->beginDraw();
  }
  // Any other pass that shares a panel with this one waits for these draw locks, so the test
  // and the update below are one step for it.
  if (pass.frame > lastShownFrame_.load()) {
    for (std::size_t i = 0; i < pass.panels.size(); ++i) {
      if (replayInto(*pass.panels[i], *pass.displayLists[i])) {
        replayCount_.fetch_add(1);
      }
    }
    // A pass over other panels may have raised it meanwhile; it never goes down.
    std::uint32_t shown = lastShownFrame_.load();
    // On failure compare_exchange_weak reloads `shown`, so the loop ends once the value is at
    // least pass.frame. Example: this pass is 7 and the value was 5, but another pass raised it to
    // 8; the reload gives 8 and the loop stops without lowering it.
    while (shown < pass.frame && !lastShownFrame_.compare_exchange_weak(shown, pass.frame)) {
    }
  }
  // The draw locks are released in the reverse of the order they were taken.
  for (auto panel = pass.panels.rbegin(); panel != pass.panels.rend(); ++panel) {
    (*panel)->endDraw();
  }
}

void RepaintManager::prune(std::uint32_t shownFrame) {
  AutoLock<Lock> hold(lock_);
  for (auto entry = dirtyPanels_.begin(); entry != dirtyPanels_.end();) {
    // A stamp at or below the shown frame is covered by it; a newer stamp stays for a later pass.
    if (entry->second.second <= shownFrame) {
      // Released later, on the user-interface thread.
      releaseQueue_.push_back(std::move(entry->second.first));
      entry = dirtyPanels_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void RepaintManager::releaseQueuedObjects(Released& released) {
  AutoLock<Lock> hold(lock_);
  released.insert(released.end(), releaseQueue_.begin(), releaseQueue_.end());
  releaseQueue_.clear();
}

void RepaintManager::stopTimers() {
  // The refresh thread may be waiting for the manager's lock: it is not held here, so the join
  // in the video timer's deletion can finish.
  videoTimer_.reset();
  fallbackTimer_.reset();
  updateTimer_.reset();
}

void RepaintManager::update() {
  Released released;
  trace(util::LOG_LEVEL_DEBUG4, this, "update", " start");
  validateInvalidComponents(released);
  // The recording slot is never the showing slot: only the hand-over slot is ever swapped with
  // either, and only under the lock, so recording needs no lock and never waits for the refresh
  // thread.
  recordPass(*recordingPass_, released);
  {
    AutoLock<Lock> hold(lock_);
    // The finished pass becomes the hand-over slot. An unshown older pass left there comes back as
    // the next recording slot and is reset by the next recordPass.
    std::swap(recordingPass_, handOverPass_);
  }
  releaseQueuedObjects(released);
  trace(util::LOG_LEVEL_DEBUG4, this, "update", " end");
}

void RepaintManager::repaint() {
  trace(util::LOG_LEVEL_DEBUG4, this, "repaint", " start");
  {
    AutoLock<Lock> hold(lock_);
    // Taking the hand-over slot gives the newest finished pass. If no update has run since the
    // last repaint, this swaps back an older pass whose frame is not newer than the last shown
    // one, so showPass draws nothing.
    std::swap(showingPass_, handOverPass_);
  }
  showPass(*showingPass_);
  prune(showingPass_->frame);
  trace(util::LOG_LEVEL_DEBUG4, this, "repaint", " end");
}

}  // namespace ui
