/*
 * Declares an image whose size, producer and flushing are left to subclasses, and which keeps a
 * list of ImageListener pointers. Adding, removing, reading by index and counting pass straight to
 * a util::ListenerList. isImageListener answers membership by scanning that list.
 */
#pragma once

#include "ui/core/Object.h"
#include "ui/graphics/ImageListener.h"
#include "ui/graphics/ImageProducer.h"
#include "util/ListenerList.h"

namespace ui {

// An image whose pixels come from its producer.
class Image : public Object {
 public:
  virtual void flush() = 0;
  virtual int getHeight() const = 0;
  virtual ImageProducer* getSource() = 0;
  virtual int getWidth() const = 0;

  void addImageListener(ImageListener* listener) { listeners_.addListener(listener); }
  void removeImageListener(ImageListener* listener) { listeners_.removeListener(listener); }
  ImageListener* getImageListener(unsigned int index) const { return listeners_.getListener(index); }
  unsigned int getImageListenerCount() const { return listeners_.getListenerCount(); }
  bool isImageListener(ImageListener* listener) const;

 private:
  util::ListenerList<ImageListener> listeners_;
};

}  // namespace ui
