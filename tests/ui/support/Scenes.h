#pragma once
// Small scenes that exercise every drawing operation, for comparing direct drawing with
// record-and-replay and for the golden images. Each paints into 128 x 128 logical units and
// leaves the graphics' state as it found it.

#include "ui/graphics/Graphics.h"

namespace ui {
class BaseMultiResolutionImage;
class BufferedImage;
class Font;
}  // namespace ui

namespace test {

// Images and fonts the scenes share; the scenes hold no references of their own, so painting
// code may release them as soon as a recording is made.
struct SceneAssets {
  SceneAssets();
  ~SceneAssets();
  SceneAssets(SceneAssets const&) = delete;
  SceneAssets& operator=(SceneAssets const&) = delete;

  // 12 x 8 pixels: four coloured stripes over a fading alpha.
  ui::BufferedImage* stripes;
  // 8 x 8 with a 16 x 16 "@2x" variant of a different pattern.
  ui::BaseMultiResolutionImage* knob;
  ui::Font* serif;
  ui::Font* digital;
};

void paintPrimitives(ui::Graphics& g, SceneAssets& assets);
void paintStateChanges(ui::Graphics& g, SceneAssets& assets);
void paintText(ui::Graphics& g, SceneAssets& assets);
void paintImages(ui::Graphics& g, SceneAssets& assets);

}  // namespace test
