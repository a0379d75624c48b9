#pragma once
// A snapshot of which keys are held down, read from the platform when taken; compare two
// snapshots to see which keys went down or up between them. Only key codes 0 to 127 are
// recorded.
//
// Thread contract: user-interface thread. Taking a snapshot asks the display server, so it
// may block for a round trip (it opens a connection of its own each time, so keep it out
// of tight loops). Without a display the snapshot holds no keys, with a warning.

#include <bitset>

namespace ui {

class KeyState {
 public:
  static constexpr int KEY_COUNT = 128;

  // Takes the snapshot.
  KeyState();

  // False for a key code outside 0 to 127, with a warning.
  bool isPressed(int keyCode) const;
  // Whether the key is down in one snapshot and up in the other; false, with a warning,
  // for a key code outside 0 to 127.
  bool isChanged(KeyState const& other, int keyCode) const;

 private:
  static bool isRecorded(int keyCode);

  std::bitset<KEY_COUNT> pressed_;
};

}  // namespace ui
