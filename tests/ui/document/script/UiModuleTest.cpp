// The "ui" module as scripts use it: every wrapped class is reachable, objects are made and
// used, casts test the class, constants hold the toolkit's values, raw addresses are refused
// and an event handed to a script dies with its call. Run under AddressSanitizer, it also
// checks that nothing a script touches is freed early or leaked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <lua.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/ui/script/InterfaceSources.h"
#include "tests/ui/script/ScriptRunner.h"
#include "ui/document/script/UiModule.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/ColorSpace.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/FontFile.h"
#include "ui/graphics/Image.h"
#include "ui/graphics/PackedRgbColorModel.h"
#include "ui/script/ScriptModules.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/PointerInfo.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "util/Ref.h"
#include "util/RefCount.h"

namespace {

// The classes declared at namespace level (unindented, with a body or bases) in every header
// the module's interfaces include, less those the interfaces ignore by name.
std::vector<std::string> wrappedClassNames() {
  std::set<std::string> ignored;
  for (char const* interface : test::kUiInterfaces) {
    std::string const text = test::readSource(interface);
    for (std::string const& ignore : test::wordsAfter(text, "\n%ignore ui::", test::kNameCharacters)) {
      if (text.find("\n%ignore ui::" + ignore + ";") != std::string::npos) {
        ignored.insert(ignore);
      }
    }
  }
  std::vector<std::string> names;
  for (std::string const& header : test::wrappedHeaders(test::kUiInterfaces)) {
    std::string const text = test::readSource(header);
    for (char const* keyword : {"\nclass ", "\nstruct "}) {
      for (std::string const& found : test::wordsAfter(text, keyword, test::kNameCharacters)) {
        size_t const after = text.find(keyword + found) + std::string(keyword).size() + found.size();
        bool const defined = text.compare(after, 2, " :") == 0 || text.compare(after, 2, " {") == 0;
        if (defined && !ignored.count(found)) {
          names.push_back(found);
        }
      }
    }
  }
  return names;
}

class UiModuleTest : public ::testing::Test {
 protected:
  UiModuleTest() {
    EXPECT_TRUE(ui::openUtilModule(runner_.state()));
    EXPECT_TRUE(ui::openUiModule(runner_.state()));
  }

  bool run(std::string const& text) { return runner_.run(text); }
  std::string message() const { return runner_.message(); }

  test::ScriptRunner runner_;
};

TEST_F(UiModuleTest, EveryWrappedClassIsReachable) {
  std::vector<std::string> const names = wrappedClassNames();
  // The interfaces wrap the toolkit's widgets, values and events: far more than a handful.
  ASSERT_GT(names.size(), 100u);
  std::string list = "names = {";
  for (std::string const& name : names) {
    list += "'" + name + "',";
  }
  ASSERT_TRUE(run(list + "}")) << message();
  EXPECT_TRUE(
      run("local missing = {}\n"
          "for _, name in ipairs(names) do\n"
          "  if ui[name] == nil then missing[#missing + 1] = name end\n"
          "end\n"
          "assert(#missing == 0, 'missing: ' .. table.concat(missing, ', '))"))
      << message();
}

TEST_F(UiModuleTest, EveryCastIsAFunction) {
  EXPECT_TRUE(run(R"(
    local names = { 'AbstractButton', 'Button', 'CheckBox', 'Container', 'Dial', 'Dialog', 'Frame',
                    'Label', 'MenuItem', 'Panel', 'PopupMenu', 'ScrollPane', 'TabbedPane', 'TextField',
                    'ToggleButton', 'Viewport', 'Window', 'AbsoluteLayout', 'BorderLayout', 'BoxLayout',
                    'CardLayout', 'FlowLayout', 'GridLayout', 'RootLayout', 'ScrollPaneLayout',
                    'TabbedPaneLayout', 'ViewportLayout' }
    for _, name in ipairs(names) do
      assert(type(ui['castTo' .. name]) == 'function', name)
    end
  )")) << message();
}

struct ScriptCase {
  char const* name;
  char const* text;
};

std::vector<ScriptCase> const cases = {
    {"panel with a border layout",
     "local panel = ui.Panel()\nlocal layout = ui.BorderLayout()\npanel:setLayout(layout)\n"
     "local north, centre = ui.Button('north'), ui.Button('centre')\n"
     "panel:addWithLocation(north, ui.BORDER_LAYOUT_LOCATION_NORTH)\npanel:add(centre)\n"
     "assert(panel:getComponentCount() == 2)\n"
     // A button's component part lies past its listener part: compare through the cast.
     "assert(kova_equals(ui.castToButton(panel:getComponent(0)), north))\n"
     "assert(kova_equals(north:getParent(), panel))\n"
     "assert(kova_equals(panel:getLayout(), layout))\n"
     "assert(kova_equals(ui.castToBorderLayout(panel:getLayout()), layout))\n"
     "assert(ui.castToFlowLayout(panel:getLayout()) == nil)"},
    {"button action command",
     "local b = ui.Button('OK')\nassert(b:getText() == 'OK')\n"
     "b:setActionCommand('confirm')\nassert(b:getActionCommand() == 'confirm')\n"
     "assert(kova_type(b) == 'ui::Button *')"},
    {"colours",
     "local c = ui.Color(0.5, 0.25, 0, 1)\nassert(c == ui.Color(0.5, 0.25, 0, 1))\n"
     "assert(not (c == ui.Color()))\n"
     "local b = c:brighter()\nassert(math.abs(b:getRed() - 0.6) < 1e-6 and b:getAlpha() == 1)\n"
     "assert(b:darker() == c)\n"
     "assert(ui.Color(0xff0000, false) == ui.Color(1, 0, 0, 1))\n"
     "assert(kova_type(c:clone()) == 'ui::Color *')"},
    {"rectangles",
     "local r = ui.Rectangle(10, 20, 30, 40)\n"
     "assert(r:contains(10, 20) and r:contains(40, 60))\n"
     "assert(not r:contains(40.5, 30))\nassert(r:contains(ui.Point(25.5, 30)))\n"
     "assert(r:getIntersection(ui.Rectangle(0, 0, 20, 30)) == ui.Rectangle(10, 20, 10, 10))"},
    {"casts",
     "local b, l = ui.Button('b'), ui.Label('l')\n"
     "assert(kova_equals(ui.castToButton(b), b))\nassert(ui.castToButton(l) == nil)\n"
     "assert(kova_type(ui.castToButton(b)) == 'ui::Button *')\n"
     "assert(kova_type(ui.castToAbstractButton(b)) == 'ui::AbstractButton *')\n"
     "assert(ui.castToContainer(ui.Panel()) ~= nil)\nassert(ui.castToLabel(nil) == nil)"},
    {"constants",
     "assert(ui.ALIGN_HORIZONTAL_LEFT == 1)\n"
     "assert(ui.BORDER_LAYOUT_LOCATION_NORTH == 2)\n"
     "assert(ui.FOCUS_EVENT_TYPE_GAINED == 8 and ui.MOUSE_EVENT_TYPE_PRESSED == 24)\n"
     "assert(ui.KeyEvent_KEY_TAB == 48)\n"
     "assert(ui.Dimension_MAX_WIDTH == 1000000 and ui.Dimension.MAX_WIDTH == 1000000)\n"
     "assert(ui.RootPane_CONTENT_LAYER == -30000 and ui.PopupMenu.POPUP_LAYER == 300)"},
    {"statics both ways",
     "local t = ui.AffineTransform.getTranslateInstance(3, 4)\n"
     "assert(t:getTranslateX() == 3)\n"
     "assert(ui.AffineTransform_getScaleInstance(2, 5):getScaleY() == 5)"},
    {"fonts",
     "local f = ui.Font('SansSerif', ui.FONT_STYLE_BOLD, 12)\n"
     "assert(f:isBold() and not f:isItalic() and f:getSize() == 12)\n"
     "local g = f:deriveFontWithSize(20)\n"  // a new font the script owns
     "assert(g:getFamily() == 'SansSerif' and g:getSize() == 20 and g:isBold())\n"
     "assert(ui.Font.createFont('/nonexistent.ttf') == nil)"},
    {"layered children",
     "local pane = ui.LayeredPane()\nlocal low, high = ui.Label('low'), ui.Label('high')\n"
     "pane:addToLayer(low, 1)\npane:addToLayer(high, 5)\n"
     "assert(kova_equals(pane:getComponent(0), high))"},
    // Returned objects outlive the wrappers of their owners: a counted one holds a reference,
    // any other holds the wrapper it came from.
    {"a root pane outlives the wrapper of its frame",
     "local root = ui.Frame():getRootPane()\ncollectgarbage()\n"
     "assert(root:getContentPane():getComponentCount() == 0)"},
    {"a parent outlives its wrapper",
     "local child, panel = ui.Label('c'), ui.Panel()\npanel:add(child)\n"
     "local parent = child:getParent()\npanel = nil\ncollectgarbage()\n"
     "assert(parent:getComponentCount() == 1)"},
    {"services outlive the wrapper of their Global",
     "local dispatcher = ui.Global():getEventDispatcher()\ncollectgarbage()\n"
     "local focus = dispatcher:getKeyboardFocusManager()\ndispatcher = nil\ncollectgarbage()\n"
     "assert(focus:getFocusOwner() == nil)\n"
     "local menus = ui.Global():getMenuSelectionManager()\ncollectgarbage()\n"
     "menus:clearSelectedPath()"},
    {"a document outlives the wrapper of its frame",
     "local document = ui.DocumentFrame():getDocument()\ncollectgarbage()\n"
     "assert(document:getComponentByName('none') == nil)"},
    {"a member outlives the wrapper of its object",
     "local bounds = ui.GlyphMetrics():getBounds()\ncollectgarbage()\n"
     "assert(bounds:getWidth() == 0 and not bounds:contains(1, 1))"},
    {"strings take no nil for a C string",
     "assert(not pcall(ui.string, nil))\n"
     "assert(not pcall(function() ui.string():assign(nil) end))\n"
     "assert(ui.string():empty())"},
    {"a character is the first byte of a string and never nil",
     "local box = ui.ComboBox()\nassert(not pcall(box.selectWithKeyChar, box, nil))\n"
     "assert(box:selectWithKeyChar('a') == false)\n"
     "local field = ui.TextField()\nfield:setEchoChar('*')\nassert(not pcall(field.setEchoChar, field, nil))"},
    {"sizes and resolutions at the ends of int",
     "assert(ui.BufferedImage(2147483647, 0):getTileCountX() == 134217728)\n"
     "assert(ui.DefaultToolkit.getDotsPerInch(-2147483647, 1) == -2147483648)\n"
     "assert(ui.DefaultToolkit.getDotsPerInch(2147483647, 1) == 2147483647)\n"
     "assert(ui.DefaultToolkit.getDotsPerInch(1000, 254) == 100)"},
    {"collection keeps what a container holds",
     "local panel = ui.Panel()\ndo panel:add(ui.Button('kept')) end\ncollectgarbage()\n"
     "assert(ui.castToButton(panel:getComponent(0)):getText() == 'kept')"},
};

class UiModuleCaseTest : public UiModuleTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(UiModuleCaseTest, RunsAsScriptsExpect) {
  EXPECT_TRUE(run(GetParam().text)) << message();
  EXPECT_TRUE(runner_.messages().empty()) << message();
}

INSTANTIATE_TEST_SUITE_P(Cases, UiModuleCaseTest, ::testing::ValuesIn(cases),
                         [](::testing::TestParamInfo<ScriptCase> const& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             c = c == ' ' ? '_' : c;
                           }
                           return name;
                         });

TEST_F(UiModuleTest, TypedConstraintsGoOnlyWhereTheLayoutReadsThem) {
  // A name read as a border location, or a location read as a card name, read past their values.
  EXPECT_TRUE(run("local border = ui.Panel()\nborder:setLayout(ui.BorderLayout())\n"
                  "border:addWithName(ui.Label('a'), 'north')\nborder:addToLayer(ui.Label('b'), 1)\n"
                  "local cards = ui.Panel()\ncards:setLayout(ui.CardLayout())\n"
                  "cards:addWithLocation(ui.Label('c'), ui.BORDER_LAYOUT_LOCATION_NORTH)\n"
                  "assert(border:getComponentCount() == 0 and cards:getComponentCount() == 0)\n"
                  "border:addWithLocation(ui.Label('d'), ui.BORDER_LAYOUT_LOCATION_NORTH)\n"
                  "cards:addWithName(ui.Label('e'), 'first')\n"
                  "assert(border:getComponentCount() == 1 and cards:getComponentCount() == 1)\n"
                  "assert(ui.ImageIcon(nil):getWidth() == 0)"))
      << message();
  EXPECT_EQ(runner_.messages().size(), 3u) << message();
}

TEST_F(UiModuleTest, AWindowIsNoPaneOfItsOwn) {
  // Kept as its own pane, a frame would hold itself: it and its document would never be freed
  // (the leak check at exit sees it).
  EXPECT_TRUE(run("local frame = ui.DocumentFrame()\nlocal glass = frame:getGlassPane()\n"
                  "frame:setGlassPane(frame)\nframe:setContentPane(frame)\n"
                  "frame:getRootPane():setGlassPane(frame)\n"
                  "assert(kova_equals(frame:getGlassPane(), glass))"))
      << message();
  EXPECT_EQ(runner_.messages().size(), 3u) << message();
}

// Static members and enumerators alike, in the module's table and in their class's.
TEST_F(UiModuleTest, StaticConstantsAreImmutable) {
  for (char const* assignment : {"ui.Dimension_MAX_WIDTH = 1", "ui.Dimension.MAX_WIDTH = 1", "ui.KeyEvent_KEY_TAB = 3",
                                 "ui.KeyEvent.KEY_TAB = 3", "ui.ALIGN_HORIZONTAL_RIGHT = 0"}) {
    SCOPED_TRACE(assignment);
    EXPECT_FALSE(run(assignment));
    EXPECT_NE(message().find("This variable is immutable"), std::string::npos) << message();
  }
  EXPECT_TRUE(
      run("assert(ui.Dimension_MAX_WIDTH == 1000000)\n"
          "assert(ui.KeyEvent_KEY_TAB == 48 and ui.KeyEvent.KEY_TAB == 48)\n"
          "assert(ui.ALIGN_HORIZONTAL_RIGHT ~= 0)\n"
          "ui.scriptField = 3\nassert(ui.scriptField == 3)"))
      << message();
}

// SWIG's record of a wrapped object, as every wrapper lays it out.
struct WrappedObject {
  void* type;
  int own;
  void* ptr;
};

template <typename T>
util::RefCount* counted(void* pointer) {
  return static_cast<T*>(pointer);
}

struct Factory {
  char const* name;  // as %newobject names it: the C++ name, which may differ from the script's
  char const* call;  // a Lua expression
  util::RefCount* (*counted)(void*);
  int references;  // right after the call
};

// Every factory that hands scripts a counted object: the script gets exactly the one reference
// the factory made (SWIG's %newobject), so collecting its wrapper leaves nothing behind. A
// factory without it left its own reference to leak on every call.
TEST_F(UiModuleTest, EveryFactoryHandsTheScriptItsOneReference) {
  std::string const source = std::getenv("ZUVA_SOURCE_DIR") ? std::getenv("ZUVA_SOURCE_DIR") : ".";
  std::string const png = "'" + source + "/docs/editor.png'";
  std::string const readPng = "ui.ImageReaderPng(" + png + "):read()";
  std::string const variants = "ui.ImageReader.readResolutionVariants(" + png + ")";
  std::string const toolkitImage = "ui.DefaultToolkit():getImage(" + png + ")";
  Factory const factories[] = {
      {"createListCellRendererComponent",
       "ui.DefaultListCellRenderer():getListCellRendererComponent(ui.List(), nil, 0, false, false)",
       counted<ui::Component>, 1},
      {"createToolTip", "ui.Label('tip'):createToolTip()", counted<ui::ToolTip>, 1},
      {"ui::Box::createHorizontalGlue", "ui.Box.createHorizontalGlue()", counted<ui::Component>, 1},
      {"ui::Box::createVerticalGlue", "ui.Box.createVerticalGlue()", counted<ui::Component>, 1},
      {"ui::Box::createRigidArea", "ui.Box.createRigidArea(ui.Dimension(2, 3))", counted<ui::Component>, 1},
      {"ui::ColorSpace::create", "ui.ColorSpace.getInstance(ui.COLOR_SPACE_TYPE_LINEAR_RGB)",
       counted<ui::ColorSpace>, 1},
      {"ui::PackedRgbColorModel::createArgb", "ui.PackedRgbColorModel.createArgb(true)",
       counted<ui::PackedRgbColorModel>, 1},
      {"ui::ImageReaderPng::read", readPng.c_str(), counted<ui::BufferedImage>, 1},
      {"ui::ImageReader::readResolutionVariants", variants.c_str(), counted<ui::BaseMultiResolutionImage>, 1},
      {"ui::DefaultToolkit::createImage", toolkitImage.c_str(), counted<ui::Image>, 1},
      {"ui::Font::createFont", "ui.Font.createFont('/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf')",
       counted<ui::FontFile>, 1},
      {"deriveFont", "ui.Font('SansSerif', 0, 10):deriveFont(1, 12)", counted<ui::Font>, 1},
      {"deriveFontWithStyle", "ui.Font('SansSerif', 0, 10):deriveFontWithStyle(1)", counted<ui::Font>, 1},
      {"deriveFontWithSize", "ui.Font('SansSerif', 0, 10):deriveFontWithSize(12)", counted<ui::Font>, 1},
      {"ui::FontFile::kova_deriveFont",
       "ui.Font.createFont('/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf'):deriveFont(1, 12)",
       counted<ui::FontFile>, 1},
      {"ui::MouseInfo::createPointerInfo", "ui.MouseInfo.getPointerInfo()", counted<ui::PointerInfo>, 1},
  };
  // Factories this test does not call, each for its reason.
  std::set<std::string> const elsewhere = {
      "clone",                              // plain values the wrapper owns and deletes (BindingsTest)
      "ui::ImageReader::read",              // the same function as ui::ImageReaderPng::read
      "ui::Toolkit::createImage",           // the same function as ui::DefaultToolkit::createImage
      "ui::Timer::create",                  // needs a task, which only program code makes
      "ui::VideoTimer::create",             // calls its task from a display thread
      "ui::NativePanel::create",            // a window system's panel
      "ui::OptionPane::createDialog",       // a window system's dialog
      "ui::GlyphVector::createGlyphRaster"  // no script can reach a glyph vector
  };
  std::set<std::string> called;
  for (Factory const& factory : factories) {
    SCOPED_TRACE(factory.name);
    called.insert(factory.name);
    ASSERT_TRUE(run(std::string("made = ") + factory.call + "\nassert(made)")) << message();
    lua_State* lua = runner_.state().getLuaState();
    lua_getglobal(lua, "made");
    auto const* wrapped = static_cast<WrappedObject const*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    ASSERT_NE(wrapped, nullptr);
    util::RefCount* object = factory.counted(wrapped->ptr);
    EXPECT_EQ(object->getRefCount(), factory.references);
    // Held here, the object sees the script's reference go with its wrapper.
    util::Ref<util::RefCount> const held(object);
    ASSERT_TRUE(run("made = nil\ncollectgarbage()\ncollectgarbage()")) << message();
    EXPECT_EQ(object->getRefCount(), factory.references);
  }
  for (char const* interface : test::kUiInterfaces) {
    for (std::string const& name : test::wordsAfter(test::readSource(interface), "%newobject ", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_:")) {
      EXPECT_TRUE(called.count(name) || elsewhere.count(name)) << "no case for the factory " << name;
    }
  }
}

TEST_F(UiModuleTest, RefusesWhatIsNoWrappedObject) {
  // A raw address can only come from C code; here it is the state's own light userdata. It is
  // refused like a file handle of the io library, for pointers and references alike.
  lua_State* lua = runner_.state().getLuaState();
  static int somewhere = 0;
  lua_pushlightuserdata(lua, &somewhere);
  lua_setglobal(lua, "raw");
  struct Case {
    char const* call;  // "%s" stands for the foreign value
    char const* message;
  };
  std::vector<Case> const cases = {
      {"ui.Panel():setLayout(%s)",
       "script:1: Error in ui::Container::setLayout (arg 2), expected 'ui::LayoutManager *'"},
      {"ui.Rectangle():intersects(%s)",
       "script:1: Error in Rectangle_intersects (arg 2), expected 'ui::Rectangle *'"},
      // A method reached through an object, then called on something else.
      {"local getText = ui.Label('l').getText\ngetText(%s)",
       "script:2: Error in ui::Label::getText (arg 1), expected 'ui::Label const *'"},
  };
  for (Case const& c : cases) {
    for (std::string const foreign : {"raw", "io.stdout"}) {
      std::string text = c.call;
      text.replace(text.find("%s"), 2, foreign);
      SCOPED_TRACE(text);
      EXPECT_FALSE(run(text));
      EXPECT_EQ(message(), std::string(c.message) + " got 'userdata (unknown type)'");
    }
  }
  // Nil is no object to call a method on.
  EXPECT_FALSE(run("local getText = ui.Label('l').getText\ngetText(nil)"));
  EXPECT_EQ(message(), "script:2: Error in Label_getText (arg 1), expected 'ui::Label const *' got 'nil'");
  EXPECT_FALSE(run("ui.castToButton(ui.Label('l'), 1)"));
  EXPECT_EQ(message(), "script:1: Error in ui::castToButton expected 1..1 args, got 2");
}

TEST_F(UiModuleTest, AKeptEventExpiresWithItsCall) {
  ASSERT_TRUE(
      run("function onAction(event)\n"
          "  kept = event\n"
          "  command = event:getActionCommand()\n"
          "  source = event:getSource()\n"
          "  getActionCommand = event.getActionCommand\n"
          "end"));
  ui::Button* button = new ui::Button("b");
  {
    ui::ActionEvent event(button, 0.0, 0, "go");
    EXPECT_TRUE(ui::callScriptFunction(runner_.state(), "onAction", "_p_ui__ActionEvent", &event));
  }
  EXPECT_TRUE(run("assert(command == 'go')\nassert(kova_type(source) == 'ui::Object *')")) << message();
  struct Case {
    char const* text;
    char const* message;
  };
  std::vector<Case> const uses = {
      {"kept:getActionCommand()", "script:1: Error: the event is valid only during its callback"},
      {"kept.x = 1", "script:1: Error: the event is valid only during its callback"},
      {"getActionCommand(kept)",
       "script:1: Error in ui::ActionEvent::getActionCommand (arg 1), expected 'ui::ActionEvent const *' got "
       "'userdata (unknown type)'"},
  };
  for (Case const& c : uses) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(run(c.text));
    EXPECT_EQ(message(), c.message);
  }
  EXPECT_TRUE(
      run("assert(kova_type(kept) == 'userdata (unknown type)')\nassert(getmetatable(kept) == false)"))
      << message();
  util::release(button);
}

TEST_F(UiModuleTest, ACallbackErrorIsLoggedAndAnsweredWithFalse) {
  ui::ActionEvent event(nullptr, 0.0, 0, nullptr);
  EXPECT_FALSE(ui::callScriptFunction(runner_.state(), "undefinedFunction", "_p_ui__ActionEvent", &event));
  EXPECT_NE(message().find("attempt to call a nil value"), std::string::npos) << message();
  ASSERT_TRUE(run("function fails(event) error('refused ' .. tostring(event:getActionCommand())) end"));
  EXPECT_FALSE(ui::callScriptFunction(runner_.state(), "fails", "_p_ui__ActionEvent", &event));
  EXPECT_NE(message().find("refused nil"), std::string::npos) << message();
  // A class no module knows: nothing is called.
  ASSERT_TRUE(run("function counts() called = true end"));
  EXPECT_FALSE(ui::callScriptFunction(runner_.state(), "counts", "_p_ui__Nothing", &event));
  EXPECT_TRUE(run("assert(called == nil)")) << message();
  EXPECT_EQ(lua_gettop(runner_.state().getLuaState()), 0);
}

}  // namespace
