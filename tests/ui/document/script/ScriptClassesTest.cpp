// What the "util" and "ui" modules owe scripts: every class of ScriptClasses.txt is a table of
// its module and every class left out is not; every offered class with a constructor is made
// from a script and comes out as its own class; every enumeration of the wrapped headers has
// its handle, an opaque value that refuses assignment. Each check reports all failures at once.
// Run under AddressSanitizer, the constructions also check that collecting what a script made
// frees it cleanly.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/script/InterfaceSources.h"
#include "tests/ui/script/ScriptRunner.h"
#include "ui/document/script/UiModule.h"
#include "ui/script/ScriptModules.h"

namespace {

struct ListedClass {
  std::string module;
  std::string name;
};

struct ClassList {
  std::vector<ListedClass> offered;
  std::vector<ListedClass> leftOut;
};

// The two sections of the list: lines "module Class", then after "[left out]" lines
// "module Class reason". Comments start with '#'.
ClassList readClassList() {
  ClassList list;
  std::istringstream lines(test::readSource("tests/ui/document/script/ScriptClasses.txt"));
  std::vector<ListedClass>* section = &list.offered;
  for (std::string line; std::getline(lines, line);) {
    if (line == "[left out]") {
      section = &list.leftOut;
    } else if (!line.empty() && line[0] != '#') {
      std::istringstream words(line);
      ListedClass listed;
      words >> listed.module >> listed.name;
      section->push_back(listed);
    }
  }
  return list;
}

// The classes as the Lua global `name`, a list of {module, class} pairs.
std::string luaClassTable(char const* name, std::vector<ListedClass> const& classes) {
  std::string text = std::string(name) + " = {";
  for (ListedClass const& listed : classes) {
    text += "{'" + listed.module + "', '" + listed.name + "'},";
  }
  return text + "}";
}

// "HorizontalAlignment" -> "HORIZONTAL_ALIGNMENT".
std::string inCapitals(std::string const& name) {
  std::string capitals;
  for (size_t i = 0; i < name.size(); ++i) {
    bool const wordStart = i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
                           !std::isupper(static_cast<unsigned char>(name[i - 1]));
    capitals += std::string(wordStart ? "_" : "") + static_cast<char>(std::toupper(name[i]));
  }
  return capitals;
}

class ScriptClassesTest : public ::testing::Test {
 protected:
  ScriptClassesTest() {
    EXPECT_TRUE(ui::openUtilModule(runner_.state()));
    EXPECT_TRUE(ui::openUiModule(runner_.state()));
  }

  bool run(std::string const& text) { return runner_.run(text); }
  std::string message() const { return runner_.message(); }

  ClassList const list_ = readClassList();
  test::ScriptRunner runner_;
};

TEST_F(ScriptClassesTest, EveryOfferedClassIsATableOfItsModule) {
  // The toolkit offers its widgets, values, events, services and delegates: far more than a
  // handful, and a short list means the file was not found.
  ASSERT_GT(list_.offered.size(), 200u);
  ASSERT_TRUE(run(luaClassTable("classes", list_.offered))) << message();
  EXPECT_TRUE(
      run("local missing = {}\n"
          "for _, c in ipairs(classes) do\n"
          "  if type(_G[c[1]][c[2]]) ~= 'table' then missing[#missing + 1] = c[1] .. '.' .. c[2] end\n"
          "end\n"
          "assert(#missing == 0, 'missing: ' .. table.concat(missing, ', '))"))
      << message();
}

// In no module: a left-out class of the tween namespace has no module of its own to be in.
TEST_F(ScriptClassesTest, EveryLeftOutClassStaysOut) {
  ASSERT_GT(list_.leftOut.size(), 10u);
  ASSERT_TRUE(run(luaClassTable("classes", list_.leftOut))) << message();
  EXPECT_TRUE(
      run("local present = {}\n"
          "for _, c in ipairs(classes) do\n"
          "  for _, module in ipairs({'util', 'ui'}) do\n"
          "    if _G[module][c[2]] ~= nil then present[#present + 1] = module .. '.' .. c[2] end\n"
          "  end\n"
          "end\n"
          "assert(#present == 0, 'present: ' .. table.concat(present, ', '))"))
      << message();
}

struct Construction {
  char const* className;  // "module.Class"
  char const* arguments;  // Lua text
};

// The arguments of the constructors that need some; every other class with a constructor is
// made with none.
std::vector<Construction> const constructions = {
    {"util.IndexMap", "4"},
    {"util.Tokenizer", "'a b'"},
    {"ui.ActionEvent", "nil, 0, 0, 'go'"},
    {"ui.AdjustmentEvent", "nil, 0, 5"},
    {"ui.BasicComboPopup", "ui.ComboBox()"},
    {"ui.Box", "ui.AXIS_X"},
    {"ui.BufferedImage", "4, 4"},
    {"ui.ChangeEvent", "nil"},
    {"ui.ComponentEvent", "nil, 0"},
    {"ui.ComponentRgbColorModel", "ui.LinearRgbColorSpace()"},
    {"ui.ComponentSearch", "ui.Panel()"},
    {"ui.EmptyBorder", "1, 2, 3, 4"},
    {"ui.Event", "nil, 0"},
    {"ui.Filler", "ui.Dimension(1, 1), ui.Dimension(2, 2), ui.Dimension(3, 3)"},
    {"ui.FocusEvent", "nil, ui.FOCUS_EVENT_TYPE_GAINED"},
    {"ui.Font", "'SansSerif', ui.FONT_STYLE_PLAIN, 12"},
    {"ui.FontFile", "'/nonexistent.ttf', 'Missing', ui.FONT_STYLE_PLAIN, 12"},
    {"ui.Gradient", "0, 0, ui.Color(), 1, 1, ui.Color(1, 1, 1, 1)"},
    {"ui.GraphicsState", "ui.DeferredGraphics()"},
    {"ui.ImageIcon", "ui.BufferedImage(2, 2)"},
    {"ui.ImageReaderPng", "'/nonexistent.png'"},
    {"ui.IndexedPropertyChangeEvent", "nil, 'p', nil, nil, 0"},
    {"ui.InputEvent", "nil, 0, 0, 0"},
    {"ui.Integer", "7"},
    {"ui.ItemEvent", "nil, nil, ui.ITEM_EVENT_TYPE_SELECTED"},
    {"ui.KeyEvent", "nil, ui.KEY_EVENT_TYPE_PRESSED, 0, 0, ui.KeyEvent_KEY_TAB, 'a'"},
    {"ui.LineBorder", "ui.Color()"},
    {"ui.ListDataEvent", "nil, 0, 0, 1"},
    {"ui.ListSelectionEvent", "nil, 0, 1, false"},
    {"ui.MouseEvent", "nil, ui.MOUSE_EVENT_TYPE_PRESSED, 0, 0, 1, 2, 1, false"},
    {"ui.MouseWheelEvent", "nil, 0, 0, 1, 2, ui.SCROLL_TYPE_WHEEL, 1, 1"},
    {"ui.PackedRgbColorModel",
     "ui.LinearRgbColorSpace(), ui.COLOR_MODEL_STORAGE_UNSIGNED_INT, 0xff0000, 0xff00, 0xff, 0xff000000, "
     "true"},
    {"ui.PointerInfo", "ui.Point(1, 2)"},
    {"ui.PopupMenuEvent", "nil"},
    {"ui.PropertyChangeEvent", "nil, 'p', nil, nil"},
    {"ui.Raster", "ui.Rectangle(0, 0, 2, 2), ui.PackedRgbColorModel.createArgb(true)"},
    {"ui.String", "'text'"},
    {"ui.WindowEvent", "nil, ui.WINDOW_EVENT_TYPE_OPENED"},
};

TEST_F(ScriptClassesTest, EveryOfferedClassWithAConstructorIsMadeFromAScript) {
  ASSERT_TRUE(run(luaClassTable("classes", list_.offered))) << message();
  std::string arguments = "arguments = {";
  for (Construction const& c : constructions) {
    arguments += "['" + std::string(c.className) + "'] = \"" + c.arguments + "\",";
  }
  ASSERT_TRUE(run(arguments + "}")) << message();
  // A script type is "module::Class *", except for the template instances; a transition is
  // made only as a copy of another, which scripts get from program code.
  EXPECT_TRUE(run(R"(
    local types = { ['ui.DocumentWindow'] = 'ui::DocumentWindowT< ui::Window > *',
                    ['ui.DocumentFrame'] = 'ui::DocumentWindowT< ui::Frame > *',
                    ['ui.DocumentDialog'] = 'ui::DocumentWindowT< ui::Dialog > *' }
    local copiesOnly = { ['ui.Transition'] = true }
    local failed, made = {}, 0
    for _, c in ipairs(classes) do
      local name = c[1] .. '.' .. c[2]
      local class = _G[c[1]][c[2]]
      local meta = type(class) == 'table' and getmetatable(class)
      if meta and meta.__call and not copiesOnly[name] then
        local make = assert(loadstring('return ' .. name .. '(' .. (arguments[name] or '') .. ')'))
        local ok, object = pcall(make)
        local expected = types[name] or (c[1] .. '::' .. c[2] .. ' *')
        if not ok then
          failed[#failed + 1] = name .. ': ' .. tostring(object)
        elseif kova_type(object) ~= expected then
          failed[#failed + 1] = name .. ' made a ' .. kova_type(object)
        else
          made = made + 1
        end
        object = nil
        collectgarbage()
      elseif arguments[name] then
        failed[#failed + 1] = name .. ' has no constructor'
      end
    end
    assert(#failed == 0, table.concat(failed, '\n'))
    assert(made > 100, 'made only ' .. made)
  )")) << message();
}

TEST_F(ScriptClassesTest, ProgramOwnedServicesHaveNoConstructor) {
  // Reached through a panel's Global; only the Global itself may be made by a script (it is
  // reference counted and brings services of its own).
  EXPECT_TRUE(run(R"(
    for _, name in ipairs({ 'EventDispatcher', 'KeyboardFocusManager', 'MenuSelectionManager',
                            'RepaintManager', 'ToolTipManager', 'TransitionManager', 'RunLoop' }) do
      assert(getmetatable(ui[name]).__call == nil, name)
    end
    local global = ui.Global()
    assert(kova_type(global:getEventDispatcher()) == 'ui::EventDispatcher *')
    assert(kova_type(global:getEventDispatcher():getKeyboardFocusManager()) == 'ui::KeyboardFocusManager *')
    assert(global:getTransitionManager():getTransitionCount() == 0)
    assert(kova_type(global:getMenuSelectionManager()) == 'ui::MenuSelectionManager *')
    -- A new pointer information belongs to the script (at the origin without a display).
    assert(kova_type(ui.MouseInfo.getPointerInfo():getLocation()) == 'ui::Point *')
  )")) << message();
}

TEST_F(ScriptClassesTest, TheComboBoxDelegateOffersItsPopupOperations) {
  // A delegate is wrapped whole: its own operations come with the ComponentUi ones.
  EXPECT_TRUE(run(R"(
    local box, delegate = ui.ComboBox(), ui.ComboBoxUi()
    assert(delegate:isPopupVisible(box) == false)
    box:setUi(delegate)  -- retained: the script keeps its own reference
    assert(kova_equals(box:getUi(), delegate))
    assert(delegate:isFocusTraversable(box) == false)
    assert(delegate:isPopupVisible(box) == false)
    assert(kova_type(delegate:getPreferredSize(box)) == 'ui::Dimension *')
  )")) << message();
}

struct Enumeration {
  std::string handle;  // "ui.AXIS"
  std::string type;    // "ui::Axis *"
};

// The enumerations declared at namespace level in the headers a module wraps.
std::vector<Enumeration> wrappedEnumerations(char const* module, std::vector<char const*> const& interfaces) {
  std::vector<Enumeration> enumerations;
  for (std::string const& header : test::wrappedHeaders(interfaces)) {
    std::string const text = test::readSource(header);
    char const* const space = header.rfind("util/", 0) == 0 ? "util" : "ui";
    for (char const* keyword : {"\nenum ", "\nenum class "}) {
      for (std::string const& name : test::wordsAfter(text, keyword, test::kNameCharacters)) {
        if (name != "class") {
          enumerations.push_back(
              {std::string(module) + "." + inCapitals(name), std::string(space) + "::" + name + " *"});
        }
      }
    }
  }
  return enumerations;
}

TEST_F(ScriptClassesTest, EveryEnumerationHasItsHandle) {
  std::vector<Enumeration> enumerations = wrappedEnumerations("ui", test::kUiInterfaces);
  std::vector<Enumeration> const util = wrappedEnumerations("util", {"ui/script/Util.i"});
  enumerations.insert(enumerations.end(), util.begin(), util.end());
  // Nested enumerations are named like static members.
  enumerations.push_back({"ui.KeyEvent_KEY_CODE", "ui::KeyEvent::KeyCode *"});
  enumerations.push_back({"ui.DeferredGraphics_COMMAND_KIND", "ui::DeferredGraphics::CommandKind *"});
  enumerations.push_back({"util.FileBase_SEEK_ORIGIN", "util::FileBase::SeekOrigin *"});
  // Easing, the alignments, the event ids and the utilities' log levels at least.
  ASSERT_GT(enumerations.size(), 40u);
  std::string text = "handles = {";
  for (Enumeration const& e : enumerations) {
    text += "{'" + e.handle + "', '" + e.type + "'},";
  }
  ASSERT_TRUE(run(text + "}")) << message();
  EXPECT_TRUE(
      run("local wrong = {}\n"
          "for _, h in ipairs(handles) do\n"
          "  local value = assert(loadstring('return ' .. h[1]))()\n"
          "  if type(value) ~= 'userdata' or kova_type(value) ~= h[2] then\n"
          "    wrong[#wrong + 1] = h[1] .. ' is ' .. kova_type(value)\n"
          "  end\n"
          "end\n"
          "assert(#wrong == 0, table.concat(wrong, ', '))"))
      << message();
}

TEST_F(ScriptClassesTest, AHandleIsTheSameOpaqueValueOnEveryReadAndRefusesAssignment) {
  for (char const* handle :
       {"ui.EASING", "ui.HORIZONTAL_ALIGNMENT", "ui.KeyEvent_KEY_CODE", "util.LOG_LEVEL"}) {
    SCOPED_TRACE(handle);
    std::string const h = handle;
    EXPECT_TRUE(run("assert(kova_equals(" + h + ", " + h + "))\nassert(not kova_equals(" + h + ", ui.AXIS))"))
        << message();
    EXPECT_FALSE(run(h + " = 1"));
    EXPECT_NE(message().find("This variable is immutable"), std::string::npos) << message();
    EXPECT_TRUE(run("assert(type(" + h + ") == 'userdata')")) << message();
  }
  // Of no use but passing on: it is no object of any class.
  EXPECT_FALSE(run("ui.Panel():setLayout(ui.EASING)"));
  EXPECT_EQ(
      message(),
      "script:1: Error in Container_setLayout (arg 2), expected 'ui::LayoutManager *' got 'ui::Easing *'");
}

}  // namespace
