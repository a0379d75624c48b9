#pragma once
// Brings a native panel's component tree to the screen. Components ask for repaints (dirty
// regions) and re-layouts (invalid validate roots); a pass validates the queued roots, records
// each dirty panel's whole tree into a display list (ui::DeferredGraphics) and shows it by
// replaying the list into the panel's OpenGL context. One manager per ui::Global, so in practice
// one per panel.
//
// Frames are numbered. A request is stamped with the next frame number; the pass recorded next
// carries that number, and once a pass with a number at least as high has been shown the
// request is done and its panel is let go. Shown frame numbers only increase: a pass that is
// not newer than the last shown one is never shown, so an older frame cannot overwrite a newer
// one.
//
// Painting is synchronous (paintDirtyRegions(), called by the panel's view when the platform
// asks it to draw) or asynchronous: an update task records a pass every 30 ms on the
// user-interface thread and offers it, and a repaint task on the display's refresh thread (a
// ui::VideoTimer; without one, a 1 ms ui::Timer on the user-interface thread) takes the newest
// offered pass and shows it. Three pass slots make this triple buffering: recording never waits
// for the display, and the display always takes the newest complete pass.
//
// Thread contract:
// - User-interface thread: every public operation not marked "any thread", the update task,
//   recording (the component tree, validation, the recording slot and the invalid components
//   are its alone), and every release of a panel or a display list.
// - Refresh thread: only the repaint task, which exchanges pass slots, replays the showing
//   slot's display lists into GL (under each panel's draw lock and its context's lock) and
//   prunes the dirty regions. It never touches the component tree and never releases a panel
//   or a display list: panels it is done with go to a release queue that the user-interface
//   thread empties.
// - The manager's lock guards the dirty regions, the release queue and the slot exchanges, and
//   is held only for those (never while painting, validating, replaying or joining a thread).
// - Showing takes the draw locks of all the pass's panels (in address order, so two showing
//   threads take them in the same order), decides "newer than the last shown frame" under
//   them and updates the last shown frame before letting go: the user-interface thread and
//   the refresh thread may both show, and neither can slip an older pass in between.
// - setAsyncPaintingEnabled(false) and the destructor join the refresh thread, which may be
//   waiting for a panel's draw lock or a context's lock: never call them while holding either.
//
// Known limits: every pass repaints each dirty panel whole; what the requests cover only
// decides which panels are painted and when they are done, so a panel keeps just the frame
// number of its newest request. Frame numbers are 32-bit and wrap after some 4.5 years of
// 30 passes a second.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/core/Lock.h"
#include "util/Ref.h"

namespace ui {

class Component;
class NativePanel;
class Timer;
class VideoTimer;

class RepaintManager {
 public:
  // Synchronous painting until setAsyncPaintingEnabled(true).
  RepaintManager();
  // Stops the timers (joining the refresh thread), then lets every panel, display list and
  // queued component go. See the thread contract: no draw or context lock may be held.
  ~RepaintManager();
  RepaintManager(RepaintManager const&) = delete;
  RepaintManager& operator=(RepaintManager const&) = delete;

  // A repaint request for the rectangle, in `component`'s coordinates; the next pass paints
  // the component's native panel whole. Ignored outside a native panel. With synchronous
  // painting the panel is asked to draw.
  void addDirtyRegion(Component& component, int x, int y, int width, int height);

  // `component` (a validate root) is validated before the next pass; queued once however
  // often it asks. Null is ignored.
  void addInvalidComponent(Component* component);
  void removeInvalidComponent(Component* component);
  void removeAllInvalidComponents();
  // Validates the queued components in the order they came; those that become invalid
  // meanwhile wait for the next pass.
  void validateInvalidComponents();

  // Validates, records and shows a pass on the calling (user-interface) thread.
  void paintDirtyRegions();

  // Any thread.
  bool isAsyncPaintingEnabled() const { return asyncPainting_.load(); }
  // Creates (true) or stops and destroys (false) the update and repaint timers; nothing when
  // the flag already has that value.
  void setAsyncPaintingEnabled(bool enabled);

  // The number the next pass will carry, which requests made now are stamped with.
  std::uint32_t getNextFrameNumber() const { return nextFrame_; }
  // The number of the newest pass shown so far (0 before the first); any thread.
  std::uint32_t getLastShownFrameNumber() const { return lastShownFrame_.load(); }
  // Whether some panel has a request that no shown pass covers yet.
  bool hasDirtyRegions() const;
  // How many display lists have been replayed into GL so far; any thread.
  std::uint64_t getReplayCount() const { return replayCount_.load(); }

  // For tests that interleave two shows: called on the showing thread with a pass's frame
  // number just before that pass is shown (whether or not it turns out newer), with no lock
  // held. Set it while asynchronous painting is off; an empty function removes it.
  void setShowHook(std::function<void(std::uint32_t frame)> hook);

 private:
  class RepaintTask;
  class UpdateTask;
  struct Pass;
  // What a run lets go of. The last reference to a panel may be the one its own Global's
  // manager holds, so letting go can destroy this manager: a run collects what it drops here
  // and lets it go as its very last step.
  using Released = std::vector<util::Ref<Component>>;

  void validateInvalidComponents(Released& released);
  void recordPass(Pass& pass, Released& released);
  void showPass(Pass& pass);
  void prune(std::uint32_t shownFrame);
  void releaseQueuedObjects(Released& released);
  // Deletes the timers, joining the refresh thread, with no lock held.
  void stopTimers();
  // The update and repaint tasks' bodies.
  void update();
  void repaint();

  // Dirty panels, each retained, with the frame number of its newest request.
  std::map<NativePanel*, std::pair<util::Ref<NativePanel>, std::uint32_t>> dirtyPanels_;
  std::vector<util::Ref<NativePanel>> releaseQueue_;
  std::vector<util::Ref<Component>> invalidComponents_;
  std::unique_ptr<Pass> showingPass_;
  std::unique_ptr<Pass> handOverPass_;
  std::unique_ptr<Pass> recordingPass_;
  std::unique_ptr<VideoTimer> videoTimer_;
  std::unique_ptr<Timer> fallbackTimer_;
  std::unique_ptr<Timer> updateTimer_;
  mutable Lock lock_;
  std::uint32_t nextFrame_ = 1;
  std::atomic<std::uint32_t> lastShownFrame_{0};
  std::atomic<std::uint64_t> replayCount_{0};
  std::atomic<bool> asyncPainting_{false};
  std::function<void(std::uint32_t)> showHook_;
};

}  // namespace ui
