// scenedemo: draws the demonstration scene off-screen and writes it as <name>.png at backing
// scale 1 and <name>@2x.png at scale 2, so that a person can see what the renderer draws.
// Needs an X server (Xvfb will do).
//
//   scenedemo [name]        (default name: scene)

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "tools/scenedemo/DemoScene.h"
#include "ui/graphics/Context.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/graphics/FrameCapture.h"
#include "ui/graphics/ImageWriterPng.h"
#include "ui/graphics/OglGraphics.h"

namespace {

// Draws the scene the way a panel does, recorded and then replayed, into the bottom-left
// corner of the buffer, and writes it out.
bool render(ui::Context& context, ui::OglGraphics& graphics, std::string const& path, float scale) {
  int const width = static_cast<int>(scenedemo::kWidth * scale);
  int const height = static_cast<int>(scenedemo::kHeight * scale);
  graphics.setBackingSize(width, height, scale, scale);
  ui::DeferredGraphics recorder;
  recorder.setReferenceGraphics(&graphics);
  recorder.setTransform(recorder.getDeviceConfiguration().defaultTransform);
  recorder.setClip(0, 0, scenedemo::kWidth, scenedemo::kHeight);
  recorder.setClipEnabled(true);
  scenedemo::paintDemoScene(recorder);
  recorder.setReferenceGraphics(nullptr);

  std::lock_guard lock(context);
  context.makeCurrent();
  graphics.beginFrame();
  recorder.replay(graphics);
  graphics.endFrame();
  std::vector<std::uint8_t> pixels = ui::FrameCapture::readBackBuffer(width, height);
  ui::Context::clearCurrent();
  // The panel shows the frame opaque; so does the file.
  for (std::size_t i = 3; i < pixels.size(); i += 4) {
    pixels[i] = 255;
  }
  if (!ui::ImageWriterPng::writeRgba(path.c_str(), width, height, pixels.data())) {
    return false;
  }
  std::printf("%s (%d x %d)\n", path.c_str(), width, height);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string name = argc == 2 ? argv[1] : "scene";
  if (argc > 2 || name.empty() || name[0] == '-') {
    std::fprintf(stderr, "usage: scenedemo [NAME]   writes NAME.png and NAME@2x.png (default: scene)\n");
    return 2;
  }
  // "out.png" names the same pair as "out".
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) {
    name.resize(name.size() - 4);
  }
  // One buffer large enough for both scales: one X connection for the whole run.
  util::Ref<ui::Context> const context = ui::Context::createOffscreen(
      ui::Context::PANEL_ATTRIBUTES, 2 * scenedemo::kWidth, 2 * scenedemo::kHeight);
  if (!context) {
    std::fprintf(stderr, "scenedemo: no OpenGL context; is DISPLAY set to a running X server?\n");
    return 1;
  }
  bool ok = false;
  {
    ui::OglGraphics graphics(context.get());
    ok = render(*context, graphics, name + ".png", 1) && render(*context, graphics, name + "@2x.png", 2);
  }
  return ok ? 0 : 1;
}
