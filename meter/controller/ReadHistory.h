#pragma once
// The whole current run of the meter's history, fetched page by page as the editor fetches it.

#include <cstdint>
#include <vector>

#include "meter/History.h"
#include "meter/controller/Controller.h"

namespace tamso {

// Every point of the plug-in's current run, in order; `run` receives the run's identity. Channel 1
// of the true peaks is as the plug-in wrote it (its marker for a channel that does not exist).
std::vector<HistoryPoint> read_history(const Controller& controller, std::int32_t* run = nullptr);

}  // namespace tamso
