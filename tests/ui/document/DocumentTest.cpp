/*
 * Tests for ui::Document, which creates components from a registry of kind names and keeps, per
 * component, its kind, its script type and the address of its most-derived object. The tests also
 * cover a font table with one font per family, the lifetime of resources the document holds, debug
 * tracing of construction and destruction, and running scripts in one shared state. Each test
 * builds its own document with the headless peer type. Created components, borders and fonts are
 * reached only through raw pointers that the document owns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/document/DocumentFiles.h"
#include "ui/core/String.h"
#include "ui/document/Document.h"
#include "ui/graphics/FontFile.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/widgets/Box.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LineBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/Separator.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/CheckBox.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/buttons/ToggleButton.h"
#include "ui/toolkit/widgets/dialogs/OptionPane.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/scrolling/Viewport.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/Frame.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/Window.h"

namespace {

// Folder of the Bitstream Vera fonts; the font tests need these files to be installed.
std::string const kVera = "/usr/share/fonts/truetype/ttf-bitstream-vera/";

// One row of the built-in kind table: the kind name, the script type the document must report for
// it, and a check of the created object's class.
struct KindCase {
  char const* kind;
  char const* scriptType;
  // True when the created object is of the kind's class.
  bool (*isOfClass)(ui::Component*);
};

// Class check for KindCase rows; dynamic_cast yields null unless the component really is, or
// derives from, T.
template <typename T>
bool isA(ui::Component* c) {
  return dynamic_cast<T*>(c) != nullptr;
}

TEST(DocumentTest, BuiltinKindsCreateTheirClasses) {
  // Every row's kind is also used as the component's name, so each name is unique within the one
  // document and can be looked up later.
  std::vector<KindCase> const cases = {
      {"box", "_p_ui__Box", isA<ui::Box>},
      {"button", "_p_ui__Button", isA<ui::Button>},
      {"check-box", "_p_ui__CheckBox", isA<ui::CheckBox>},
      {"combo-box", "_p_ui__ComboBox", isA<ui::ComboBox>},
      {"dial", "_p_ui__Dial", isA<ui::Dial>},
      {"dialog", "_p_ui__Dialog", isA<ui::Dialog>},
      {"frame", "_p_ui__Frame", isA<ui::Frame>},
      {"label", "_p_ui__Label", isA<ui::Label>},
      {"layered-pane", "_p_ui__LayeredPane", isA<ui::LayeredPane>},
      {"list", "_p_ui__List", isA<ui::List>},
      {"menu-item", "_p_ui__MenuItem", isA<ui::MenuItem>},
      {"option-pane", "_p_ui__OptionPane", isA<ui::OptionPane>},
      {"panel", "_p_ui__Panel", isA<ui::Panel>},
      {"popup-menu", "_p_ui__PopupMenu", isA<ui::PopupMenu>},
      {"scroll-pane", "_p_ui__ScrollPane", isA<ui::ScrollPane>},
      {"separator", "_p_ui__Separator", isA<ui::Separator>},
      {"tabbed-pane", "_p_ui__TabbedPane", isA<ui::TabbedPane>},
      {"text-field", "_p_ui__TextField", isA<ui::TextField>},
      {"toggle-button", "_p_ui__ToggleButton", isA<ui::ToggleButton>},
      {"viewport", "_p_ui__Viewport", isA<ui::Viewport>},
      {"window", "_p_ui__Window", isA<ui::Window>},
  };
  // A single document creates all the kinds, so the registry lookups also run with many components
  // already recorded.
  ui::Document document(test::kHeadlessPeerType);
  for (KindCase const& c : cases) {
    SCOPED_TRACE(c.kind);
    // The first argument is the component's name and the second its kind.
    ui::Component* component = document.createComponent(c.kind, c.kind);
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(c.isOfClass(component));
    EXPECT_STREQ(component->getName(), c.kind);
    EXPECT_STREQ(document.getComponentType(component), c.kind);
    EXPECT_STREQ(document.getComponentScriptType(component), c.scriptType);
    // Built-in kinds must record a non-null object address as well, not only registered ones.
    EXPECT_NE(document.getComponentAddress(component), nullptr);
  }
  // The box created in the loop must come with a BoxLayout on the X axis.
  auto* box = dynamic_cast<ui::Box*>(document.getComponentByName("box"));
  ASSERT_NE(box, nullptr);
  auto* layout = dynamic_cast<ui::BoxLayout*>(box->getLayout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->getAxis(), ui::AXIS_X);
}

// A component whose Component part does not start at the object's own address.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// Tagged comes first in the base list, so the ui::Label (and so ui::Component) subobject sits at a
// nonzero offset from the TaggedLabel.
struct TaggedLabel : Tagged, ui::Label {};

// Allocator with the signature registerComponent takes: it reports the TaggedLabel's own address
// through `object` when that is non-null and returns the same object as a Component reference.
util::Ref<ui::Component> allocateTaggedLabel(void** object) {
  auto label = util::Ref<TaggedLabel>::adopt(new TaggedLabel());
  if (object) {
    *object = label.get();
  }
  return label;
}

// Allocator that always fails, returning an empty reference and leaving `object` untouched.
util::Ref<ui::Component> allocateNothing(void**) {
  return nullptr;
}

TEST(DocumentTest, RecordsTheObjectAddressOfItsOwnClass) {
  ui::Document document(test::kHeadlessPeerType);
  document.registerComponent("tagged", "_p_TaggedLabel", allocateTaggedLabel);
  // A null name gives a component whose name reads as the empty string, as the next check shows.
  ui::Component* component = document.createComponent(nullptr, "tagged");
  ASSERT_NE(component, nullptr);
  EXPECT_STREQ(component->getName(), "");
  auto* own = dynamic_cast<TaggedLabel*>(component);
  // Without the offset the address check below could not tell the object address apart from the
  // Component pointer.
  ASSERT_NE(static_cast<void*>(own), static_cast<void*>(component));
  EXPECT_EQ(document.getComponentAddress(component), static_cast<void*>(own));
}

TEST(DocumentTest, UnknownKindsAndFailedAllocationsCreateNothing) {
  ui::Document document(test::kHeadlessPeerType);
  document.registerComponent("broken", "_p_Broken", allocateNothing);
  test::LogCapture log;
  // Only the unknown kind is logged; the failed allocation of a registered kind adds no message,
  // so the log holds exactly one line.
  EXPECT_EQ(document.createComponent("a", "no-such-kind"), nullptr);
  EXPECT_EQ(document.createComponent("b", "broken"), nullptr);
  EXPECT_EQ(log.messages(),
            std::vector<std::string>{"Document: failed to create component of unknown type 'no-such-kind'."});
  // Neither failure leaves a component behind under its name.
  EXPECT_EQ(document.getComponentByName("a"), nullptr);
  EXPECT_EQ(document.getComponentByName("b"), nullptr);
}

TEST(DocumentTest, RegistryEntriesAreReplacedAndRemoved) {
  ui::Document document(test::kHeadlessPeerType);
  ui::Component* before = document.createComponent("before", "label");
  // Registering under an existing kind replaces the built-in "label" entry for later creations.
  document.registerComponent("label", "_p_TaggedLabel", allocateTaggedLabel);
  ui::Component* after = document.createComponent("after", "label");
  EXPECT_NE(dynamic_cast<TaggedLabel*>(after), nullptr);
  // The script type is looked up now, so the earlier component follows the new entry.
  EXPECT_STREQ(document.getComponentScriptType(before), "_p_TaggedLabel");
  // Unregistering a kind that was never registered must not disturb anything else.
  document.unregisterComponent("label");
  document.unregisterComponent("never-registered");
  // The component keeps its recorded kind after the entry is gone; only the script type, looked up
  // in the registry, becomes null.
  EXPECT_STREQ(document.getComponentType(before), "label");
  EXPECT_EQ(document.getComponentScriptType(before), nullptr);
  test::LogCapture log;
  // Once removed, "label" is an unknown kind like any other.
  EXPECT_EQ(document.createComponent("again", "label"), nullptr);
  EXPECT_EQ(log.count("unknown type 'label'"), 1);
}

TEST(DocumentTest, FindsTheFirstComponentOfAName) {
  ui::Document document(test::kHeadlessPeerType);
  ui::Component* first = document.createComponent("twin", "button");
  // Names need not be unique; the second "twin" is created and recorded as well.
  document.createComponent("twin", "label");
  // Lookup returns the earlier of two components sharing a name.
  EXPECT_EQ(document.getComponentByName("twin"), first);
  EXPECT_EQ(document.getComponentByName("other"), nullptr);
  EXPECT_EQ(document.getComponentByName(nullptr), nullptr);
  // A component the document did not create has no kind, address or script type there.
  ui::Label stranger;
  EXPECT_EQ(document.getComponentType(&stranger), nullptr);
  EXPECT_EQ(document.getComponentAddress(&stranger), nullptr);
  EXPECT_EQ(document.getComponentScriptType(&stranger), nullptr);
}

TEST(DocumentTest, RegistersOneFontPerFamily) {
  ui::Document document(test::kHeadlessPeerType);
  util::Ref<ui::FontFile> const vera = ui::Font::createFont((kVera + "Vera.ttf").c_str());
  util::Ref<ui::FontFile> const bold = ui::Font::createFont((kVera + "VeraBd.ttf").c_str());
  ASSERT_NE(vera, nullptr);
  ASSERT_NE(bold, nullptr);
  // The regular and bold files share one family, which the refusal below relies on.
  ASSERT_STREQ(vera->getFamily(), bold->getFamily());
  EXPECT_TRUE(document.registerFont(vera.get()));
  // A second font of an already registered family is refused, as is a null font.
  EXPECT_FALSE(document.registerFont(bold.get()));
  EXPECT_FALSE(document.registerFont(nullptr));
  EXPECT_EQ(document.getFont(vera->getFamily()), vera.get());
  EXPECT_EQ(document.getFont("Nothing"), nullptr);
  // Two references on the registered font: the test's Ref and the one the document keeps. The
  // refused bold font has only the test's, so the document kept nothing of it.
  EXPECT_EQ(vera->getRefCount(), 2);
  EXPECT_EQ(bold->getRefCount(), 1);
}

// Tells when it dies.
class Probe : public util::RefCount {
 public:
  // Keeps a reference to the caller's flag and sets it on destruction, so the test can see when
  // the last reference went away.
  explicit Probe(bool& dead) : dead_(dead) {}
  ~Probe() override { dead_ = true; }

 private:
  bool& dead_;
};

TEST(DocumentTest, KeepsResourcesUntilItDies) {
  bool dead = false;
  auto document = std::make_unique<ui::Document>(test::kHeadlessPeerType);
  {
    // After this scope the test's own reference is gone, so only the document's reference can keep
    // the probe alive.
    util::Ref<Probe> const probe = util::Ref<Probe>::adopt(new Probe(dead));
    document->addResource(probe.get());
  }
  EXPECT_FALSE(dead);
  // The factory methods return raw pointers; the objects belong to the document.
  ui::Border* empty = document->createEmptyBorder(1, 2, 3, 4);
  ui::Border* line = document->createLineBorder(ui::Color(1.0f, 0.0f, 0.0f, 1.0f), 3, true);
  ui::Font* font = document->createFont("Sans", ui::FONT_STYLE_BOLD, 13);
  ui::Label label;
  // Insets keep the order of the four arguments: 1, 2, 3, 4 in, 1, 2, 3, 4 out.
  EXPECT_EQ(empty->getBorderInsets(label), ui::Insets(1, 2, 3, 4));
  EXPECT_EQ(document->createEmptyBorder(ui::Insets(5, 6, 7, 8))->getBorderInsets(label),
            ui::Insets(5, 6, 7, 8));
  auto* lineBorder = dynamic_cast<ui::LineBorder*>(line);
  ASSERT_NE(lineBorder, nullptr);
  EXPECT_EQ(lineBorder->getThickness(), 3);
  EXPECT_TRUE(lineBorder->getRoundedCorners());
  EXPECT_STREQ(font->getFamily(), "Sans");
  EXPECT_EQ(font->getSize(), 13);
  // The document holds the one reference: the caller got none.
  EXPECT_EQ(empty->getRefCount(), 1);
  EXPECT_EQ(font->getRefCount(), 1);
  // A font file that cannot be opened yields null instead of a font.
  EXPECT_EQ(document->createFont((kVera + "missing.ttf").c_str()), nullptr);
  ui::FontFile* file = document->createFont((kVera + "Vera.ttf").c_str());
  ASSERT_NE(file, nullptr);
  // A font created from a file is kept as a resource but not registered, so its family is not
  // found by getFont.
  EXPECT_EQ(document->getFont(file->getFamily()), nullptr);
  // Destroying the document drops its references, which is the moment the probe dies.
  document.reset();
  EXPECT_TRUE(dead);
}

TEST(DocumentTest, TracesItsLifeAtDebugLevel) {
  // Debug level is needed for the construction and destruction traces to be captured.
  test::LogCapture log(util::LOG_LEVEL_DEBUG);
  auto document = std::make_unique<ui::Document>(test::kHeadlessPeerType);
  std::ostringstream head;
  head << "Document::Document this=" << document.get() << " thread=" << util::get_thread_id();
  // Kept because the unique_ptr is null after reset, while the destructor's trace still prints the
  // old address.
  ui::Document const* address = document.get();
  document.reset();
  std::ostringstream tail;
  tail << "Document::~Document this=" << address << " thread=" << util::get_thread_id();
  std::vector<std::string> const messages = log.messages();
  // Exactly three lines: construction with the peer type, and destruction traced at its start and
  // at its end.
  std::vector<std::string> const expected = {head.str() + " type=" + std::to_string(test::kHeadlessPeerType),
                                             tail.str() + " start", tail.str() + " end"};
  EXPECT_EQ(messages, expected);
}

TEST(DocumentTest, HasNoPanelForAForeignPeerType) {
  ui::Document document(test::kHeadlessPeerType);
  // With the headless peer type there is no native panel and so no root content pane, but the
  // script state still exists.
  EXPECT_EQ(document.getNativePanel(), nullptr);
  EXPECT_EQ(document.getRootContentPane(), nullptr);
  EXPECT_NE(document.getState(), nullptr);
}

TEST(DocumentTest, RunsScriptsInItsState) {
  ui::Document document(test::kHeadlessPeerType);
  EXPECT_TRUE(document.runScript("shared = 41"));
  // A global set by one script is visible to the next, so all scripts run in the one state.
  EXPECT_TRUE(document.runScript("assert(shared == 41)"));
  test::LogCapture log;
  // A script that raises an error returns false, and its message reaches the log once; a missing
  // script file also returns false.
  EXPECT_FALSE(document.runScript("error('boom')"));
  EXPECT_FALSE(document.runScriptFromFile("/nonexistent/script.lua"));
  EXPECT_EQ(log.count("boom"), 1);
}

}  // namespace
