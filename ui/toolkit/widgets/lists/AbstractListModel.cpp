/*
 * The three fire methods differ only in the event id they pass to fire. fire builds one
 * ListDataEvent with this model as the source, then dispatches it to each listener through the
 * callback that matches the id.
 */
#include "ui/toolkit/widgets/lists/AbstractListModel.h"

#include "ui/toolkit/events/ListDataEvent.h"

namespace ui {

void AbstractListModel::fireContentsChanged(int index0, int index1) {
  fire(LIST_DATA_EVENT_TYPE_CONTENTS_CHANGED, index0, index1);
}

void AbstractListModel::fireIntervalAdded(int index0, int index1) {
  fire(LIST_DATA_EVENT_TYPE_INTERVAL_ADDED, index0, index1);
}

void AbstractListModel::fireIntervalRemoved(int index0, int index1) {
  fire(LIST_DATA_EVENT_TYPE_INTERVAL_REMOVED, index0, index1);
}

void AbstractListModel::fire(unsigned int id, int index0, int index1) {
  // The single event object is built once and handed to every listener in turn.
  ListDataEvent event(this, id, index0, index1);
  listeners_.notify([&](ListDataListener* listener) {
    switch (id) {
      case LIST_DATA_EVENT_TYPE_CONTENTS_CHANGED:
        listener->contentsChanged(event);
        break;
      case LIST_DATA_EVENT_TYPE_INTERVAL_ADDED:
        listener->intervalAdded(event);
        break;
      // Any id other than the first two lands here; only fireIntervalRemoved passes one.
      default:
        listener->intervalRemoved(event);
        break;
    }
  });
}

}  // namespace ui
