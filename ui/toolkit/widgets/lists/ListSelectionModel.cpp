/*
 * Keeps the selection as a map from each run's first row to its last, and reduces every selection
 * change to addRun, removeRun or a whole replacement by setSelectionInterval, which the SINGLE and
 * SINGLE_INTERVAL paths mostly use. Selection calls fire through fireValueChanged only when the
 * runs changed; row insertion and removal rewrite runs, anchor and lead without events. 64-bit
 * sums keep arithmetic near INT_MAX from overflowing.
 */
#include "ui/toolkit/widgets/lists/ListSelectionModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

#include "ui/toolkit/events/ListSelectionEvent.h"
#include "util/Log.h"

namespace ui {

// Only the run before upper_bound can hold index. Example: runs {2:5, 9:9}, index 4: the run
// before 9 is 2:5, ending at 5 >= 4, so index 4 is selected.
bool ListSelectionModel::isSelectedIndex(int index) const {
  auto const after = runs_.upper_bound(index);
  return after != runs_.begin() && std::prev(after)->second >= index;
}

bool ListSelectionModel::addRun(int first, int last) {
  // Runs that overlap or touch [first, last] merge into it; 64 bits, so that INT_MAX touches nothing.
  std::int64_t low = first;
  std::int64_t high = last;
  auto run = runs_.upper_bound(first);
  // Includes a run ending at first - 1, so touching runs merge. Example: {2:5}, adding 6..8: 5 + 1
  // >= 6, giving {2:8}.
  if (run != runs_.begin() && std::int64_t(std::prev(run)->second) + 1 >= low) {
    --run;
  }
  bool covered = false;
  while (run != runs_.end() && std::int64_t(run->first) <= high + 1) {
    // Covered only when one existing run holds all of [first, last]; the runs then end as they
    // were and the caller fires no event.
    covered = covered || (run->first <= first && run->second >= last);
    low = std::min<std::int64_t>(low, run->first);
    high = std::max<std::int64_t>(high, run->second);
    run = runs_.erase(run);
  }
  runs_.emplace(static_cast<int>(low), static_cast<int>(high));
  return !covered;
}

bool ListSelectionModel::removeRun(int first, int last) {
  bool removed = false;
  auto run = runs_.upper_bound(first);
  if (run != runs_.begin() && std::prev(run)->second >= first) {
    --run;
  }
  while (run != runs_.end() && run->first <= last) {
    auto const [low, high] = *run;
    run = runs_.erase(run);
    removed = true;
    // Example: {2:8}, removing 4..5 keeps 2:3 here and 6:8 below, then stops, as no later run can
    // start at or below last.
    if (low < first) {
      runs_.emplace(low, first - 1);
    }
    if (high > last) {
      run = runs_.emplace(last + 1, high).first;
      break;
    }
  }
  return removed;
}

void ListSelectionModel::setSelectionInterval(int a, int b) {
  if (a == -1 || b == -1) {
    return;
  }
  bool const single = mode_ == LIST_SELECTION_MODE_SINGLE;
  int const low = single ? b : std::min(a, b);
  int const high = single ? b : std::max(a, b);
  std::map<int, int> const interval{{low, high}};
  // An unchanged selection returns before anchor and lead are set, firing nothing.
  if (interval == runs_) {
    return;
  }
  runs_ = interval;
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
      if (runs_.empty()) {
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
  bool const added = addRun(low, high);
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
  bool const removed = removeRun(low, high);
  anchor_ = a;
  lead_ = b;
  if (removed) {
    fireValueChanged(low, high);
  }
}

void ListSelectionModel::clearSelection() {
  if (!runs_.empty()) {
    // Anchor and lead end at the old minimum and maximum.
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
    // Example in MULTIPLE_INTERVAL mode: anchor 3 selected, old lead 5, new lead 8: 3..5 is
    // cleared, then 3..8 selected. Each call may fire its own event.
    removeSelectionInterval(anchor, oldLead);
    addSelectionInterval(anchor, index);
  } else {
    addSelectionInterval(anchor, oldLead);
    removeSelectionInterval(anchor, index);
  }
  // Needed because the calls above do nothing when anchor or old lead is -1, and the
  // SINGLE_INTERVAL paths set the lead from other ends.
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
  // Stored first, since setSelectionInterval reads mode_; MULTIPLE_INTERVAL leaves the selection
  // as it is.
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
  // The event carries the new flag; with both ends -1 the index is -1.
  fireValueChanged(index, index);
}

void ListSelectionModel::insertIndexInterval(int index, int length, bool before) {
  if (index < 0 || length <= 0) {
    return;
  }
  if (!before && index == INT_MAX) {
    return;
  }
  int const start = before ? index : index + 1;
  bool const extend = isSelectedIndex(index) && mode_ != LIST_SELECTION_MODE_SINGLE;
  // Rows moved past INT_MAX leave the selection.
  auto const moved = [length](int i) { return static_cast<int>(std::min<std::int64_t>(std::int64_t(i) + length, INT_MAX)); };
  std::map<int, int> shifted;
  // Runs before start stay, runs from start on move by length or drop out past INT_MAX, and a run
  // straddling start splits there.
  for (auto const& [first, last] : runs_) {
    if (last < start) {
      shifted.emplace(first, last);
    } else if (first >= start) {
      if (std::int64_t(first) + length <= INT_MAX) shifted.emplace(moved(first), moved(last));
    } else {
      shifted.emplace(first, start - 1);
      if (std::int64_t(start) + length <= INT_MAX) shifted.emplace(moved(start), moved(last));
    }
  }
  runs_ = std::move(shifted);
  if (extend) {
    // Example: {2:5}, two rows inserted after 3: start is 4, the split gives {2:3, 6:7}, and
    // addRun(4, 5) merges them into {2:7}.
    addRun(start, moved(start - 1));
  }
  for (int* end : {&anchor_, &lead_}) {
    if (*end >= start) {
      *end = moved(*end);
    }
  }
}

void ListSelectionModel::removeIndexInterval(int a, int b) {
  if (a < 0 || b < 0) {
    return;
  }
  int const low = std::min(a, b);
  int const high = std::max(a, b);
  // 64 bits: removing 0..INT_MAX counts INT_MAX + 1 rows.
  std::int64_t const count = std::int64_t(high) - low + 1;
  removeRun(low, high);
  std::map<int, int> kept;
  for (auto const& [first, last] : runs_) {
    if (first < low) {
      kept.emplace(first, last);
    } else {
      kept.emplace(static_cast<int>(first - count), static_cast<int>(last - count));
    }
  }
  runs_ = std::move(kept);
  // Runs that met across the removed rows are one.
  for (auto run = runs_.begin(); run != runs_.end() && std::next(run) != runs_.end();) {
    auto const next = std::next(run);
    // Example: {2:4, 8:9}, removing 5..7: 8:9 moves to 5:6, which touches 2:4, so the runs become
    // {2:6}.
    if (std::int64_t(run->second) + 1 >= next->first) {
      run->second = std::max(run->second, next->second);
      runs_.erase(next);
    } else {
      ++run;
    }
  }
  for (int* end : {&anchor_, &lead_}) {
    // An anchor or lead inside the removed rows falls to low.
    if (*end > high) {
      *end = static_cast<int>(*end - count);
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
