#include "tests/plg/vst3/TestViewFactory.h"

#include "ui/document/Document.h"

namespace test {

namespace {

util::Ref<ui::Component> allocateKeyProbe(void** object) {
  auto probe = util::Ref<KeyProbe>::adopt(new KeyProbe);
  if (object != nullptr) {
    *object = probe.get();
  }
  return probe;
}

}  // namespace

int TestViewFactory::documentsMade = 0;
ui::NativePeerType TestViewFactory::lastType = ui::NATIVE_PEER_TYPE__count;
plg::ControllerDelegate* TestViewFactory::lastDelegate = nullptr;

KeyProbe::KeyProbe() {
  setFocusable(true);
  enableEvents(ui::EVENT_MASK_KEY);
}

void KeyProbe::processKeyEvent(ui::KeyEvent& event) {
  seen.push_back({event.getId(), event.getKeyCode(), event.getKeyChar(), event.getModifiers()});
  if (consumes) {
    event.consume();
  }
}

std::unique_ptr<ui::Document> TestViewFactory::createView(ui::NativePeerType type,
                                                          plg::ControllerDelegate* delegate) {
  ++documentsMade;
  lastType = type;
  lastDelegate = delegate;
  auto document = std::make_unique<ui::Document>(type);
  ui::NativePanel* panel = document->getNativePanel();
  if (panel == nullptr) {
    return document;
  }
  panel->setBounds(ui::Rectangle(0.0, 0.0, WIDTH, HEIGHT));
  ui::Container* content = document->getRootContentPane();
  content->setLayout(nullptr);
  document->registerComponent("key-probe", "_p_ui__Panel", allocateKeyProbe);
  ui::Component* pause = document->createComponent("pause", "button");
  pause->setBounds(10, 10, 80, 24);
  content->add(pause);
  ui::Component* keys = document->createComponent("keys", "key-probe");
  keys->setBounds(10, 50, 100, 100);
  content->add(keys);
  return document;
}

}  // namespace test
