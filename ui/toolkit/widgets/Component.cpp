/*
 * Implements the tree node. Geometry, size-hint, border and font setters funnel into revalidate
 * and repaint, which reach the panel through getGlobal by walking up the parent links, so they
 * change only local state until the component sits under a panel. Painting runs content, border
 * and children from one saved graphics state. processEvent sorts each event by its dynamic type,
 * hands it to the matching listener list, then to the per-kind hook unless it is consumed, and
 * passes some mouse and wheel events up to the parent. Container drives setParent, which in turn
 * calls removeNotify and addNotify.
 */
#include "ui/toolkit/widgets/Component.h"

#include "ui/graphics/Font.h"
#include "ui/graphics/FontCache.h"
#include "ui/graphics/Graphics.h"
#include "ui/graphics/GraphicsState.h"
#include "ui/toolkit/events/ComponentEvent.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/FocusEvent.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/MouseWheelEvent.h"
#include "ui/toolkit/widgets/Border.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/ToolTipManager.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/RootPane.h"
#include "util/Log.h"

namespace ui {

namespace {

// Shared by the four indexed listener getters. The warning message is formatted only when the
// reporting level would let it through.
template <typename L>
L* listenerAt(util::ListenerList<L> const& list, unsigned int index, char const* operation) {
  if (index >= list.getListenerCount()) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Component::" << operation << ": index " << index << " is out of range ("
          << list.getListenerCount() << " listeners).";
    }
    return nullptr;
  }
  return list.getListener(index);
}

// Null outside a native panel, which makes addNotify and removeNotify skip tool-tip registration.
ToolTipManager* getToolTipManager(Component const& c) {
  Global* global = c.getGlobal();
  return global ? global->getToolTipManager() : nullptr;
}

}  // namespace

Component::Component(Container* parent)
    : parent_(parent),
      font_(util::Ref<Font>::adopt(new Font("SansSerif", 0, 12))),
      propertyChangeSupport_(this) {
  // Shift+Tab moves focus backward and a plain Tab moves it forward, until setFocusTraversalKey
  // replaces them.
  focusTraversalKeys_[FOCUS_TRAVERSAL_DIRECTION_BACKWARD] =
      KeyStroke(KeyEvent::KEY_TAB, '\t', EVENT_MODIFIER_SHIFT);
  focusTraversalKeys_[FOCUS_TRAVERSAL_DIRECTION_FORWARD] = KeyStroke(KeyEvent::KEY_TAB, '\t', 0);
  // Both colours are copied from the look and feel that is current at construction.
  LookAndFeel* lookAndFeel = LookAndFeel::getLookAndFeel();
  backgroundColor_ = lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_BACKGROUND);
  foregroundColor_ = lookAndFeel->getColor(LOOK_AND_FEEL_COLOR_FOREGROUND);
}

Component::~Component() = default;

void Component::addComponentListener(ComponentListener* listener) {
  componentListeners_.addListener(listener);
}
void Component::addFocusListener(FocusListener* listener) {
  focusListeners_.addListener(listener);
}
void Component::addKeyListener(KeyListener* listener) {
  keyListeners_.addListener(listener);
}
void Component::addMouseListener(MouseListener* listener) {
  mouseListeners_.addListener(listener);
}
void Component::addMouseMotionListener(MouseMotionListener* listener) {
  mouseMotionListeners_.addListener(listener);
}
void Component::addMouseWheelListener(MouseWheelListener* listener) {
  mouseWheelListeners_.addListener(listener);
}

void Component::addNotify() {
  if (ToolTipManager* toolTips = getToolTipManager(*this)) {
    toolTips->registerComponent(*this);
  }
  revalidate();
  repaint();
}

void Component::addPropertyChangeListener(PropertyChangeListener* listener) {
  propertyChangeSupport_.addPropertyChangeListener(listener);
}

// The early return spares a needless revalidate and repaint. Afterwards getPreferredSize falls
// back to the delegate, or to (0, 0).
void Component::clearPreferredSize() {
  if (!preferredSizeSet_) {
    return;
  }
  preferredSizeSet_ = false;
  revalidate();
  repaint();
}

bool Component::contains(Point const& p) const {
  // When a delegate is present it alone decides the hit test. Without one, the point is tested
  // against bounds_, which are in the parent's coordinates.
  if (ui_) {
    return ui_->contains(*this, p.getX(), p.getY());
  }
  return getBounds().contains(p);
}

util::Ref<ToolTip> Component::createToolTip() {
  auto tip = util::Ref<ToolTip>::adopt(new ToolTip());
  tip->setComponent(this);
  tip->setText(getToolTipText());
  return tip;
}

KeyStroke Component::getFocusTraversalKey(FocusTraversalDirection direction) const {
  // Only these two values index focusTraversalKeys_, which has two slots, so any other direction
  // is logged and answered with an empty stroke.
  if (direction != FOCUS_TRAVERSAL_DIRECTION_BACKWARD && direction != FOCUS_TRAVERSAL_DIRECTION_FORWARD) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Component::getFocusTraversalKey: no such direction.");
    return KeyStroke();
  }
  return focusTraversalKeys_[direction];
}

FontMetrics Component::getFontMetrics(Font const& font) const {
  if (Graphics* g = getGraphics()) {
    return g->getFontMetrics(font);
  }
  // Each call made outside a panel builds its own cache and discards it on return.
  FontCache cache(1);
  return cache.getFontMetrics(font);
}

Global* Component::getGlobal() const {
  // Recurses through the parents, so a detached subtree answers null and gets no panel services.
  return parent_ ? parent_->getGlobal() : nullptr;
}

Graphics* Component::getGraphics() const {
  return parent_ ? parent_->getGraphics() : nullptr;
}

Insets Component::getInsets() const {
  // The border is asked on every call, so its insets may depend on the component passed to it.
  return border_ ? border_->getBorderInsets(*this) : Insets(0, 0, 0, 0);
}

Dimension Component::getMaximumSize() const {
  if (maximumSizeSet_) {
    return maximumSize_;
  }
  // With no maximum set and no delegate, the maximum is the preferred size, which is (0, 0) when
  // nothing else is set.
  return ui_ ? ui_->getMaximumSize(*this) : getPreferredSize();
}

Dimension Component::getMinimumSize() const {
  if (minimumSizeSet_) {
    return minimumSize_;
  }
  // The minimum falls back in the same way. A bare component given setPreferredSize(80, 20)
  // therefore reports 80 by 20 as its minimum, preferred and maximum size.
  return ui_ ? ui_->getMinimumSize(*this) : getPreferredSize();
}

Dimension Component::getPreferredSize() const {
  if (preferredSizeSet_) {
    return preferredSize_;
  }
  return ui_ ? ui_->getPreferredSize(*this) : Dimension(0, 0);
}

char const* Component::getToolTipText() const {
  // Null when nothing is set, because setToolTipText(nullptr) resets the optional.
  return toolTipText_ ? toolTipText_->c_str() : nullptr;
}

// The event is not used here, and an override may vary the text with the pointer position.
char const* Component::getToolTipText(MouseEvent&) const {
  return getToolTipText();
}

bool Component::hasFocus() const {
  Global* global = getGlobal();
  // True only when the panel's keyboard focus manager names this very object, and false outside a
  // panel.
  return global != nullptr && global->getEventDispatcher()->getKeyboardFocusManager().getFocusOwner() == this;
}

// The validate root itself is marked invalid, but the climb stops there, so ancestors above it
// keep their valid flags.
void Component::invalidate() {
  valid_ = false;
  if (parent_ != nullptr && !isValidateRoot()) {
    parent_->invalidate();
  }
}

void Component::paint(Graphics& g) {
  // An invisible component paints nothing, and that includes its children.
  if (!isVisible()) {
    return;
  }
  // One state is captured and then restored after each stage, so changes that paintComponent makes
  // to the graphics state are undone before the border paints, and the border's changes before the
  // children paint.
  GraphicsState const state(g);
  paintComponent(g);
  state.restore(g);
  paintBorder(g);
  state.restore(g);
  paintChildren(g);
  state.restore(g);
}

RootPane* Component::getRootPane() {
  // Shares the const search and casts the answer back.
  return const_cast<RootPane*>(static_cast<Component const*>(this)->getRootPane());
}

RootPane const* Component::getRootPane() const {
  // Starts at this component, so a root pane answers itself.
  for (Component const* node = this; node != nullptr; node = node->getParent()) {
    if (auto const* rootPane = dynamic_cast<RootPane const*>(node)) {
      return rootPane;
    }
  }
  return nullptr;
}

void Component::removeComponentListener(ComponentListener* listener) {
  componentListeners_.removeListener(listener);
}
void Component::removeFocusListener(FocusListener* listener) {
  focusListeners_.removeListener(listener);
}
void Component::removeKeyListener(KeyListener* listener) {
  keyListeners_.removeListener(listener);
}
void Component::removeMouseListener(MouseListener* listener) {
  mouseListeners_.removeListener(listener);
}
void Component::removeMouseMotionListener(MouseMotionListener* listener) {
  mouseMotionListeners_.removeListener(listener);
}
void Component::removeMouseWheelListener(MouseWheelListener* listener) {
  mouseWheelListeners_.removeListener(listener);
}

void Component::removeNotify() {
  if (ToolTipManager* toolTips = getToolTipManager(*this)) {
    toolTips->unregisterComponent(*this);
  }
}

void Component::removePropertyChangeListener(PropertyChangeListener* listener) {
  propertyChangeSupport_.removePropertyChangeListener(listener);
}

void Component::repaint() {
  // Only records the whole component area, in its own coordinates, as a dirty region with the
  // panel. Nothing is drawn here.
  if (Global* global = getGlobal()) {
    global->addDirtyRegion(*this, 0, 0, getWidth(), getHeight());
  }
}

bool Component::requestFocusInWindow() {
  if (!isDisplayable() || !isFocusable() || !isVisible()) {
    return false;
  }
  Global* global = getGlobal();
  if (global == nullptr) {
    return false;
  }
  global->getEventDispatcher()->getKeyboardFocusManager().setFocusOwner(this);
  return true;
}

// Invalidation comes first so that the flags are already cleared when the validate root is queued.
// A detached component is only invalidated.
void Component::revalidate() {
  invalidate();
  if (Global* global = getGlobal()) {
    global->addInvalidComponent(Utilities::getValidateRoot(*this));
  }
}

void Component::scrollRectToVisible(Rectangle const& r) {
  if (parent_ != nullptr) {
    parent_->scrollRectToVisible(r);
  }
}

// Repaints even when the colour is unchanged, unlike setForegroundColor.
void Component::setBackgroundColor(Color const& color) {
  backgroundColor_ = color;
  repaint();
}

void Component::setBorder(Border* border) {
  // The check compares identity only, so a border that is changed in place needs an explicit
  // revalidate.
  if (border == border_.get()) {
    return;
  }
  border_.reset(border);
  // Revalidates because the new border may change the insets, and the insets feed the layout of
  // the children.
  revalidate();
  repaint();
}

void Component::setBounds(Rectangle const& r) {
  // Equal bounds return early, so listeners hear nothing and no layout is queued.
  if (r == bounds_) {
    return;
  }
  // Example: going from (0, 0, 100, 50) to (10, 0, 120, 50) is both a move and a resize, so MOVED
  // fires and then RESIZED. Going to (0, 0, 120, 50) fires only RESIZED.
  bool const moved = r.x != bounds_.x || r.y != bounds_.y;
  bool const resized = r.width != bounds_.width || r.height != bounds_.height;
  bounds_ = r;
  if (moved) {
    notifyComponentListeners(COMPONENT_EVENT_TYPE_MOVED);
  }
  if (resized) {
    notifyComponentListeners(COMPONENT_EVENT_TYPE_RESIZED);
  }
  // A pure move revalidates as well, which queues the validate root again.
  revalidate();
  repaint();
}

void Component::setEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    repaint();
  }
}

void Component::setFocusable(bool focusable) {
  // This method itself leaves any current focus owner alone.
  if (focusable != focusable_) {
    focusable_ = focusable;
    repaint();
  }
}

void Component::setFocusTraversalKey(FocusTraversalDirection direction, KeyStroke const& stroke) {
  if (direction != FOCUS_TRAVERSAL_DIRECTION_BACKWARD && direction != FOCUS_TRAVERSAL_DIRECTION_FORWARD) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Component::setFocusTraversalKey: no such direction; refused.");
    return;
  }
  focusTraversalKeys_[direction] = stroke;
}

void Component::setFont(Font* font) {
  // Passing the current font changes nothing and fires nothing. Null is refused before any state
  // changes.
  if (font == font_.get()) {
    return;
  }
  if (font == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Component::setFont: a null font is refused.");
    return;
  }
  // The old font stays alive in `old` until firePropertyChange has run, so listeners receive a
  // live old value.
  util::Ref<Font> const old = std::move(font_);
  font_.reset(font);
  revalidate();
  repaint();
  firePropertyChange("font", old.get(), font);
}

void Component::setForegroundColor(Color const& color) {
  if (!(color == foregroundColor_)) {
    foregroundColor_ = color;
    repaint();
  }
}

void Component::setLocation(Point const& p) {
  // Keeps the size and goes through setBounds, so a real move fires MOVED and revalidates.
  Rectangle const bounds = getBounds();
  setBounds(Rectangle(p.x, p.y, bounds.width, bounds.height));
}

void Component::setMaximumSize(int width, int height) {
  setMaximumSize(Dimension(width, height));
}
void Component::setMaximumSize(Dimension const& size) {
  setSizeHint(maximumSize_, maximumSizeSet_, size);
}
void Component::setMinimumSize(int width, int height) {
  setMinimumSize(Dimension(width, height));
}
void Component::setMinimumSize(Dimension const& size) {
  setSizeHint(minimumSize_, minimumSizeSet_, size);
}

void Component::setName(char const* name) {
  name_ = name ? name : "";
}

void Component::setPreferredSize(Dimension const& size) {
  setSizeHint(preferredSize_, preferredSizeSet_, size);
}

void Component::setSize(Dimension const& size) {
  // Keeps the position and goes through setBounds, so only RESIZED fires when the size differs.
  Rectangle const bounds = getBounds();
  setBounds(Rectangle(bounds.x, bounds.y, static_cast<double>(size.getWidth()),
                      static_cast<double>(size.getHeight())));
}

void Component::setToolTipText(char const* text) {
  if (text != nullptr) {
    toolTipText_ = text;
  } else {
    toolTipText_.reset();
  }
}

void Component::setUi(ComponentUi* ui) {
  if (ui == ui_.get()) {
    return;
  }
  // The old delegate is held in `old` while uninstallUi runs and is released when `old` leaves
  // scope, after the new delegate is installed. This method neither revalidates nor repaints.
  util::Ref<ComponentUi> const old = std::move(ui_);
  if (old) {
    old->uninstallUi(*this);
  }
  ui_.reset(ui);
  if (ui_) {
    ui_->installUi(*this);
  }
}

void Component::setVisible(bool visible) {
  if (visible != visible_) {
    // The bounds are kept while hidden, so the repaint covers the area the component occupied.
    visible_ = visible;
    repaint();
    revalidate();
  }
}

void Component::validate() {
  // An undisplayable component stays invalid, so it is laid out on the first validate after it
  // joins a panel.
  if (!valid_ && isDisplayable()) {
    doLayout();
    valid_ = true;
  }
}

void Component::setOpaque(bool opaque) {
  if (opaque != opaque_) {
    opaque_ = opaque;
    repaint();
  }
}

void Component::addPropertyChangeListener(char const* name, PropertyChangeListener* listener) {
  propertyChangeSupport_.addPropertyChangeListener(name, listener);
}

void Component::removePropertyChangeListener(char const* name, PropertyChangeListener* listener) {
  propertyChangeSupport_.removePropertyChangeListener(name, listener);
}

KeyListener* Component::getKeyListener(unsigned int index) const {
  return listenerAt(keyListeners_, index, "getKeyListener");
}

MouseListener* Component::getMouseListener(unsigned int index) const {
  return listenerAt(mouseListeners_, index, "getMouseListener");
}

MouseMotionListener* Component::getMouseMotionListener(unsigned int index) const {
  return listenerAt(mouseMotionListeners_, index, "getMouseMotionListener");
}

MouseWheelListener* Component::getMouseWheelListener(unsigned int index) const {
  return listenerAt(mouseWheelListeners_, index, "getMouseWheelListener");
}

void Component::paintBorder(Graphics& g) {
  if (border_) {
    border_->paintBorder(*this, g, 0, 0, getWidth(), getHeight());
  }
}

void Component::paintComponent(Graphics& g) {
  // Without a delegate nothing is painted, not even the background.
  if (ui_) {
    ui_->update(g, *this);
  }
}

void Component::processEvent(Event& event) {
  // The wheel branch is tested before the plain mouse branch, so an event that is both goes down
  // the wheel branch.
  if (auto* focusEvent = dynamic_cast<FocusEvent*>(&event)) {
    // A cleared focus bit drops the event entirely: neither the listeners nor processFocusEvent
    // see it.
    if ((eventMask_ & EVENT_MASK_FOCUS) == 0) {
      return;
    }
    // Any id other than LOST counts as gained.
    bool const lost = focusEvent->getId() == FOCUS_EVENT_TYPE_LOST;
    focusListeners_.notify([&](FocusListener* listener) {
      if (lost) {
        listener->focusLost(*focusEvent);
      } else {
        listener->focusGained(*focusEvent);
      }
    });
    processFocusEvent(*focusEvent);
  } else if (auto* keyEvent = dynamic_cast<KeyEvent*>(&event)) {
    if ((eventMask_ & EVENT_MASK_KEY) == 0) {
      return;
    }
    unsigned int const id = keyEvent->getId();
    keyListeners_.notify([&](KeyListener* listener) {
      // Ids other than TYPED and RELEASED are treated as PRESSED.
      if (id == KEY_EVENT_TYPE_TYPED) {
        listener->keyTyped(*keyEvent);
      } else if (id == KEY_EVENT_TYPE_RELEASED) {
        listener->keyReleased(*keyEvent);
      } else {
        listener->keyPressed(*keyEvent);
      }
    });
    // A listener can consume a key event to keep it from processKeyEvent. Key events never climb
    // to the parent.
    if (!keyEvent->isConsumed()) {
      processKeyEvent(*keyEvent);
    }
  } else if (auto* wheelEvent = dynamic_cast<MouseWheelEvent*>(&event)) {
    // When listeners exist the mask bit is ignored, and an unconsumed event still stops here.
    // Otherwise the bit decides, and the default mask 0xFFFFFF7F has bit 0x80 clear, so by default
    // the event climbs to the parent.
    if (mouseWheelListeners_.getListenerCount() > 0) {
      mouseWheelListeners_.notify(
          [&](MouseWheelListener* listener) { listener->mouseWheelMoved(*wheelEvent); });
      if (!wheelEvent->isConsumed()) {
        processMouseWheelEvent(*wheelEvent);
      }
    } else if ((eventMask_ & EVENT_MASK_MOUSE_WHEEL) != 0) {
      if (!wheelEvent->isConsumed()) {
        processMouseWheelEvent(*wheelEvent);
      }
    } else if (parent_ != nullptr) {
      // The same event object is passed up unchanged.
      parent_->processEvent(event);
    }
  } else if (auto* mouseEvent = dynamic_cast<MouseEvent*>(&event)) {
    if ((eventMask_ & EVENT_MASK_MOUSE) == 0) {
      return;
    }
    unsigned int const id = mouseEvent->getId();
    // Motion events reach only the motion listeners and the motion hook, and they never climb to
    // the parent.
    if (id == MOUSE_EVENT_TYPE_DRAGGED || id == MOUSE_EVENT_TYPE_MOVED) {
      mouseMotionListeners_.notify([&](MouseMotionListener* listener) {
        if (id == MOUSE_EVENT_TYPE_MOVED) {
          listener->mouseMoved(*mouseEvent);
        } else {
          listener->mouseDragged(*mouseEvent);
        }
      });
      if (!mouseEvent->isConsumed()) {
        processMouseMotionEvent(*mouseEvent);
      }
      return;
    }
    mouseListeners_.notify([&](MouseListener* listener) {
      switch (id) {
        case MOUSE_EVENT_TYPE_ENTERED:
          listener->mouseEntered(*mouseEvent);
          break;
        case MOUSE_EVENT_TYPE_EXITED:
          listener->mouseExited(*mouseEvent);
          break;
        case MOUSE_EVENT_TYPE_PRESSED:
          listener->mousePressed(*mouseEvent);
          break;
        case MOUSE_EVENT_TYPE_RELEASED:
          listener->mouseReleased(*mouseEvent);
          break;
        // Any id not matched above reaches mouseClicked.
        default:
          listener->mouseClicked(*mouseEvent);
          break;
      }
    });
    if (!mouseEvent->isConsumed()) {
      processMouseEvent(*mouseEvent);
    }
    // Consumption is checked again after processMouseEvent, so a hook that consumes the event
    // stops the climb. Otherwise the event recurses upward until something consumes it or the root
    // is reached.
    if (!mouseEvent->isConsumed() && parent_ != nullptr) {
      parent_->processEvent(event);
    }
  }
}

void Component::processFocusEvent(FocusEvent&) {
  repaint();
}

void Component::setParent(Container* parent) {
  if (parent == parent_) {
    return;
  }
  // removeNotify runs while the old parent is still set, so it can still reach the old panel's
  // tool-tip manager. addNotify runs after the switch, against the new parent.
  if (parent_ != nullptr && isDisplayable()) {
    removeNotify();
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    if (isDisplayable()) {
      addNotify();
    }
    // The new parent repaints so that the area the child now covers is redrawn. The old parent
    // gets no repaint here.
    parent_->repaint();
  }
  repaint();
}

void Component::setSizeHint(Dimension& hint, bool& isSet, Dimension const& size) {
  // Re-setting an equal hint does nothing. The first set always revalidates, even when the value
  // equals the fallback it replaces.
  if (isSet && hint == size) {
    return;
  }
  hint = size;
  isSet = true;
  revalidate();
  repaint();
}

void Component::notifyComponentListeners(unsigned int id) {
  ComponentEvent event(this, id);
  // Callers in this file pass only MOVED or RESIZED, and any id other than MOVED goes to
  // componentResized.
  componentListeners_.notify([&](ComponentListener* listener) {
    if (id == COMPONENT_EVENT_TYPE_MOVED) {
      listener->componentMoved(event);
    } else {
      listener->componentResized(event);
    }
  });
}

}  // namespace ui
