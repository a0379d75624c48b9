#pragma once

namespace ui {
class Graphics;
}

namespace scenedemo {

// Logical size of the scene.
constexpr int kWidth = 640;
constexpr int kHeight = 400;

// Every primitive, gradients, images (with a resolution variant) and text in each built-in
// family and style.
void paintDemoScene(ui::Graphics& g);

}  // namespace scenedemo
