/*
 * Pages through the plug-in's history. Each request names the run held so far and how many points
 * are already collected, and each page's points are copied into HistoryPoint records.
 */
#include "meter/controller/ReadHistory.h"

#include <memory>

namespace tamso {

std::vector<HistoryPoint> read_history(const Controller& controller, std::int32_t* run) {
  auto page = std::make_unique<LoudnessHistory>();
  std::vector<HistoryPoint> points;
  std::int32_t held = 0;
  // A full page means more may follow; a short or empty page, including a failed read, ends the
  // loop.
  do {
    page->historyId = held;
    page->nPoints = static_cast<std::uint32_t>(points.size());
    controller.getLoudnessHistory(*page);
    // A new run (or the first page): what was held belongs to another.
    if (page->historyId != held) {
      points.clear();
      held = page->historyId;
    }
    // Only true-peak channels 0 and 1 are copied.
    for (std::uint32_t i = 0; i < page->nPoints; ++i) {
      HistoryPoint point;
      point.time = page->getTime(i);
      point.momentaryLoudness = page->getMomentaryLoudness(i);
      point.shortTermLoudness = page->getShortTermLoudness(i);
      point.integratedLoudness = page->getIntegratedLoudness(i);
      point.loudnessRange = page->getLoudnessRange(i);
      point.variance = page->getVariance(i);
      point.truePeak[0] = page->getTruePeakLevel(i, 0);
      point.truePeak[1] = page->getTruePeakLevel(i, 1);
      points.push_back(point);
    }
  } while (page->nPoints == LoudnessHistory::MAX_HISTORY_POINTS);
  if (run) {
    *run = held;
  }
  return points;
}

}  // namespace tamso
