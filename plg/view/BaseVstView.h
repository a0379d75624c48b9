#pragma once
// The host-neutral half of a plug-in editor view: builds a fresh document from the plug-in's
// view factory each time the host gives it a parent window, embeds the document's panel
// there, forwards the keys the host hands over into the toolkit, and asks the host binding to
// resize the host's window whenever the panel's size changes. A host binding (Vst3View)
// derives from it and supplies the resize.
//
// Sizes toward the host are in the host's pixels: the panel's view points times the backing
// scale, the content scale a host reports for high-density screens (1 until it does).
//
// Known limits: the host cannot resize the editor; only the document can, by resizing its
// panel.
//
// Thread contract: the host's UI thread only (the toolkit's run-loop thread), where document
// creation and its scripts run synchronously inside these calls; nothing here locks or blocks
// beyond that work.

#include <memory>

#include "ui/toolkit/events/ComponentListener.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "util/Ref.h"

namespace ui {
class Document;
}

namespace plg {

class ControllerDelegate;
class ViewFactory;

class BaseVstView : public ui::ComponentListener {
 public:
  // Either may be null; each is retained for the view's life.
  BaseVstView(ControllerDelegate* delegate, ViewFactory* viewFactory);
  ~BaseVstView() override;
  BaseVstView(BaseVstView const&) = delete;
  BaseVstView& operator=(BaseVstView const&) = delete;

  // Builds a document for `type` and embeds its panel in `parent` (a native window handle).
  // False, logged, and still closed when there is no parent, no document, panel or native
  // view, or when a document is open already.
  bool open(void* parent, ui::NativePeerType type);
  // Deletes the open document, which takes its panel out of the parent; nothing when closed.
  void close();
  bool isOpen() const { return document_ != nullptr; }
  // The open document; null while closed.
  ui::Document* getDocument() const { return document_.get(); }

  // The open panel's far corner, else the factory's default size, else 0 x 0; host pixels.
  void getSize(int& width, int& height) const;

  // Device pixels per view point from now on, also for documents opened later; the host's
  // window is asked to follow when a document is open. False, logged, unless positive and
  // finite.
  bool setBackingScale(double backingScale);
  double getBackingScale() const { return backingScale_; }

  // Keys as a VST host forwards them: the UTF-16 character, the virtual key code and the
  // modifier bits (plg/view/VstKeys.h). True only when the toolkit consumed the key, so that
  // a host keeps the shortcuts its editor does not use.
  bool keyDown(char16_t character, int virtualKey, int modifiers);
  bool keyUp(char16_t character, int virtualKey, int modifiers);

  // ComponentListener: the panel's resizes go to the host.
  void componentHidden(ui::ComponentEvent& event) override;
  void componentMoved(ui::ComponentEvent& event) override;
  void componentResized(ui::ComponentEvent& event) override;
  void componentShown(ui::ComponentEvent& event) override;

 protected:
  // Asks the host to give the view width x height pixels.
  virtual void resize(int width, int height) = 0;

  ControllerDelegate* getDelegate() const { return delegate_.get(); }

 private:
  // Sends one key event through the panel's dispatcher; false when nothing consumed it.
  bool dispatchKey(unsigned int id, unsigned int modifiers, int keyCode, char keyChar);
  void resizeToPanel();

  util::Ref<ControllerDelegate> delegate_;
  util::Ref<ViewFactory> viewFactory_;
  std::unique_ptr<ui::Document> document_;
  double backingScale_ = 1.0;
};

}  // namespace plg
