#pragma once
// Listeners that record what reaches them, for tests of models and widgets: the commands of
// actions and the count and last source of changes.

#include <string>
#include <vector>

#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/ActionListener.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/events/ChangeListener.h"

namespace test {

// Keeps the command of every action it hears ("-" for none).
class ActionLog : public ui::ActionListener {
 public:
  void actionPerformed(ui::ActionEvent& event) override {
    char const* command = event.getActionCommand();
    commands.push_back(command != nullptr ? command : "-");
    sources.push_back(event.getSource());
  }

  std::vector<std::string> commands;
  std::vector<ui::Object*> sources;
};

class ChangeCount : public ui::ChangeListener {
 public:
  void stateChanged(ui::ChangeEvent& event) override {
    ++count;
    lastSource = event.getSource();
  }

  int count = 0;
  ui::Object* lastSource = nullptr;
};

}  // namespace test
