#pragma once
// The host transport as it stood at the start of a block.

namespace plg {

struct TransportInfo {
  double position = 0.0;  // project position in samples
  bool playing = true;
  bool valid = false;  // whether the two fields above come from the host
};

}  // namespace plg
