#include "plg/BasicParameterList.h"

namespace plg {

// Since C++20 a default-constructed atomic holds a value-initialised 0.0.
BasicParameterList::BasicParameterList(unsigned count)
    : count_(count), values_(new std::atomic<double>[count]) {}

}  // namespace plg
