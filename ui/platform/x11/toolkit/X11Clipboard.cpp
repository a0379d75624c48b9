/*
 * Puts text on the X CLIPBOARD selection and reads it back, for the toolkit's Clipboard calls.
 * Both calls go through the shared connection to one X11Clipboard, which is made on first use.
 * Writing keeps a copy and makes the clipboard's hidden window the selection owner. Reading asks
 * the server who the owner is: it returns our own copy, or converts the selection into a property
 * on our window and waits for SelectionNotify. The connection delivers other clients'
 * SelectionRequest and SelectionClear events to handleEvent, which answers through store(). The
 * clipboard deletes itself when the connection closes.
 */
#include "ui/platform/x11/toolkit/X11Clipboard.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>

#include "ui/toolkit/windows/Clipboard.h"
#include "util/Log.h"

namespace ui {

std::string Clipboard::getText() {
  util::Ref<x11::X11Connection> const connection = x11::X11Connection::acquire();
  if (connection == nullptr) {
    return std::string();
  }
  // An owner that is missing, refuses or times out gives an empty string, the same as empty
  // clipboard text.
  return x11::X11Clipboard::of(*connection).read().value_or(std::string());
}

void Clipboard::setText(char const* text) {
  util::Ref<x11::X11Connection> const connection = x11::X11Connection::acquire();
  if (connection == nullptr) {
    return;
  }
  // A null text still takes the selection, holding an empty string.
  x11::X11Clipboard::of(*connection).write(text != nullptr ? text : "");
}

namespace x11 {

namespace {

// Not a holder of the connection; connectionClosing() clears it, so the next of() builds a
// clipboard on the new connection.
X11Clipboard* sharedClipboard = nullptr;

constexpr std::chrono::milliseconds kAnswerTimeout(1000);

}  // namespace

X11Clipboard& X11Clipboard::of(X11Connection& connection) {
  // The clipboard is bound to the connection passed on the first call, and lasts until that
  // connection closes.
  if (sharedClipboard == nullptr) {
    sharedClipboard = new X11Clipboard(connection);
  }
  return *sharedClipboard;
}

X11Clipboard::X11Clipboard(X11Connection& connection)
    : connection_(connection),
      display_(connection.getDisplay()),
      clipboard_(XInternAtom(display_, "CLIPBOARD", False)),
      targets_(XInternAtom(display_, "TARGETS", False)),
      utf8String_(XInternAtom(display_, "UTF8_STRING", False)),
      text_(XInternAtom(display_, "TEXT", False)),
      transfer_(XInternAtom(display_, "ZUVA_CLIPBOARD", False)),
      incr_(XInternAtom(display_, "INCR", False)) {
  XSetWindowAttributes attributes = {};
  // An InputOnly window must have depth 0 and border width 0. It is never mapped: it only owns the
  // selection and receives converted properties.
  window_ = XCreateWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, 0, &attributes);
  // Registration routes this window's selection events to handleEvent(); the close listener tears
  // it down while the display is still open.
  connection_.addWindow(window_, this);
  connection_.addCloseListener(this);
}

X11Clipboard::~X11Clipboard() {
  connection_.removeCloseListener(this);
  connection_.removeWindow(window_);
  XDestroyWindow(display_, window_);
}

void X11Clipboard::connectionClosing() {
  sharedClipboard = nullptr;
  // The shared pointer is cleared first, and no member is touched after the delete.
  delete this;
}

void X11Clipboard::write(std::string text) {
  // The copy is stored before ownership is claimed, so any SelectionRequest handled later finds
  // it.
  owned_ = std::move(text);
  XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
  // XSetSelectionOwner reports nothing, so the owner is read back to learn whether the claim took
  // effect.
  if (XGetSelectionOwner(display_, clipboard_) != window_) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Clipboard::setText: the X server refused the selection.");
    owned_.reset();
  }
}

std::optional<std::string> X11Clipboard::read() {
  // Asked of the server, not of our flag: a SelectionClear may still wait in the queue.
  ::Window const owner = XGetSelectionOwner(display_, clipboard_);
  if (owner == window_) {
    return owned_;
  }
  if (owner == None) {
    return std::nullopt;
  }
  std::optional<std::string> text = convert(utf8String_);
  // UTF8_STRING is tried first, then STRING; each attempt may wait up to a second.
  return text ? text : convert(XA_STRING);
}

std::optional<std::string> X11Clipboard::convert(Atom target) {
  // Clears any leftover data, so an earlier transfer is not read as this answer.
  XDeleteProperty(display_, window_, transfer_);
  XConvertSelection(display_, clipboard_, target, transfer_, window_, CurrentTime);
  // The request must reach the owner before waiting, or no answer could come.
  XFlush(display_);
  auto const deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
  XEvent event;
  // Only SelectionNotify for our window is taken; other events stay queued for dispatchEvents().
  // Example: after 300 ms, poll waits at most 700 ms, then the queue is checked again.
  while (!XCheckTypedWindowEvent(display_, window_, SelectionNotify, &event)) {
    auto const left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      util::Log::log(util::LOG_LEVEL_WARNING, "Clipboard::getText: the selection owner did not answer.");
      return std::nullopt;
    }
    pollfd descriptor = {ConnectionNumber(display_), POLLIN, 0};
    poll(&descriptor, 1, static_cast<int>(left.count()));
  }
  // None means the owner refused this target.
  if (event.xselection.property == None) {
    return std::nullopt;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // Up to 16 MB (the length counts 32-bit units); more would need INCR anyway.
  int const status = XGetWindowProperty(display_, window_, transfer_, 0, 4 * 1024 * 1024, True,
                                        AnyPropertyType, &type, &format, &count, &remaining, &data);
  std::optional<std::string> text;
  // An INCR type announces an incremental transfer, which is not followed. Text must come as 8-bit
  // items, so count is the byte length.
  if (status == Success && type != incr_ && format == 8 && data != nullptr) {
    text.emplace(reinterpret_cast<char const*>(data), count);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return text;
}

void X11Clipboard::handleEvent(XEvent& event) {
  if (event.type == SelectionRequest) {
    answer(event.xselectionrequest);
  } else if (event.type == SelectionClear && event.xselectionclear.selection == clipboard_) {
    // Another client took the selection, so later requests are refused.
    owned_.reset();
  }
}

void X11Clipboard::answer(XSelectionRequestEvent const& request) {
  // Clients from before ICCCM 2 name no property: the target stands in for it.
  Atom const property = request.property != None ? request.property : request.target;
  XEvent reply = {};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = request.display;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  bool const given =
      request.selection == clipboard_ && owned_ && store(request.requestor, property, request.target);
  // A None property tells the requestor that the conversion failed.
  reply.xselection.property = given ? property : None;
  // With an empty event mask, the event goes to the client that created the requestor window.
  XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
  XFlush(display_);
}

bool X11Clipboard::store(::Window requestor, Atom property, Atom target) {
  if (target == targets_) {
    // The list includes TARGETS itself: four 32-bit atoms.
    Atom const offered[] = {targets_, utf8String_, XA_STRING, text_};
    XChangeProperty(display_, requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char const*>(offered), 4);
    return true;
  }
  if (target != utf8String_ && target != XA_STRING && target != text_) {
    return false;
  }
  // Room for the request header; larger texts would need INCR.
  long const limit = XMaxRequestSize(display_) * 4 - 64;
  if (static_cast<long>(owned_->size()) > limit) {
    return false;
  }
  // TEXT is answered with STRING as the type, carrying the same bytes.
  Atom const type = target == utf8String_ ? utf8String_ : XA_STRING;
  XChangeProperty(display_, requestor, property, type, 8, PropModeReplace,
                  reinterpret_cast<unsigned char const*>(owned_->data()), static_cast<int>(owned_->size()));
  return true;
}

}  // namespace x11

}  // namespace ui
