#include "ui/ListSelectionModel.h"

#include <algorithm>

#include "ui/ListSelectionEvent.h"
#include "util/Log.h"

namespace ui {

void ListSelectionModel::setSelectionInterval(int a, int b) {
  if (a == -1 || b == -1) {
    return;
  }
  bool const single = mode_ == LIST_SELECTION_MODE_SINGLE;
  int const low = single ? b : std::min(a, b);
  int const high = single ? b : std::max(a, b);
  std::set<int> interval;
  for (int i = low; i <= high; ++i) {
    interval.insert(interval.end(), i);
  }
  if (interval == selected_) {
    return;
  }
  selected_ = std::move(interval);
  anchor_ = single ? b : a;
  lead_ = b;
  fireValueChanged(low, high);
}

void ListSelectionModel::addSelectionInterval(int a, int b) {
  if (a == -1 || b == -1) {
    return;
  }
  int const low = std::min(a, b);
  int const high = std::max(a, b);
  switch (mode_) {
    case LIST_SELECTION_MODE_SINGLE:
      setSelectionInterval(a, b);
      return;
    case LIST_SELECTION_MODE_SINGLE_INTERVAL:
      if (selected_.empty()) {
        setSelectionInterval(a, b);
      } else if (low == getMaxSelectionIndex()) {
        setSelectionInterval(getMinSelectionIndex(), high);
      } else if (high == getMinSelectionIndex()) {
        setSelectionInterval(low, getMaxSelectionIndex());
      } else {
        setSelectionInterval(a, b);
      }
      return;
    default:
      break;
  }
  bool added = false;
  for (int i = low; i <= high; ++i) {
    added = selected_.insert(i).second || added;
  }
  anchor_ = a;
  lead_ = b;
  if (added) {
    fireValueChanged(low, high);
  }
}

void ListSelectionModel::removeSelectionInterval(int a, int b) {
  if (a == -1 || b == -1) {
    return;
  }
  int const low = std::min(a, b);
  int high = std::max(a, b);
  if (mode_ == LIST_SELECTION_MODE_SINGLE_INTERVAL && low > getMinSelectionIndex() &&
      high < getMaxSelectionIndex()) {
    high = getMaxSelectionIndex();
  }
  auto const first = selected_.lower_bound(low);
  auto const last = selected_.upper_bound(high);
  bool const removed = first != last;
  selected_.erase(first, last);
  anchor_ = a;
  lead_ = b;
  if (removed) {
    fireValueChanged(low, high);
  }
}

void ListSelectionModel::clearSelection() {
  if (!selected_.empty()) {
    removeSelectionInterval(getMinSelectionIndex(), getMaxSelectionIndex());
  }
}

void ListSelectionModel::setAnchorSelectionIndex(int index) {
  if (index == anchor_) {
    return;
  }
  int const old = anchor_;
  anchor_ = index;
  fireValueChanged(std::min(old, index), std::max(old, index));
}

void ListSelectionModel::setLeadSelectionIndex(int index) {
  if (index == lead_) {
    return;
  }
  int const oldLead = lead_;
  int const anchor = anchor_;
  // The anchor decides whether the gesture selects or deselects: the rows from the anchor
  // to the new lead take the anchor's state, those only up to the old lead lose it.
  if (isSelectedIndex(anchor)) {
    removeSelectionInterval(anchor, oldLead);
    addSelectionInterval(anchor, index);
  } else {
    addSelectionInterval(anchor, oldLead);
    removeSelectionInterval(anchor, index);
  }
  lead_ = index;
}

void ListSelectionModel::setSelectionMode(ListSelectionMode mode) {
  if (mode < 0 || mode >= LIST_SELECTION_MODE__count) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "ListSelectionModel::setSelectionMode: no mode " << static_cast<int>(mode) << "; refused.";
    }
    return;
  }
  mode_ = mode;
  if (mode == LIST_SELECTION_MODE_SINGLE_INTERVAL) {
    setSelectionInterval(anchor_, lead_);
  } else if (mode == LIST_SELECTION_MODE_SINGLE) {
    setSelectionInterval(lead_, lead_);
  }
}

void ListSelectionModel::setValueIsAdjusting(bool adjusting) {
  if (adjusting == valueIsAdjusting_) {
    return;
  }
  valueIsAdjusting_ = adjusting;
  // Compared as unsigned numbers, so that -1 loses to any index.
  int const index =
      static_cast<int>(std::min(static_cast<unsigned int>(anchor_), static_cast<unsigned int>(lead_)));
  fireValueChanged(index, index);
}

void ListSelectionModel::insertIndexInterval(int index, int length, bool before) {
  if (index < 0 || length <= 0) {
    return;
  }
  int const start = before ? index : index + 1;
  bool const extend = isSelectedIndex(index) && mode_ != LIST_SELECTION_MODE_SINGLE;
  std::set<int> moved;
  for (int i : selected_) {
    moved.insert(i >= start ? i + length : i);
  }
  if (extend) {
    for (int i = start; i < start + length; ++i) {
      moved.insert(i);
    }
  }
  selected_ = std::move(moved);
  for (int* end : {&anchor_, &lead_}) {
    if (*end >= start) {
      *end += length;
    }
  }
}

void ListSelectionModel::removeIndexInterval(int a, int b) {
  if (a < 0 || b < 0) {
    return;
  }
  int const low = std::min(a, b);
  int const high = std::max(a, b);
  int const count = high - low + 1;
  std::set<int> kept;
  for (int i : selected_) {
    if (i < low) {
      kept.insert(i);
    } else if (i > high) {
      kept.insert(i - count);
    }
  }
  selected_ = std::move(kept);
  for (int* end : {&anchor_, &lead_}) {
    if (*end > high) {
      *end -= count;
    } else if (*end >= low) {
      *end = low;
    }
  }
}

void ListSelectionModel::fireValueChanged(int firstIndex, int lastIndex) {
  ListSelectionEvent event(this, firstIndex, lastIndex, valueIsAdjusting_);
  listeners_.notify([&](ListSelectionListener* listener) { listener->valueChanged(event); });
}

}  // namespace ui
