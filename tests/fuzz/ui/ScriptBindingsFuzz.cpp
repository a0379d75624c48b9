// Fuzz target: the "util", "ui", "plg" and "tamso" script modules called with arguments scripts
// can make, in a headless ui::Document's own state (its "document" global included, no X
// server; see SharedDocument.h for how inputs share it), with the meter's "controller" global
// over a plug-in in this process, as the editor has it. The objects an input made are collected
// at its end.
//
// The catalogue of what to call is read once from a probe state: every class table of the
// module tables (constructor, static functions), every module function, and each class's
// methods and attribute accessors from the class records in the registry, its bases'
// included. The bytes are then a program of steps: construct an object, call a method on one
// of the objects made so far (or on a value of the wrong type), call a function, read or write
// an attribute, drop an object (and at times collect garbage). Arguments: nil, booleans, edge numbers
// (NaN, infinities, huge, negative), strings, earlier objects (and what calls returned), a
// file handle of the io library, tables and functions. Every call is protected: script
// errors are expected, while crashes, sanitizer reports and escaping exceptions are findings.
//
// DISPLAY is removed at start: windows get no native side, so nothing reaches an X server.
// Denied besides are calls that would block or show windows wherever a display exists, write
// to the file system, start processes or threads, or change process-wide state (kDenied, each
// with its reason).
//
// A document a script makes (a document window, dialog or frame) gets no script state, as when
// the interpreter cannot allocate one (tests/support/LuaStateRefusal.h): opening one, util and ui modules included, costs a hundred times any other
// call, and the fuzzer keeps mutating the inputs that open them. Documents with states of their
// own are left to the document tests.
//
// Set ZUVA_FUZZ_CATALOGUE=1 to print the catalogue at start, ZUVA_FUZZ_TRACE=1 to print each
// call with its arguments' types (for reading a finding's input).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <lua.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "meter/controller/InProcessMeter.h"
#include "meter/viewfactory/TamsoModule.h"
#include "plg/script/PlgModule.h"
#include "tests/fuzz/ui/SharedDocument.h"
#include "tests/support/LuaStateRefusal.h"
#include "ui/document/Document.h"
#include "ui/script/ScriptState.h"
#include "util/Log.h"

namespace {

constexpr int kPoolSize = 32;
constexpr int kMaxSteps = 200;
constexpr int kMaxArguments = 6;
constexpr unsigned kCollectOdds = 4;

struct Denial {
  char const* name;
  char const* reason;
};

// "Class.member": denied for that class and every class derived from it, in both of SWIG's
// spellings of a static ("Class.member" and the module's "Class_member"); "module.function";
// or a bare member name, denied everywhere.
Denial const kDenied[] = {
    {"Window.show", "maps a top-level window"},
    {"Window.setVisible", "maps a top-level window; a modal dialog then runs until closed"},
    {"Dialog.runModal", "runs a nested event loop until the dialog closes"},
    {"RunLoop.runFor", "runs the loop for as long as asked"},
    {"FileDialog.show", "starts the desktop's file chooser and waits for it"},
    {"ColorChooser.show", "starts the desktop's colour picker and waits for it"},
    {"OptionPane.showMessageDialog", "runs a modal dialog until it is closed"},
    {"OptionPane.showConfirmDialog", "runs a modal dialog until it is closed"},
    {"Clipboard.setText", "the X11 clipboard needs an X server"},
    {"Clipboard.getText", "the X11 clipboard needs an X server"},
    {"VideoTimer.create", "calls its task from a display thread: timing decides the run"},
    {"Log.setReportingLevel", "process-wide: later inputs would run differently"},
    {"Document.runScript", "runs script text: a fuzzed chunk may loop forever"},
    {"Document.runScriptFromFile", "runs a script file the fuzzer names"},
    {"FileWriter.open", "creates and writes files wherever a fuzzed path points"},
    {"util.create_directory", "creates directories wherever a fuzzed path points"},
    {"util.get_user_application_data_path", "may create the per-user data folder"},
    {"util.get_temp_file_name", "creates a temporary file each call"},
    {"util.launch_browser", "starts a process"},
    {"__disown", "hands the object to nobody by design: a leak the leak checker reports"},
    {"NativePanel.create",
     "a panel and its view hold each other until disposed: a dropped one leaks by design"},
};

bool isDenied(std::string const& owner, std::string const& name) {
  static std::set<std::string> const names = [] {
    std::set<std::string> result;
    for (Denial const& denial : kDenied) {
      result.insert(denial.name);
    }
    return result;
  }();
  return names.count(owner + "." + name) || names.count(name);
}

bool isDeniedFor(std::vector<std::string> const& lineage, std::string const& name) {
  return std::any_of(lineage.begin(), lineage.end(),
                     [&](std::string const& owner) { return isDenied(owner, name); });
}

// A function reached by raw lookups: registry["SWIG"][record][table][name] for members,
// _G[module][table][name] for static functions ("" table: a module function).
struct Member {
  std::string record;
  std::string table;
  std::string name;
};

struct Class {
  std::string module;
  std::string name;
  std::vector<Member> members;
  std::vector<Member> statics;
};

struct Catalogue {
  std::vector<Class> classes;
  std::vector<Member> functions;
  // Class index by the record name a wrapped object's metatable carries in ".type".
  std::map<std::string, std::size_t> byRecord;
};

void discardLogLine(util::LogLevel, char const*, std::size_t) {}

void pushClassRecord(lua_State* L, char const* record) {
  lua_pushstring(L, "SWIG");
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) {
    lua_pushstring(L, record);
    lua_rawget(L, -2);
    lua_remove(L, -2);
  }
}

std::vector<std::string> functionNames(lua_State* L, int table) {
  std::vector<std::string> names;
  lua_pushnil(L);
  while (lua_next(L, table)) {
    if (lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1)) {
      names.emplace_back(lua_tostring(L, -2));
    }
    lua_pop(L, 1);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The record names of the class record on top of the stack and of all its bases.
void collectLineage(lua_State* L, std::vector<std::string>& lineage) {
  int const record = lua_gettop(L);
  lua_pushstring(L, ".type");
  lua_rawget(L, record);
  std::string const name = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  if (name.empty() || std::find(lineage.begin(), lineage.end(), name) != lineage.end()) {
    return;
  }
  lineage.push_back(name);
  lua_pushstring(L, ".bases");
  lua_rawget(L, record);
  for (int i = 1; lua_istable(L, -1); ++i) {
    lua_rawgeti(L, -1, i);
    bool const more = lua_istable(L, -1);
    if (more) {
      collectLineage(L, lineage);
    }
    lua_pop(L, 1);
    if (!more) {
      break;
    }
  }
  lua_pop(L, 1);
}

// The methods and accessors of the class record on top of the stack, its bases' included.
std::vector<Member> collectMembers(lua_State* L, std::string const& className) {
  std::vector<std::string> lineage;
  collectLineage(L, lineage);
  std::vector<std::string> owners = lineage;
  owners.push_back(className);
  std::vector<Member> members;
  for (std::string const& record : lineage) {
    pushClassRecord(L, record.c_str());
    for (char const* table : {".fn", ".get", ".set"}) {
      lua_pushstring(L, table);
      lua_rawget(L, -2);
      if (lua_istable(L, -1)) {
        for (std::string const& name : functionNames(L, lua_gettop(L))) {
          if (!isDeniedFor(owners, name)) {
            members.push_back(Member{record, table, name});
          }
        }
      }
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  return members;
}

// The meter behind the "controller" global: one plug-in for the whole run, kept to its end.
tamso::InProcessMeter& meter() {
  static tamso::InProcessMeter* const kept = [] {
    auto* made = new tamso::InProcessMeter(64);
    made->setUp(2, plg::CHANNEL_LAYOUT_STEREO, 48000.0);
    return made;
  }();
  return *kept;
}

// The meter's modules and controller, as the editor's documents get them.
void openMeterScripting(ui::Document& document) {
  ui::ScriptState* state = document.getState();
  if (state && plg::openPlgModule(*state) && tamso::openTamsoModule(*state)) {
    document.bindGlobal("controller", "_p_tamso__Controller", &meter().getController());
  }
}

Catalogue readCatalogue(lua_State* L) {
  Catalogue catalogue;
  for (char const* module : {"util", "ui", "plg", "tamso"}) {
    lua_getglobal(L, module);
    int const moduleTable = lua_gettop(L);
    std::vector<std::string> classNames;
    lua_pushnil(L);
    while (lua_next(L, moduleTable)) {
      if (lua_type(L, -2) == LUA_TSTRING) {
        std::string const name = lua_tostring(L, -2);
        std::size_t const underscore = name.find('_');
        bool const denied =
            isDenied(module, name) || (underscore != std::string::npos &&
                                       isDenied(name.substr(0, underscore), name.substr(underscore + 1)));
        if (lua_isfunction(L, -1) && !denied) {
          catalogue.functions.push_back(Member{module, "", name});
        } else if (lua_istable(L, -1)) {
          classNames.push_back(name);
        }
      }
      lua_pop(L, 1);
    }
    std::sort(classNames.begin(), classNames.end());
    for (std::string const& name : classNames) {
      lua_getfield(L, moduleTable, name.c_str());
      int const staticTable = lua_gettop(L);
      Class entry{module, name, {}, {}};
      for (std::string const& function : functionNames(L, staticTable)) {
        if (!isDenied(name, function)) {
          entry.statics.push_back(Member{module, name, function});
        }
      }
      // The static table's metatable links the instance record (".instance").
      if (lua_getmetatable(L, staticTable)) {
        lua_pushstring(L, ".instance");
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
          entry.members = collectMembers(L, name);
          lua_pushstring(L, ".type");
          lua_rawget(L, -2);
          if (lua_isstring(L, -1)) {
            catalogue.byRecord[lua_tostring(L, -1)] = catalogue.classes.size();
          }
          lua_pop(L, 1);
        }
        lua_pop(L, 2);
      }
      if (!entry.members.empty() || !entry.statics.empty()) {
        catalogue.classes.push_back(std::move(entry));
      }
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  std::sort(catalogue.functions.begin(), catalogue.functions.end(),
            [](Member const& a, Member const& b) { return a.record + a.name < b.record + b.name; });
  return catalogue;
}

void printCatalogue(Catalogue const& catalogue) {
  for (Class const& c : catalogue.classes) {
    std::printf("class %s.%s\n", c.module.c_str(), c.name.c_str());
    for (Member const& m : c.statics) {
      std::printf("  static %s\n", m.name.c_str());
    }
    for (Member const& m : c.members) {
      std::printf("  %s %s.%s\n", m.table.c_str(), m.record.c_str(), m.name.c_str());
    }
  }
  for (Member const& f : catalogue.functions) {
    std::printf("function %s.%s\n", f.record.c_str(), f.name.c_str());
  }
}

Catalogue const& catalogue() {
  static Catalogue const read = [] {
    ui::Document probe(ui::NATIVE_PEER_TYPE_NSVIEW);
    openMeterScripting(probe);
    lua_State* L = probe.getState() ? probe.getState()->getLuaState() : nullptr;
    if (L == nullptr) {
      std::fprintf(stderr, "ScriptBindingsFuzz: no interpreter\n");
      std::abort();
    }
    return readCatalogue(L);
  }();
  return read;
}

class Bytes {
 public:
  Bytes(uint8_t const* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  unsigned byte() { return at_ < size_ ? data_[at_++] : 0; }
  unsigned word() { return byte() | byte() << 8; }
  uint32_t dword() { return word() | static_cast<uint32_t>(word()) << 16; }
  std::size_t pick(std::size_t count) { return count == 0 ? 0 : (count > 256 ? word() : byte()) % count; }
  std::string text() {
    std::size_t const length = std::min<std::size_t>(byte() % 64, size_ - std::min(at_, size_));
    std::string result(reinterpret_cast<char const*>(data_ + std::min(at_, size_)), length);
    at_ += length;
    return result;
  }

 private:
  uint8_t const* data_;
  size_t size_;
  size_t at_ = 0;
};

// One run over a fresh document's state; the pool of objects is a table on the stack.
class Program {
 public:
  Program(lua_State* L, Catalogue const& catalogue, Bytes& bytes)
      : L_(L), catalogue_(catalogue), bytes_(bytes), base_(lua_gettop(L)) {
    lua_newtable(L_);
    pool_ = lua_gettop(L_);
    lua_getglobal(L_, "document");
    if (lua_type(L_, -1) == LUA_TUSERDATA) {
      keep(lua_gettop(L_));
    }
    lua_pop(L_, 1);
  }
  ~Program() {
    lua_settop(L_, base_);
    lua_gc(L_, LUA_GCCOLLECT, 0);
  }

  void run() {
    for (int step = 0; step < kMaxSteps && !bytes_.empty(); ++step) {
      switch (bytes_.byte() % 6) {
        case 0:
          construct();
          break;
        case 1:
          callMember(true);
          break;
        case 2:
          callMember(false);
          break;
        case 3:
          callStatic();
          break;
        case 4:
          callFunction();
          break;
        default:
          drop();
          break;
      }
    }
  }

 private:
  void construct() {
    Class const& c = catalogue_.classes[bytes_.pick(catalogue_.classes.size())];
    lua_getglobal(L_, c.module.c_str());
    lua_pushstring(L_, c.name.c_str());
    lua_rawget(L_, -2);
    lua_remove(L_, -2);
    call(0, c.module + "." + c.name);
  }

  // A member of the object's own class, or of any class with any value as the object.
  void callMember(bool ownClass) {
    int const self = lua_gettop(L_) + 1;
    Class const* c = nullptr;
    if (ownClass) {
      if (count_ == 0) {
        return;
      }
      lua_rawgeti(L_, pool_, static_cast<int>(bytes_.pick(count_)) + 1);
      c = classOf(self);
    } else {
      pushArgument();
      c = &catalogue_.classes[bytes_.pick(catalogue_.classes.size())];
    }
    if (c == nullptr || c->members.empty()) {
      lua_settop(L_, self - 1);
      return;
    }
    Member const& m = c->members[bytes_.pick(c->members.size())];
    pushClassRecord(L_, m.record.c_str());
    pushRaw(m.table.c_str());
    pushRaw(m.name.c_str());
    lua_insert(L_, self);
    call(1, m.record + m.table + "." + m.name);
  }

  void callStatic() {
    Class const& c = catalogue_.classes[bytes_.pick(catalogue_.classes.size())];
    if (c.statics.empty()) {
      return;
    }
    Member const& m = c.statics[bytes_.pick(c.statics.size())];
    lua_getglobal(L_, m.record.c_str());
    pushRaw(m.table.c_str());
    pushRaw(m.name.c_str());
    call(0, m.record + "." + m.table + "." + m.name);
  }

  void callFunction() {
    Member const& f = catalogue_.functions[bytes_.pick(catalogue_.functions.size())];
    lua_getglobal(L_, f.record.c_str());
    pushRaw(f.name.c_str());
    call(0, f.record + "." + f.name);
  }

  void drop() {
    if (count_ == 0) {
      return;
    }
    int const slot = static_cast<int>(bytes_.pick(count_)) + 1;
    if (tracing()) {
      std::fprintf(stderr, "drop %d of %d\n", slot, count_);
    }
    lua_rawgeti(L_, pool_, count_);
    lua_rawseti(L_, pool_, slot);
    lua_pushnil(L_);
    lua_rawseti(L_, pool_, count_);
    --count_;
    // A full collection walks the whole state, the modules' tables included: one drop in
    // kCollectOdds collects at once, the rest at a later one or at the end of the input.
    if (bytes_.byte() % kCollectOdds == 0) {
      lua_gc(L_, LUA_GCCOLLECT, 0);
    }
  }

  // Replaces the table on top with its raw field `key` (nil when it is no table).
  void pushRaw(char const* key) {
    if (lua_istable(L_, -1)) {
      lua_pushstring(L_, key);
      lua_rawget(L_, -2);
    } else {
      lua_pushnil(L_);
    }
    lua_remove(L_, -2);
  }

  // Calls the function below `given` arguments already pushed, with fuzzed ones appended;
  // wrapped objects among the results join the pool.
  void call(int given, std::string const& name) {
    int const function = lua_gettop(L_) - given;
    if (!lua_isfunction(L_, function) && !lua_istable(L_, function)) {
      lua_settop(L_, function - 1);
      return;
    }
    int const extra = static_cast<int>(bytes_.byte() % (kMaxArguments + 1));
    for (int i = 0; i < extra; ++i) {
      pushArgument();
    }
    if (tracing()) {
      std::fprintf(stderr, "%s(", name.c_str());
      for (int argument = function + 1; argument <= lua_gettop(L_); ++argument) {
        std::fprintf(stderr, "%s%s", argument > function + 1 ? ", " : "", typeName(argument).c_str());
      }
      std::fprintf(stderr, ")\n");
    }
    if (lua_pcall(L_, given + extra, LUA_MULTRET, 0) == 0) {
      for (int result = function; result <= lua_gettop(L_); ++result) {
        if (lua_type(L_, result) == LUA_TUSERDATA) {
          keep(result);
        }
      }
    }
    lua_settop(L_, function - 1);
  }

  void keep(int index) {
    lua_pushvalue(L_, index);
    if (count_ < kPoolSize) {
      ++count_;
      lua_rawseti(L_, pool_, count_);
    } else {
      lua_rawseti(L_, pool_, static_cast<int>(replaced_++ % kPoolSize) + 1);
    }
  }

  static bool tracing() {
    static bool const on = std::getenv("ZUVA_FUZZ_TRACE") != nullptr;
    return on;
  }

  std::string typeName(int index) {
    std::string name = luaL_typename(L_, index);
    if (lua_getmetatable(L_, index)) {
      lua_pushstring(L_, ".type");
      lua_rawget(L_, -2);
      if (lua_type(L_, -1) == LUA_TSTRING) {
        name = lua_tostring(L_, -1);
      }
      lua_pop(L_, 2);
    } else if (lua_type(L_, index) == LUA_TNUMBER) {
      name = std::to_string(lua_tonumber(L_, index));
    }
    return name;
  }

  Class const* classOf(int index) {
    if (!lua_getmetatable(L_, index)) {
      return nullptr;
    }
    lua_pushstring(L_, ".type");
    lua_rawget(L_, -2);
    Class const* found = nullptr;
    if (lua_type(L_, -1) == LUA_TSTRING) {
      auto const at = catalogue_.byRecord.find(lua_tostring(L_, -1));
      if (at != catalogue_.byRecord.end()) {
        found = &catalogue_.classes[at->second];
      }
    }
    lua_pop(L_, 2);
    return found;
  }

  void pushArgument() {
    static double const kEdges[] = {0.0,
                                    -0.0,
                                    -1.0,
                                    0.5,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::lowest(),
                                    std::numeric_limits<double>::denorm_min(),
                                    2147483647.0,
                                    2147483648.0,
                                    -2147483648.0,
                                    -2147483649.0,
                                    4294967295.0,
                                    4294967296.0,
                                    9007199254740993.0,
                                    9.3e18,
                                    -9.3e18,
                                    1e30};
    switch (bytes_.byte() % 12) {
      case 0:
        lua_pushnil(L_);
        break;
      case 1:
        lua_pushboolean(L_, bytes_.byte() & 1);
        break;
      case 2:
        lua_pushinteger(L_, static_cast<int8_t>(bytes_.byte()));
        break;
      case 3:
        lua_pushnumber(L_, static_cast<int32_t>(bytes_.dword()));
        break;
      case 4:
        lua_pushnumber(L_, kEdges[bytes_.pick(std::size(kEdges))]);
        break;
      case 5: {
        uint64_t const bits = bytes_.dword() | static_cast<uint64_t>(bytes_.dword()) << 32;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        lua_pushnumber(L_, value);
        break;
      }
      case 6: {
        std::string const text = bytes_.text();
        lua_pushlstring(L_, text.data(), text.size());
        break;
      }
      case 7:
      case 8:
        if (count_ > 0) {
          lua_rawgeti(L_, pool_, static_cast<int>(bytes_.pick(count_)) + 1);
        } else {
          lua_pushnil(L_);
        }
        break;
      case 9:
        lua_getglobal(L_, "io");
        lua_getfield(L_, -1, "stdout");
        lua_remove(L_, -2);
        break;
      case 10:
        lua_newtable(L_);
        break;
      default:
        lua_getglobal(L_, "tostring");
        break;
    }
  }

  lua_State* L_;
  Catalogue const& catalogue_;
  Bytes& bytes_;
  int const base_;
  int pool_ = 0;
  int count_ = 0;
  unsigned replaced_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  unsetenv("DISPLAY");
  // Refused calls are logged; the default sink would fill the system log.
  util::Log::setSink(discardLogLine);
  if (std::getenv("ZUVA_FUZZ_CATALOGUE")) {
    printCatalogue(catalogue());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  Catalogue const& all = catalogue();
  static test::SharedDocument shared(openMeterScripting);
  ui::ScriptState* state = shared.next().getState();
  if (state == nullptr || state->getLuaState() == nullptr) {
    return 0;
  }
  Bytes bytes(data, size);
  test::refuseLuaStates(true);
  Program(state->getLuaState(), all, bytes).run();
  test::refuseLuaStates(false);
  return 0;
}
