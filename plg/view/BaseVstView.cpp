#include "plg/view/BaseVstView.h"

#include <cmath>

#include "plg/controller/ControllerDelegate.h"
#include "plg/view/ViewFactory.h"
#include "plg/view/VstKeys.h"
#include "ui/core/Event.h"
#include "ui/document/Document.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/InputEvent.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/PanelView.h"
#include "util/Log.h"

namespace plg {

namespace {

bool isLogged(util::LogLevel level) {
  return util::Log::getReportingLevel() >= level;
}

bool isTypedCharacter(char16_t character) {
  return character == '\t' || character == '\n' || character == '\r' || (character >= 32 && character <= 126);
}

}  // namespace

BaseVstView::BaseVstView(ControllerDelegate* delegate, ViewFactory* viewFactory)
    : delegate_(delegate), viewFactory_(viewFactory) {}

BaseVstView::~BaseVstView() {
  close();
}

bool BaseVstView::open(void* parent, ui::NativePeerType type) {
  if (document_) {
    util::Log::log(util::LOG_LEVEL_WARNING, "BaseVstView: already open; refused.");
    return false;
  }
  if (parent == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "BaseVstView: no window specified.");
    return false;
  }
  int hostWidth = 0;
  int hostHeight = 0;
  getSize(hostWidth, hostHeight);
  std::unique_ptr<ui::Document> document =
      viewFactory_ ? viewFactory_->createView(type, delegate_.get()) : nullptr;
  if (!document) {
    util::Log::log(util::LOG_LEVEL_WARNING, "BaseVstView: failed to create a document.");
    return false;
  }
  ui::NativePanel* panel = document->getNativePanel();
  if (panel == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "BaseVstView: failed to create a native panel.");
    return false;
  }
  // A document that leaves its panel unsized shows at the size its content prefers, or at the
  // factory's size when the content prefers none.
  if (panel->getBounds().width <= 0 || panel->getBounds().height <= 0) {
    ui::Dimension size = panel->getContentPane()->getPreferredSize();
    if ((size.width < 1 || size.height < 1) && viewFactory_) {
      size = viewFactory_->getDefaultSize();
    }
    panel->setBounds(ui::Rectangle(0.0, 0.0, size.width, size.height));
  }
  ui::PanelView* view = panel->getNativePeer().view;
  if (view != nullptr) {
    view->setBackingScale(backingScale_);
  }
  if (view == nullptr || !view->attachTo(reinterpret_cast<std::uintptr_t>(parent))) {
    util::Log::log(util::LOG_LEVEL_WARNING, "BaseVstView: failed to initialize view.");
    return false;
  }
  document_ = std::move(document);
  panel->addComponentListener(this);
  panel->validate();
  panel->repaint();
  if (isLogged(util::LOG_LEVEL_DEBUG)) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream()
        << "BaseVstView::open(): this=" << this << " success=" << 1;
  }
  // The host sized its window by what getSize answered before the document existed.
  int width = 0;
  int height = 0;
  getSize(width, height);
  if (width != hostWidth || height != hostHeight) {
    resize(width, height);
  }
  return true;
}

void BaseVstView::close() {
  if (!document_) {
    return;
  }
  if (ui::NativePanel* panel = document_->getNativePanel()) {
    panel->removeComponentListener(this);
  }
  document_.reset();
}

void BaseVstView::getSize(int& width, int& height) const {
  ui::NativePanel* panel = document_ ? document_->getNativePanel() : nullptr;
  if (panel != nullptr) {
    ui::Rectangle const bounds = panel->getNativeBounds();
    width = static_cast<int>(std::lround((bounds.x + bounds.width) * backingScale_));
    height = static_cast<int>(std::lround((bounds.y + bounds.height) * backingScale_));
  } else if (viewFactory_) {
    ui::Dimension const size = viewFactory_->getDefaultSize();
    width = static_cast<int>(std::lround(size.width * backingScale_));
    height = static_cast<int>(std::lround(size.height * backingScale_));
  } else {
    width = 0;
    height = 0;
  }
  if (isLogged(util::LOG_LEVEL_DEBUG1)) {
    util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream()
        << "BaseVstView::getSize width=" << width << " height=" << height;
  }
}

bool BaseVstView::setBackingScale(double backingScale) {
  if (!(backingScale > 0) || !std::isfinite(backingScale)) {
    if (isLogged(util::LOG_LEVEL_WARNING)) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "BaseVstView: " << backingScale << " is not a content scale; refused.";
    }
    return false;
  }
  backingScale_ = backingScale;
  ui::NativePanel* panel = document_ ? document_->getNativePanel() : nullptr;
  ui::PanelView* view = panel ? panel->getNativePeer().view : nullptr;
  if (view != nullptr) {
    // The frame in view points stays, so only the host learns of the new pixel size.
    view->setBackingScale(backingScale);
    resizeToPanel();
  }
  return true;
}

bool BaseVstView::keyDown(char16_t character, int virtualKey, int modifiers) {
  int const keyCode = translate_vst_key_code(virtualKey);
  unsigned int const eventModifiers = translate_vst_modifiers(modifiers);
  bool handled = false;
  if (keyCode != UNDEFINED_KEY_CODE) {
    handled = dispatchKey(ui::KEY_EVENT_TYPE_PRESSED, eventModifiers, keyCode, 0);
  }
  // A command or control chord types nothing: it is a shortcut.
  bool const chord = (eventModifiers & (ui::EVENT_MODIFIER_CONTROL | ui::EVENT_MODIFIER_META)) != 0;
  if (!chord && isTypedCharacter(character)) {
    handled = dispatchKey(ui::KEY_EVENT_TYPE_TYPED, eventModifiers, UNDEFINED_KEY_CODE,
                          static_cast<char>(character)) ||
              handled;
  }
  return handled;
}

bool BaseVstView::keyUp(char16_t, int virtualKey, int modifiers) {
  int const keyCode = translate_vst_key_code(virtualKey);
  if (keyCode == UNDEFINED_KEY_CODE) {
    return false;
  }
  return dispatchKey(ui::KEY_EVENT_TYPE_RELEASED, translate_vst_modifiers(modifiers), keyCode, 0);
}

bool BaseVstView::dispatchKey(unsigned int id, unsigned int modifiers, int keyCode, char keyChar) {
  // Held for the dispatch: a listener may take the panel off screen, and its services with it.
  util::Ref<ui::NativePanel> const panel(document_ ? document_->getNativePanel() : nullptr);
  util::Ref<ui::Global> const global(panel ? panel->getGlobal() : nullptr);
  ui::EventDispatcher* dispatcher = global ? global->getEventDispatcher() : nullptr;
  if (dispatcher == nullptr) {
    return false;
  }
  return dispatcher->dispatchKeyEvent(*panel, id, ui::EventDispatcher::getCurrentEventTime(), modifiers,
                                      keyCode, keyChar);
}

void BaseVstView::resizeToPanel() {
  int width = 0;
  int height = 0;
  getSize(width, height);
  resize(width, height);
}

void BaseVstView::componentHidden(ui::ComponentEvent&) {}

void BaseVstView::componentMoved(ui::ComponentEvent&) {}

void BaseVstView::componentResized(ui::ComponentEvent&) {
  resizeToPanel();
}

void BaseVstView::componentShown(ui::ComponentEvent&) {}

}  // namespace plg
