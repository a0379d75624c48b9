#pragma once
// The root of every event, and the one id numbering all events share. Events are stack
// values passed by reference; each holds a reference to its source while it lives, so a
// listener that drops the source's last other reference cannot destroy it mid-dispatch.

#include "ui/core/Object.h"
#include "util/Ref.h"

namespace ui {

// Ids per family; each family also names its first and last id.
enum ActionEventType : unsigned int {
  ACTION_EVENT = 1,
  ACTION_EVENT__first = 1,
  ACTION_EVENT__last = 1,
};

enum AdjustmentEventType : unsigned int {
  ADJUSTMENT_EVENT_TYPE_VALUE_CHANGED = 2,
  ADJUSTMENT_EVENT__first = 2,
  ADJUSTMENT_EVENT__last = 2,
};

enum ChangeEventType : unsigned int {
  CHANGE_EVENT = 3,
  CHANGE_EVENT__first = 3,
  CHANGE_EVENT__last = 3,
};

enum ComponentEventType : unsigned int {
  COMPONENT_EVENT_TYPE_HIDDEN = 4,
  COMPONENT_EVENT_TYPE_MOVED = 5,
  COMPONENT_EVENT_TYPE_RESIZED = 6,
  COMPONENT_EVENT_TYPE_SHOWN = 7,
  COMPONENT_EVENT__first = 4,
  COMPONENT_EVENT__last = 7,
};

enum FocusEventType : unsigned int {
  FOCUS_EVENT_TYPE_GAINED = 8,
  FOCUS_EVENT_TYPE_LOST = 9,
  FOCUS_EVENT__first = 8,
  FOCUS_EVENT__last = 9,
};

enum ItemEventType : unsigned int {
  ITEM_EVENT_TYPE_DESELECTED = 10,
  ITEM_EVENT_TYPE_SELECTED = 11,
  ITEM_EVENT__first = 10,
  ITEM_EVENT__last = 11,
};

enum ListDataEventType : unsigned int {
  LIST_DATA_EVENT_TYPE_CONTENTS_CHANGED = 12,
  LIST_DATA_EVENT_TYPE_INTERVAL_ADDED = 13,
  LIST_DATA_EVENT_TYPE_INTERVAL_REMOVED = 14,
  LIST_DATA_EVENT__first = 12,
  LIST_DATA_EVENT__last = 14,
};

enum ListSelectionEventType : unsigned int {
  LIST_SELECTION_EVENT = 15,
  LIST_SELECTION_EVENT__first = 15,
  LIST_SELECTION_EVENT__last = 15,
};

enum KeyEventType : unsigned int {
  KEY_EVENT_TYPE_PRESSED = 16,
  KEY_EVENT_TYPE_RELEASED = 17,
  KEY_EVENT_TYPE_TYPED = 18,
  KEY_EVENT__first = 16,
  KEY_EVENT__last = 18,
};

enum MouseEventType : unsigned int {
  MOUSE_EVENT_TYPE_CLICKED = 19,
  MOUSE_EVENT_TYPE_DRAGGED = 20,
  MOUSE_EVENT_TYPE_ENTERED = 21,
  MOUSE_EVENT_TYPE_EXITED = 22,
  MOUSE_EVENT_TYPE_MOVED = 23,
  MOUSE_EVENT_TYPE_PRESSED = 24,
  MOUSE_EVENT_TYPE_RELEASED = 25,
  MOUSE_EVENT_TYPE_WHEEL = 26,
  MOUSE_EVENT__first = 19,
  MOUSE_EVENT__last = 26,
};

enum PropertyChangeEventType : unsigned int {
  PROPERTY_CHANGE_EVENT = 27,
  PROPERTY_CHANGE_EVENT__first = 27,
  PROPERTY_CHANGE_EVENT__last = 27,
};

enum WindowEventType : unsigned int {
  WINDOW_EVENT_TYPE_ACTIVATED = 28,
  WINDOW_EVENT_TYPE_CLOSED = 29,
  WINDOW_EVENT_TYPE_CLOSING = 30,
  WINDOW_EVENT_TYPE_DEACTIVATED = 31,
  WINDOW_EVENT_TYPE_DEICONIFIED = 32,
  WINDOW_EVENT_TYPE_GAINED_FOCUS = 33,
  WINDOW_EVENT_TYPE_ICONIFIED = 34,
  WINDOW_EVENT_TYPE_LOST_FOCUS = 35,
  WINDOW_EVENT_TYPE_OPENED = 36,
  WINDOW_EVENT_TYPE_STATE_CHANGED = 37,
  WINDOW_EVENT__first = 28,
  WINDOW_EVENT__last = 37,
};

class Event {
 public:
  // `source` may be null.
  Event(Object* source, unsigned int id) : source_(source), id_(id) {}
  Event(Event const&) = default;
  Event& operator=(Event const&) = default;
  virtual ~Event() = default;

  virtual unsigned int getId() const { return id_; }
  virtual Object* getSource() const { return source_.get(); }

 private:
  util::Ref<Object> source_;
  unsigned int id_;
};

}  // namespace ui
