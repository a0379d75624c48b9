/*
 * Checks how the layered pane orders its children. Children are sorted by layer, with higher
 * layers in front. The index given to add counts only among the children of the same layer. A
 * child added without a layer sits on layer 0, adding it again moves it, and removing it drops its
 * layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/windows/LayeredPane.h"

namespace {

using test::make;
using test::makeNamed;

// Collects the children's names from index 0 up, so the front child comes first.
std::vector<std::string> namesInOrder(ui::Container const& container) {
  std::vector<std::string> names;
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    names.emplace_back(container.getComponent(i)->getName());
  }
  return names;
}

struct Insertion {
  char const* name;
  int layer;
  unsigned int index;
  std::vector<std::string> order;  // afterwards, front to back
};

TEST(LayeredPaneTest, ChildrenStayInLayerOrderAndIndexesCountWithinTheLayer) {
  util::Ref<ui::LayeredPane> pane = make<ui::LayeredPane>();
  EXPECT_STREQ(pane->getName(), "layers");
  EXPECT_EQ(pane->getLayout(), nullptr);
  // Any index beyond a layer's size puts the child at the back of that layer.
  unsigned int const behind = 1000;
  std::vector<Insertion> const steps = {
      {"a", 0, behind, {"a"}},
      {"b", 0, behind, {"a", "b"}},
      // A higher layer goes in front of every lower one, whatever the index.
      {"x", 10, behind, {"x", "a", "b"}},
      // Index 0 is the front of its own layer.
      {"y", 0, 0, {"x", "y", "a", "b"}},
      {"z", -5, 0, {"x", "y", "a", "b", "z"}},
      // An index past the layer's members is its back, not the list's end.
      {"w", 10, 5, {"x", "w", "y", "a", "b", "z"}},
      {"v", 0, 1, {"x", "w", "y", "v", "a", "b", "z"}},
  };
  for (Insertion const& step : steps) {
    SCOPED_TRACE(step.name);
    util::Ref<ui::Component> child = makeNamed(step.name);
    // The layer goes in by pointer as the constraints of add.
    pane->add(child.get(), step.index, &step.layer);
    EXPECT_EQ(namesInOrder(*pane), step.order);
    EXPECT_EQ(pane->getLayer(child.get()), step.layer);
  }
}

TEST(LayeredPaneTest, NullConstraintsAreLayerZeroAndAddingAgainMovesTheChild) {
  util::Ref<ui::LayeredPane> pane = make<ui::LayeredPane>();
  util::Ref<ui::Component> a = makeNamed("a");
  util::Ref<ui::Component> b = makeNamed("b");
  int const top = 3;
  pane->add(a.get());
  // Passing only a layer pointer puts b on layer 3, in front of a on layer 0.
  pane->add(b.get(), &top);
  EXPECT_EQ(pane->getLayer(a.get()), 0);
  EXPECT_EQ(namesInOrder(*pane), (std::vector<std::string>{"b", "a"}));

  int const higher = 7;
  // Re-adding a moves it instead of duplicating it: on layer 7 it now stands in front of b on
  // layer 3.
  pane->add(a.get(), 0, &higher);
  EXPECT_EQ(namesInOrder(*pane), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(pane->getLayer(a.get()), 7);

  // Removal forgets the layer.
  pane->remove(a.get());
  // After removal, getLayer gives 0, as it would for a child that was never added.
  EXPECT_EQ(pane->getLayer(a.get()), 0);
  EXPECT_EQ(a->getParent(), nullptr);
}

}  // namespace
