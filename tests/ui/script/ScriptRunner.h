#pragma once
// A script state for one test with its warnings captured: run() answers whether the text
// ran, and messages() holds what the state logged.

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "ui/script/ScriptState.h"

namespace test {

class ScriptRunner {
 public:
  bool run(std::string const& text) {
    log_.clear();
    return state_.runScript(text.c_str());
  }
  std::vector<std::string> messages() const { return log_.messages(); }
  // The one message of the last run, or a note that there was not exactly one.
  std::string message() const {
    std::vector<std::string> all = messages();
    return all.size() == 1 ? all.front() : "(" + std::to_string(all.size()) + " messages)";
  }
  ui::ScriptState& state() { return state_; }

 private:
  LogCapture log_;
  ui::ScriptState state_;
};

}  // namespace test
