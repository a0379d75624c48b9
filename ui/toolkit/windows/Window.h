#pragma once
// A top-level window of the toolkit's own: one native window (NativeWindow) whose content
// is one native panel, the window's only child. Components go into the panel's content
// pane; the window forwards add and remove there. Frame and Dialog are its kinds; windows
// opened from a plug-in's editor belong to the host's window that holds the editor.
//
// Lifetime: a window lives as long as its references; the last release closes it (the
// destructor disposes). Nothing holds a shown window alive for its owner, so whoever shows
// a window keeps a reference until it is done with it. dispose() closes the native window
// at once and reports windowClosed; the object stays usable and answers zero values.
//
// Known limits: setResizable, setUndecorated, setRootPane and setLocationRelativeTo do
// nothing (the kind decides decorations and resizing). The window's own geometry is the
// native frame in screen pixels; bounds set on it do not reach component listeners.
//
// Thread contract: user-interface thread only. Window events are delivered from the run
// loop's dispatch (or, for windowOpened and windowClosed, from show() and dispose());
// listeners may hide, dispose or release the window.

#include <memory>
#include <string>

#include "ui/toolkit/events/WindowListener.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/windows/NativeWindow.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class LayeredPane;
class NativePanel;
class RootPane;

class Window : public Container, private NativeWindow::Delegate {
 public:
  Window();
  // Owned by the top-level window that holds `owner`'s view (none while it has no view).
  explicit Window(NativePanel* owner);
  explicit Window(Window* owner);
  ~Window() override;

  // Into the content pane, at the content pane's index; refused there past its end.
  void add(Component* component, unsigned int index, void const* constraints) override;
  // Appends to the content pane.
  void add(Component* component, void const* constraints) override;
  // The native frame in screen pixels, decorations included; zero without a native window.
  Rectangle getBounds() const override;
  // The decorations' widths.
  Insets getInsets() const override;
  // From the content pane.
  void remove(unsigned int index) override;
  // Sets the native frame; the panel follows the content area.
  void setBounds(Rectangle const& r) override;
  // The layout of the panel itself (which holds the root pane), not the content pane's.
  void setLayout(LayoutManager* layout) override;

  // Closes the native window and lets the panel go, then reports windowClosed; nothing when
  // already disposed.
  virtual void dispose();
  virtual void hide();
  // Maps, raises and activates; the first show reports windowOpened.
  virtual void show();

  using Container::add;
  using Container::setBounds;
  // Empties the content pane.
  void removeAll();

  // Counted: a listener added twice hears every event twice.
  void addWindowListener(WindowListener* listener) { windowListeners_.addListener(listener); }
  void removeWindowListener(WindowListener* listener) { windowListeners_.removeListener(listener); }

  // The panel's panes; null answers and no effect without a panel.
  Container* getContentPane() const;
  Component* getGlassPane() const;
  LayeredPane* getLayeredPane() const;
  RootPane* getRootPane() const;
  void setContentPane(Container* contentPane);
  void setGlassPane(Component* glassPane);
  void setLayeredPane(LayeredPane* layeredPane);
  void setRootPane(RootPane*) {}

  WindowKind getKind() const { return kind_; }
  // Null without an X server, and after dispose().
  NativeWindow* getNativeWindow() const { return nativeWindow_.get(); }
  // The panel that shows the content; null after dispose().
  NativePanel* getPanel() const { return panel_.get(); }

  // Never null.
  char const* getTitle() const { return title_.c_str(); }
  // Copies the text; null is the empty title.
  void setTitle(char const* title);

  bool isActive() const { return isFocused(); }
  bool isFocused() const;
  bool isShowing() const;
  // Frames and plain windows float at level 3, dialogs at 8; level 0 is normal.
  bool isAlwaysOnTop() const { return level_ != 0; }
  void setAlwaysOnTop(bool alwaysOnTop);
  int getLevel() const { return level_; }
  // Frames and dialogs have title bars; plain windows have no decorations.
  bool isResizable() const { return kind_ != WINDOW_KIND_WINDOW; }
  void setResizable(bool) {}
  bool isUndecorated() const { return kind_ == WINDOW_KIND_WINDOW; }
  void setUndecorated(bool) {}
  // The size that shows the panel's preferred size inside the decorations.
  void pack();
  void setLocationRelativeTo(Component*) {}
  void toBack();
  void toFront();

 protected:
  Window(WindowKind kind, NativeWindow::Owner const& owner);

  // Delivers a window event to the listeners; the window is held for the delivery.
  void fireWindowEvent(unsigned int id);
  // Shows `panel` (retained; may be null) in place of the current one, which is taken out,
  // disposed and released: for windows whose content a panel of their own makes.
  void replacePanel(NativePanel* panel);

 private:
  void nativeWindowChanged(unsigned int windowEventId) override;
  // windowClosing, then hide(), then windowClosed.
  void nativeWindowCloseRequested() override;
  // Takes the panel out and destroys the native window, reporting nothing.
  void releaseNativeWindow();
  // Takes the panel out of the window and the native window, disposes and releases it.
  void releasePanel();

  util::ListenerList<WindowListener> windowListeners_;
  std::unique_ptr<NativeWindow> nativeWindow_;
  util::Ref<NativePanel> panel_;
  std::string title_;
  WindowKind kind_;
  int level_ = 0;
  bool firstShow_ = true;
};

}  // namespace ui
