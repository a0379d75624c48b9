#pragma once
// The kinds of plug-in hosts group their plug-ins by, for scripts that show or choose one.
// Alphabetical, unknown last, like the other enumerations of the plug-in model.

namespace plg {

enum CATEGORY : int {
  CATEGORY_ANALYSIS = 0,
  CATEGORY_EFFECT = 1,
  CATEGORY_GENERATOR = 2,
  CATEGORY_MASTERING = 3,
  CATEGORY_OFFLINE_PROCESS = 4,
  CATEGORY_RESTORATION = 5,
  CATEGORY_ROOM_FX = 6,
  CATEGORY_SHELL = 7,
  CATEGORY_SPATIALIZER = 8,
  CATEGORY_SURROUND_FX = 9,
  CATEGORY_SYNTH = 10,
  CATEGORY_UNKNOWN = 11,
  CATEGORY__count = 12
};

}  // namespace plg
