#include "plg/BasicParameterList.h"

namespace plg {

BasicParameterList::BasicParameterList(unsigned count) : count_(count), values_(new double[count]()) {}

}  // namespace plg
