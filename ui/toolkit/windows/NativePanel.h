#pragma once
// The root of a component tree that is shown on screen: a container bound to one native
// view (a PanelView), which owns the panel's services (Global) while the view can draw,
// turns native input into dispatcher calls, and lends its OpenGL context and graphics to
// the repaint manager. Its one child is a RootPane; components go into the content pane.
//
// Coordinates: the panel's bounds are the view's frame (in view points) divided by the
// panel's scale; device pixels are view points times the view's backing scale.
//
// Lifetime: the view retains the panel and the panel its view, so a panel lives until
// dispose() unlinks them (its owner calls it when the panel leaves the screen).
//
// Thread contract: user-interface thread, except beginDraw(), endDraw(), getContext() and
// getGraphics(), which a display thread calls to show a frame: it reads the context and
// graphics only between beginDraw() and endDraw(). beginDraw() blocks while the
// user-interface thread replaces or resizes them, which it does only under the same lock;
// the draw lock is not recursive.

#include <cstdint>

#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/windows/RootPaneContainer.h"
#include "util/Ref.h"

namespace ui {

class Context;
class Global;
class PanelView;

enum NativePeerType : std::uint32_t {
  NATIVE_PEER_TYPE_HIVIEW = 0,
  NATIVE_PEER_TYPE_HWND = 1,
  NATIVE_PEER_TYPE_NSVIEW = 2,
  NATIVE_PEER_TYPE_X11 = 3,
  NATIVE_PEER_TYPE__count
};

// The only peer type this build can create.
constexpr NativePeerType kPlatformPeerType = NATIVE_PEER_TYPE_X11;

// A panel's native side: the peer type and its view (null after dispose()).
struct NativePeer {
  NativePeerType type = kPlatformPeerType;
  PanelView* view = nullptr;
};

class NativePanel : public Container, public RootPaneContainer {
 public:
  // create(kPlatformPeerType).
  static util::Ref<NativePanel> create();
  // A panel on a new, unattached view; null for any type other than kPlatformPeerType or
  // when the view cannot be made.
  static util::Ref<NativePanel> create(NativePeerType type);
  // A panel on `view` (which must have no panel yet): an off-screen view for tools and tests.
  // Null without a view.
  static util::Ref<NativePanel> create(PanelView* view);
  ~NativePanel() override;

  // Forwarded to the root pane at child index 0; null answers and no effect without one.
  Container* getContentPane() const override;
  Component* getGlassPane() const override;
  LayeredPane* getLayeredPane() const override;
  RootPane* getRootPane() const override;
  void setContentPane(Container* contentPane) override;
  void setGlassPane(Component* glassPane) override;
  void setLayeredPane(LayeredPane* layeredPane) override;

  // The view keeps these listeners; it reports frame moves and resizes as the panel's.
  void addComponentListener(ComponentListener* listener) override;
  // Creates the Global, switches its repaint manager to asynchronous painting, then
  // notifies the tree.
  void addNotify() override;
  // The view frame in panel units; (0, 0, 0, 0) without a view.
  Rectangle getBounds() const override;
  // Null outside addNotify() ... removeNotify().
  Global* getGlobal() const override;
  // The view's OpenGL graphics; null while the view has no context.
  Graphics* getGraphics() const override;
  bool isValidateRoot() const override { return true; }
  // The root of every frame: default transform, clip to the whole panel, then the tree.
  void paint(Graphics& g) override;
  void removeComponentListener(ComponentListener* listener) override;
  // Drops the Global first, so the tree leaves with no services.
  void removeNotify() override;
  // Sets the view frame to `r` times the scale; nothing without a view.
  void setBounds(Rectangle const& r) override;

  Context* getContext() const;
  // The view frame in view points; zero without a view.
  Rectangle getNativeBounds() const;
  NativePeer getNativePeer() const;
  // View points per panel unit; 1 without a view.
  double getScale() const;
  // Keeps the panel's bounds, so the view frame follows the new scale.
  void setScale(double scale);
  // Device pixels per view point (the host's or display's density); 1 without a view.
  double getBackingScale() const;
  // The drawable's size in device pixels; zero without a view.
  Dimension getBackingSize() const;
  // Asks the view to draw, which paints the dirty regions of the repaint manager.
  void setNeedsDisplay(bool needsDisplay);
  // A screen point (origin at the top left of the primary screen) to panel coordinates and
  // back; (0, 0) while the view is not on screen.
  Point toLocalCoordinates(Point const& p) const;
  Point toGlobalCoordinates(Point const& p) const;
  // The view's draw lock, around every frame shown and every change to its context.
  void beginDraw();
  void endDraw();
  // Unlinks the view (the tree leaves it first) and releases it; the panel then has no peer.
  void dispose();

 private:
  explicit NativePanel(PanelView* view);

  // Takes the tree out of the view, then forgets the view; the destructor's form of
  // dispose(), which must not retain the dying panel.
  void unlinkView();

  util::Ref<PanelView> view_;
  util::Ref<Global> global_;
};

}  // namespace ui
