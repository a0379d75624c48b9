#pragma once
// A node of the user-interface tree: bounds in the parent's coordinates, size hints, colours,
// font, border and painting delegate, listeners, and the invalidate/validate and painting
// protocols that containers drive down the tree.
//
// Thread contract: user-interface thread only; nothing here locks except the look-and-feel
// read in the constructor. Requests that need a panel's services (repaint, revalidate, focus)
// do nothing, or answer false, while the component is not under a native panel.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/color/Color.h"
#include "ui/core/Dimension.h"
#include "ui/core/Insets.h"
#include "ui/core/KeyStroke.h"
#include "ui/core/Object.h"
#include "ui/core/Point.h"
#include "ui/core/PropertyChangeSupport.h"
#include "ui/core/Rectangle.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/toolkit/events/ComponentListener.h"
#include "ui/toolkit/events/FocusListener.h"
#include "ui/toolkit/events/KeyListener.h"
#include "ui/toolkit/events/MouseListener.h"
#include "ui/toolkit/events/MouseMotionListener.h"
#include "ui/toolkit/events/MouseWheelListener.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class Border;
class ComponentUi;
class Container;
class Event;
class FocusEvent;
class Font;
class Global;
class Graphics;
class KeyEvent;
class MouseEvent;
class MouseWheelEvent;
class PropertyChangeListener;
class RootPane;
class ToolTip;

// Bits of the event mask: which kinds of events the component processes itself.
enum EventMask : std::uint32_t {
  EVENT_MASK_FOCUS = 0x10,
  EVENT_MASK_KEY = 0x20,
  EVENT_MASK_MOUSE = 0x40,
  EVENT_MASK_MOUSE_WHEEL = 0x80,
};

class Component : public Object {
 public:
  // Only records `parent`: the component becomes a child through Container::add.
  explicit Component(Container* parent = nullptr);
  ~Component() override;
  Component(Component const&) = delete;
  Component& operator=(Component const&) = delete;

  // Adding a listener that is already present counts it again; removing uncounts it.
  virtual void addComponentListener(ComponentListener* listener);
  virtual void addFocusListener(FocusListener* listener);
  virtual void addKeyListener(KeyListener* listener);
  virtual void addMouseListener(MouseListener* listener);
  virtual void addMouseMotionListener(MouseMotionListener* listener);
  virtual void addMouseWheelListener(MouseWheelListener* listener);
  // Called by the tree when the component becomes displayable under a new parent: registers
  // with the panel's tool-tip manager, then revalidates and repaints.
  virtual void addNotify();
  virtual void addPropertyChangeListener(PropertyChangeListener* listener);
  virtual void clearPreferredSize();
  // `p` is in the parent's coordinates; edges count as inside.
  virtual bool contains(Point const& p) const;
  // A new tip for this component with a copy of its tool-tip text.
  virtual util::Ref<ToolTip> createToolTip();
  virtual float getAlignmentX() const { return alignmentX_; }
  virtual float getAlignmentY() const { return alignmentY_; }
  virtual Color getBackgroundColor() const { return backgroundColor_; }
  virtual Border* getBorder() const { return border_.get(); }
  // In the parent's coordinates. Every other geometry getter reads through this one.
  virtual Rectangle getBounds() const { return bounds_; }
  virtual KeyStroke getFocusTraversalKey(FocusTraversalDirection direction) const;
  virtual Font* getFont() const { return font_.get(); }
  // Through the graphics when displayable, else through a temporary font cache at scale 1.
  virtual FontMetrics getFontMetrics(Font const& font) const;
  virtual Color getForegroundColor() const { return foregroundColor_; }
  // The services of the native panel above; null outside one.
  virtual Global* getGlobal() const;
  // The native panel's graphics; null outside a panel that can draw. The graphics is not
  // part of the component, so a const component hands it out for drawing too.
  virtual Graphics* getGraphics() const;
  virtual int getHeight() const { return getBounds().getHeight(); }
  virtual Insets getInsets() const;
  virtual Point getLocation() const { return Point(getX(), getY()); }
  virtual Dimension getMaximumSize() const;
  virtual Dimension getMinimumSize() const;
  // Never null.
  virtual char const* getName() const { return name_.c_str(); }
  virtual Container* getParent() const { return parent_; }
  virtual Dimension getPreferredSize() const;
  virtual Dimension getSize() const { return Dimension(getWidth(), getHeight()); }
  // Null when there is none.
  virtual char const* getToolTipText() const;
  virtual char const* getToolTipText(MouseEvent& event) const;
  virtual ComponentUi* getUi() const { return ui_.get(); }
  virtual int getWidth() const { return getBounds().getWidth(); }
  virtual int getX() const { return getBounds().getX(); }
  virtual int getY() const { return getBounds().getY(); }
  virtual bool hasFocus() const;
  // Clears the valid flags up to and including the nearest validate root.
  virtual void invalidate();
  virtual bool isDisplayable() const { return getGraphics() != nullptr; }
  virtual bool isEnabled() const { return enabled_; }
  virtual bool isFocusable() const { return focusable_; }
  virtual bool isOpaque() const { return opaque_; }
  virtual bool isValid() const { return valid_; }
  virtual bool isValidateRoot() const { return false; }
  virtual bool isVisible() const { return visible_; }
  // Content, then border, then children, each from the same graphics state.
  virtual void paint(Graphics& g);
  virtual void removeComponentListener(ComponentListener* listener);
  virtual void removeFocusListener(FocusListener* listener);
  virtual void removeKeyListener(KeyListener* listener);
  virtual void removeMouseListener(MouseListener* listener);
  virtual void removeMouseMotionListener(MouseMotionListener* listener);
  virtual void removeMouseWheelListener(MouseWheelListener* listener);
  // Called by the tree when a displayable component leaves its parent: unregisters from the
  // panel's tool-tip manager.
  virtual void removeNotify();
  virtual void removePropertyChangeListener(PropertyChangeListener* listener);
  virtual void repaint();
  // False, changing nothing, unless the component is displayable, focusable and visible.
  virtual bool requestFocusInWindow();
  // Invalidates, then queues the validate root with the panel's repaint manager.
  virtual void revalidate();
  // Handed up to the viewport that acts on it; nothing happens at the root.
  virtual void scrollRectToVisible(Rectangle const& r);
  virtual void setBackgroundColor(Color const& color);
  // Retains `border` (null for none).
  virtual void setBorder(Border* border);
  // The one place where bounds change: moved, then resized notifications, then revalidation.
  virtual void setBounds(Rectangle const& r);
  virtual void setEnabled(bool enabled);
  virtual void setFocusable(bool focusable);
  virtual void setFocusTraversalKey(FocusTraversalDirection direction, KeyStroke const& stroke);
  // Retains `font`; fires "font". A null font is refused.
  virtual void setFont(Font* font);
  virtual void setForegroundColor(Color const& color);
  virtual void setLocation(Point const& p);
  virtual void setMaximumSize(int width, int height);
  virtual void setMaximumSize(Dimension const& size);
  virtual void setMinimumSize(int width, int height);
  virtual void setMinimumSize(Dimension const& size);
  // Copies the text; null is the empty name.
  virtual void setName(char const* name);
  virtual void setPreferredSize(Dimension const& size);
  // Truncates the size to whole units.
  virtual void setSize(Dimension const& size);
  // Copies the text; null clears it.
  virtual void setToolTipText(char const* text);
  // Uninstalls and releases the old delegate, installs and retains the new one.
  virtual void setUi(ComponentUi* ui);
  virtual void setVisible(bool visible);
  // Lays out an invalid, displayable component.
  virtual void validate();

  bool contains(int x, int y) const { return contains(Point(x, y)); }
  void setBounds(int x, int y, int width, int height) { setBounds(Rectangle(x, y, width, height)); }
  void setLocation(int x, int y) { setLocation(Point(x, y)); }
  void setPreferredSize(int width, int height) { setPreferredSize(Dimension(width, height)); }
  void setSize(int width, int height) { setSize(Dimension(width, height)); }
  void setOpaque(bool opaque);
  // The first root pane among this component and its ancestors; null when none is.
  RootPane* getRootPane();
  RootPane const* getRootPane() const;

  // Fires to listeners registered for `name` only, and to those registered for every name.
  void addPropertyChangeListener(char const* name, PropertyChangeListener* listener);
  void removePropertyChangeListener(char const* name, PropertyChangeListener* listener);

  // The distinct listeners of each list. An index past the end is refused with a warning
  // and answers null.
  KeyListener* getKeyListener(unsigned int index) const;
  unsigned int getKeyListenerCount() const { return keyListeners_.getListenerCount(); }
  MouseListener* getMouseListener(unsigned int index) const;
  unsigned int getMouseListenerCount() const { return mouseListeners_.getListenerCount(); }
  MouseMotionListener* getMouseMotionListener(unsigned int index) const;
  unsigned int getMouseMotionListenerCount() const { return mouseMotionListeners_.getListenerCount(); }
  MouseWheelListener* getMouseWheelListener(unsigned int index) const;
  unsigned int getMouseWheelListenerCount() const { return mouseWheelListeners_.getListenerCount(); }

  // Which EventMask kinds the component processes; bits are only ever added.
  std::uint32_t getEventMask() const { return eventMask_; }

 protected:
  // The dispatcher and the focus manager deliver events through processEvent.
  friend class EventDispatcher;
  friend class KeyboardFocusManager;

  virtual void doLayout() {}
  virtual void paintBorder(Graphics& g);
  virtual void paintChildren(Graphics&) {}
  virtual void paintComponent(Graphics& g);
  // Routes an event to the listeners and the per-kind hooks; unconsumed mouse events, and
  // wheel events nobody handles, climb to the parent.
  virtual void processEvent(Event& event);
  // Repaints, so that focus highlights follow the focus.
  virtual void processFocusEvent(FocusEvent& event);
  virtual void processKeyEvent(KeyEvent&) {}
  virtual void processMouseEvent(MouseEvent&) {}
  virtual void processMouseMotionEvent(MouseEvent&) {}
  virtual void processMouseWheelEvent(MouseWheelEvent&) {}

  void enableEvents(std::uint32_t mask) { eventMask_ |= mask; }
  void firePropertyChange(char const* name, Object* oldValue, Object* newValue) {
    propertyChangeSupport_.firePropertyChange(name, oldValue, newValue);
  }

 private:
  friend class Container;

  // The container-to-child link: notifies and repaints as the component comes and goes.
  void setParent(Container* parent);
  void setSizeHint(Dimension& hint, bool& isSet, Dimension const& size);
  void notifyComponentListeners(unsigned int id);

  util::ListenerList<ComponentListener> componentListeners_;
  util::ListenerList<FocusListener> focusListeners_;
  util::ListenerList<KeyListener> keyListeners_;
  util::ListenerList<MouseListener> mouseListeners_;
  util::ListenerList<MouseMotionListener> mouseMotionListeners_;
  util::ListenerList<MouseWheelListener> mouseWheelListeners_;
  util::Ref<Border> border_;
  Container* parent_;
  util::Ref<Font> font_;
  util::Ref<ComponentUi> ui_;
  PropertyChangeSupport propertyChangeSupport_;
  std::string name_;
  std::optional<std::string> toolTipText_;
  float alignmentX_ = 0;
  float alignmentY_ = 0;
  KeyStroke focusTraversalKeys_[2];
  Color backgroundColor_;
  Color foregroundColor_;
  Rectangle bounds_;
  Dimension maximumSize_;
  Dimension minimumSize_;
  Dimension preferredSize_;
  bool maximumSizeSet_ = false;
  bool minimumSizeSet_ = false;
  bool preferredSizeSet_ = false;
  std::uint32_t eventMask_ = 0xFFFFFF7F;
  bool enabled_ = true;
  bool focusable_ = false;
  bool opaque_ = true;
  bool valid_ = false;
  bool visible_ = true;
};

}  // namespace ui
