#pragma once
// A plug-in editor for tests of the view hosting: every document is a panel of WIDTH x HEIGHT
// points holding a button named "pause" and a focusable KeyProbe named "keys", which records
// the key events it receives and consumes them unless told not to. The default size differs
// from the panel's, so a test can tell which one a view answers with.

#include <ostream>
#include <vector>

#include "plg/view/ViewFactory.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/widgets/Panel.h"

namespace test {

class KeyProbe : public ui::Panel {
 public:
  struct Seen {
    unsigned int id;
    int keyCode;
    char keyChar;
    unsigned int modifiers;

    friend bool operator==(Seen const& a, Seen const& b) {
      return a.id == b.id && a.keyCode == b.keyCode && a.keyChar == b.keyChar && a.modifiers == b.modifiers;
    }
    friend void PrintTo(Seen const& seen, std::ostream* os) {
      *os << "{id " << seen.id << ", code " << seen.keyCode << ", char " << static_cast<int>(seen.keyChar)
          << ", modifiers " << seen.modifiers << "}";
    }
  };

  KeyProbe();

  std::vector<Seen> seen;
  bool consumes = true;

 protected:
  void processKeyEvent(ui::KeyEvent& event) override;
};

class TestViewFactory : public plg::ViewFactory {
 public:
  static constexpr double WIDTH = 320;
  static constexpr double HEIGHT = 200;
  static constexpr double DEFAULT_WIDTH = 640;
  static constexpr double DEFAULT_HEIGHT = 521;

  std::unique_ptr<ui::Document> createView(ui::NativePeerType type,
                                           plg::ControllerDelegate* delegate) override;
  ui::Dimension getDefaultSize() override { return ui::Dimension(DEFAULT_WIDTH, DEFAULT_HEIGHT); }

  // Over all instances: documents made, and what the last one was asked for.
  static int documentsMade;
  static ui::NativePeerType lastType;
  static plg::ControllerDelegate* lastDelegate;

 protected:
  ~TestViewFactory() override = default;
};

}  // namespace test
