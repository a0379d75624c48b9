/*
 * Checks lookup of components by dotted path, where the first segment must be the root's own name
 * and each later segment picks a child of the component reached so far. A fixed tree with two
 * leaves of the same name shows that the first match wins. Table cases show that empty segments,
 * paths through a leaf, unknown names, and empty or null paths all yield null. The search object
 * holds a reference to its root for as long as it exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/widgets/Container.h"

namespace {

using test::make;
using test::makeNamed;
using ui::Component;
using ui::Container;

// main
//   meters
//     left
//     right
//     left (a second one: the first wins)
//   label
util::Ref<Container> makeTree() {
  util::Ref<Container> main = make<Container>();
  main->setName("main");
  util::Ref<Container> meters = make<Container>();
  meters->setName("meters");
  main->add(meters.get());
  // makeNamed returns a temporary reference, so after the statement each child is kept alive by
  // its container.
  main->add(makeNamed("label").get());
  meters->add(makeNamed("left").get());
  meters->add(makeNamed("right").get());
  meters->add(makeNamed("left").get());
  return main;
}

TEST(ComponentSearchTest, FollowsPathsOfNamesFromTheRoot) {
  util::Ref<Container> main = makeTree();
  // The cast relies on makeTree adding meters as the first child.
  Container* meters = static_cast<Container*>(main->getComponent(0));
  ui::ComponentSearch search(main.get());
  EXPECT_EQ(search.getRootComponent(), main.get());
  struct Case {
    char const* path;
    Component* expected;
  };
  std::vector<Case> const cases = {
      {"main", main.get()},
      {"main.meters", meters},
      {"main.meters.left", meters->getComponent(0)},
      {"main.meters.right", meters->getComponent(1)},
      {"main.label", main->getComponent(1)},
      {"meters.left", nullptr},   // the root's segment is missing
      {"main..left", nullptr},    // empty segment
      {"main.meters.", nullptr},  // empty last segment
      {".main", nullptr},         // empty first segment
      {"main.label.x", nullptr},  // a leaf has no children
      {"main.meters.middle", nullptr},
      {"", nullptr},
      {nullptr, nullptr},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.path ? c.path : "(null)");
    EXPECT_EQ(search.findComponent(c.path), c.expected);
  }
}

TEST(ComponentSearchTest, AnUnnamedRootFindsNothing) {
  util::Ref<Container> root = make<Container>();
  root->add(makeNamed("child").get());
  ui::ComponentSearch search(root.get());
  // The root's name is empty, so neither an empty first segment nor the child's name matches it.
  EXPECT_EQ(search.findComponent(".child"), nullptr);
  EXPECT_EQ(search.findComponent("child"), nullptr);
  // A search with no root returns null for any path.
  ui::ComponentSearch empty(nullptr);
  EXPECT_EQ(empty.findComponent("main"), nullptr);
}

TEST(ComponentSearchTest, RetainsItsRoot) {
  util::Ref<Container> root = make<Container>();
  {
    ui::ComponentSearch search(root.get());
    // One reference is the test's, the other the search's.
    EXPECT_EQ(root->getRefCount(), 2);
  }
  EXPECT_EQ(root->getRefCount(), 1);
}

}  // namespace
