#pragma once
// The platform's top-level window behind a ui::Window: one native window that holds a
// native panel's view as its whole content, with the window manager's notions of kind,
// owner, stacking, focus and closing. The ui::Window keeps the toolkit's state (title,
// listeners, levels) and hears what the platform reports through a Delegate.
//
// Geometry is in screen pixels with the origin at the top left of the primary screen. The
// frame includes the decorations the window manager adds; the insets are their widths.
//
// Thread contract: user-interface thread only. Delegate calls come from the run loop's
// dispatch of native events; a delegate may destroy the native window from any of them,
// so the platform touches nothing of its own after calling it.

#include <cstdint>
#include <memory>

#include "ui/core/Insets.h"
#include "ui/core/Rectangle.h"

namespace ui {

class NativePanel;

// Fixed by the ui::Window class that makes the window.
enum WindowKind : std::uint32_t {
  WINDOW_KIND_WINDOW = 0,
  WINDOW_KIND_DIALOG = 1,
  WINDOW_KIND_FRAME = 2,
};

class NativeWindow {
 public:
  class Delegate {
   public:
    // WINDOW_EVENT_TYPE_ACTIVATED, _DEACTIVATED, _ICONIFIED or _DEICONIFIED.
    virtual void nativeWindowChanged(unsigned int windowEventId) = 0;
    // The window manager's close button or close request.
    virtual void nativeWindowCloseRequested() = 0;

   protected:
    ~Delegate() = default;
  };

  // The window that a new one belongs to (stays above, closes with): the top-level window
  // that holds a panel's view, or another toolkit window. Both null for none.
  struct Owner {
    NativePanel const* panel = nullptr;
    NativeWindow const* window = nullptr;
  };

  // A hidden window at (50, 50, 100, 100); null (logged) when the platform cannot make one.
  static std::unique_ptr<NativeWindow> create(WindowKind kind, Owner const& owner, Delegate& delegate);

  virtual ~NativeWindow() = default;
  NativeWindow(NativeWindow const&) = delete;
  NativeWindow& operator=(NativeWindow const&) = delete;

  // Embeds the panel's view so that it fills the window's content, or (null) takes the
  // current one out. False (logged) when the view cannot be embedded.
  virtual bool setPanel(NativePanel* panel) = 0;

  virtual Rectangle getFrame() const = 0;
  virtual void setFrame(Rectangle const& frame) = 0;
  virtual Insets getInsets() const = 0;
  virtual void setTitle(char const* title) = 0;

  // Maps and raises the window and asks for it to be activated.
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void toBack() = 0;
  virtual void toFront() = 0;
  // Shown and not iconified.
  virtual bool isVisible() const = 0;
  // Whether the keyboard focus is in the window.
  virtual bool isFocused() const = 0;
  // Kept above normal windows.
  virtual void setAbove(bool above) = 0;
  // Marked modal for its owner while a modal run shows it.
  virtual void setModal(bool modal) = 0;

  // The platform's handle (an X window id on X11).
  virtual std::uintptr_t getHandle() const = 0;

 protected:
  NativeWindow() = default;
};

}  // namespace ui
