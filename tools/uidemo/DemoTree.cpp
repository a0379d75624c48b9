/*
 * Builds the demonstration tree into a native panel's content pane: a header, a sidebar and a
 * status bar around a two-by-two grid of framed panels, each made by a helper that wraps every new
 * object with make. The constructor keeps Refs to the sliding block, its stage and the card panel,
 * and registers one PointerFollower on every component under the content so that a hidden ring on
 * the layered pane can track the pointer. start queues a slide-down of the block and creates a
 * repeating timer whose task calls step. step sends the block toward the other side and turns the
 * cards, and it does nothing while the panel has no Global.
 */
#include "tools/uidemo/DemoTree.h"

#include "tools/uidemo/DemoComponents.h"
#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/layouts/AbsoluteLayout.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/layouts/CardLayout.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/layouts/GridLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/Transition.h"
#include "ui/toolkit/widgets/TransitionManager.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/NativePanel.h"

namespace uidemo {

namespace {

// The palette: dark slate panels with a few saturated accents.
ui::Color const kBackground(0.09f, 0.10f, 0.12f);
ui::Color const kLine(0.34f, 0.38f, 0.45f);
ui::Color const kPanel(0.15f, 0.17f, 0.21f);
ui::Color const kText(0.85f, 0.88f, 0.92f);
ui::Color const kAccents[] = {
    ui::Color(0.93f, 0.36f, 0.33f), ui::Color(0.98f, 0.71f, 0.27f), ui::Color(0.40f, 0.78f, 0.45f),
    ui::Color(0.30f, 0.62f, 0.93f), ui::Color(0.66f, 0.47f, 0.90f),
};
// The element count of kAccents, 5 here; addSwatch takes accent indices modulo this, so index 7
// picks kAccents[2].
int const kAccentCount = static_cast<int>(sizeof kAccents / sizeof kAccents[0]);
int const kBlockSize = 36;
int const kBlockMargin = 8;
// The layer number for the ring on the layered pane, passed by address as the add constraint.
int const kRingLayer = 100;

template <typename T>
util::Ref<T> make(T* object) {
  return util::Ref<T>::adopt(object);
}

util::Ref<ui::Panel> makePanel(char const* name, ui::LayoutManager* layout, bool framed) {
  auto panel = make(new ui::Panel());
  panel->setName(name);
  panel->setLayout(make(layout).get());
  panel->setBackgroundColor(kPanel);
  // Framed panels get insets of 1 + 5 = 6 on every side from FrameBorder::getBorderInsets.
  panel->setBorder(framed ? make<ui::Border>(new FrameBorder(kLine, 5)).get() : nullptr);
  return panel;
}

void addSwatch(ui::Container& parent, char const* name, int accent, int width, int height,
               void const* constraints = nullptr) {
  // The modulo lets callers pass any running non-negative index, such as i + 2 in makeCards.
  parent.add(make(new Swatch(name, kAccents[accent % kAccentCount], width, height)).get(), constraints);
}

util::Ref<ui::Panel> makeHeader() {
  auto header = makePanel("header", new ui::BorderLayout(), true);
  // Constraints are passed by address, so these locals must outlive the add calls below.
  auto const west = ui::BORDER_LAYOUT_LOCATION_WEST;
  auto const east = ui::BORDER_LAYOUT_LOCATION_EAST;
  auto title = make(new Caption("title", "Native panel demonstration"));
  title->setForegroundColor(kText);
  header->add(title.get(), &west);
  auto chips = makePanel("chips", new ui::FlowLayout(), false);
  for (int i = 0; i < kAccentCount; ++i) {
    addSwatch(*chips, "chip", i, 16, 16);
  }
  header->add(chips.get(), &east);
  return header;
}

util::Ref<ui::Panel> makeSidebar() {
  auto sidebar = makePanel("sidebar", new ui::BoxLayout(ui::AXIS_Y, 0.5), true);
  for (int i = 0; i < kAccentCount; ++i) {
    // The bars narrow by 8 units per accent, giving widths 72, 64, 56, 48 and 40, centred on the
    // column by the 0.5 alignment.
    addSwatch(*sidebar, "bar", i, 72 - 8 * i, 18);
  }
  return sidebar;
}

util::Ref<ui::Panel> makeCompass() {
  auto compass = makePanel("compass", new ui::BorderLayout(), true);
  // Five locations with accents 0 to 4 in this order, so each region gets its own colour.
  ui::BorderLayoutLocation const locations[] = {
      ui::BORDER_LAYOUT_LOCATION_NORTH, ui::BORDER_LAYOUT_LOCATION_SOUTH, ui::BORDER_LAYOUT_LOCATION_EAST,
      ui::BORDER_LAYOUT_LOCATION_WEST, ui::BORDER_LAYOUT_LOCATION_CENTER};
  int accent = 0;
  for (auto const& location : locations) {
    addSwatch(*compass, "side", accent++, 18, 18, &location);
  }
  return compass;
}

util::Ref<ui::Panel> makeFlow() {
  auto flow = makePanel("flow", new ui::FlowLayout(), true);
  // A flow layout's minimum is one row of everything: few tiles keep the tree narrow.
  for (int i = 0; i < 6; ++i) {
    // The widths cycle 16, 20, 24, so the six tiles are 16, 20, 24, 16, 20 and 24 wide.
    addSwatch(*flow, "tile", i, 16 + 4 * (i % 3), 20);
  }
  return flow;
}

util::Ref<ui::Panel> makeCards() {
  auto cards = makePanel("cards", new ui::CardLayout(), true);
  for (int i = 0; i < 3; ++i) {
    // Accents 2, 3 and 4; the card layout shows one card at a time, and step advances it.
    addSwatch(*cards, "card", i + 2, 40, 40);
  }
  return cards;
}

util::Ref<ui::Panel> makeStatus() {
  auto status = makePanel("status", new ui::FlowLayout(), true);
  // The cast holds because makePanel installed the FlowLayout created on the line above.
  static_cast<ui::FlowLayout*>(status->getLayout())->setAlignment(ui::ALIGN_HORIZONTAL_LEFT);
  auto hint = make(new Caption("hint", "Move the pointer: the ring follows it."));
  hint->setForegroundColor(kText);
  status->add(hint.get());
  return status;
}

}  // namespace

class DemoTree::StepTask : public ui::TimerTask {
 public:
  explicit StepTask(DemoTree& tree) : tree_(tree) {}
  // Each timer firing runs one beat of the tree's animations.
  void run() override { tree_.step(); }

 private:
  DemoTree& tree_;
};

void DemoTree::PointerFollower::follow(ui::MouseEvent& event) {
  // The event point is in the coordinates of the component under the pointer; the ring lives on
  // the layered pane, so the point is converted there.
  ui::Point const p = ui::Utilities::convertPoint(*event.getComponent(), event.getPoint(), layers_);
  // Off the pointer, so that the ring never takes the pointer's events itself.
  ring_.setLocation(p.getX() + 8, p.getY() + 8);
  ring_.setVisible(true);
}

DemoTree::DemoTree(ui::NativePanel& panel) : panel_(&panel) {
  ui::Container* content = panel.getContentPane();
  content->setBackgroundColor(kBackground);
  content->setBorder(make(new ui::EmptyBorder(8, 8, 8, 8)).get());
  // The casts and the border-location adds below both rely on the content pane's layout being a
  // BorderLayout.
  static_cast<ui::BorderLayout*>(content->getLayout())->setHorizontalGap(8);
  static_cast<ui::BorderLayout*>(content->getLayout())->setVerticalGap(8);

  auto const north = ui::BORDER_LAYOUT_LOCATION_NORTH;
  auto const south = ui::BORDER_LAYOUT_LOCATION_SOUTH;
  auto const west = ui::BORDER_LAYOUT_LOCATION_WEST;
  auto const center = ui::BORDER_LAYOUT_LOCATION_CENTER;
  content->add(makeHeader().get(), &north);
  content->add(makeSidebar().get(), &west);
  content->add(makeStatus().get(), &south);

  // Grid cells fill in add order: the compass and the flow panel on top, the stage and the cards
  // below, with gaps of 8.
  auto grid = makePanel("grid", new ui::GridLayout(2, 2, 8, 8), false);
  grid->setOpaque(false);
  grid->add(makeCompass().get());
  grid->add(makeFlow().get());
  auto stage = makePanel("stage", new ui::AbsoluteLayout(), true);
  block_ = make<ui::Component>(new Swatch("block", kAccents[1], kBlockSize, kBlockSize));
  // The block starts at the stage's top-left inner corner plus the 8-unit margin, which is the
  // left edge that step also uses.
  block_->setLocation(stage->getInsets().left + kBlockMargin, stage->getInsets().top + kBlockMargin);
  stage->add(block_.get());
  stage_ = stage;
  grid->add(stage.get());
  auto cards = makeCards();
  cards_ = cards;
  grid->add(cards.get());
  content->add(grid.get(), &center);

  auto ring = make(new Swatch("ring", ui::Color(1.0f, 1.0f, 1.0f, 0.85f), 12, 12));
  ring->setVisible(false);
  // The ring gets an explicit size, since follow only ever moves it.
  ring->setSize(ring->getPreferredSize());
  panel.getLayeredPane()->add(ring.get(), &kRingLayer);
  // The follower must exist before followPointerOver runs, and that walk comes last so it reaches
  // the whole finished content tree.
  follower_ = std::make_unique<PointerFollower>(*panel.getLayeredPane(), *ring);
  followPointerOver(*content);
}

DemoTree::~DemoTree() = default;

void DemoTree::start() {
  if (ui::Global* global = panel_->getGlobal()) {
    // Without a Global no slide-down is queued, although the timer below is still created.
    global->getTransitionManager()->slideDown(block_.get(), 0.6f);
  }
  timer_ = ui::Timer::create(make(new StepTask(*this)).get(), 0.8, 1.2, true);
}

void DemoTree::followPointerOver(ui::Component& component) {
  component.addMouseMotionListener(follower_.get());
  if (auto* container = dynamic_cast<ui::Container*>(&component)) {
    for (unsigned int i = 0; i < container->getComponentCount(); ++i) {
      followPointerOver(*container->getComponent(i));
    }
  }
}

// The block alternates between two x positions while its y stays where it is.
void DemoTree::step() {
  ui::Global* global = panel_->getGlobal();
  if (global == nullptr) {
    return;
  }
  ui::Insets const insets = stage_->getInsets();
  int const left = insets.left + kBlockMargin;
  // This is the x at which the block's right edge sits 8 units inside the inset. For a stage 200
  // wide with insets of 6, this is 200 - 6 - 8 - 36 = 150, and left is 6 + 8 = 14.
  int const right = stage_->getWidth() - insets.right - kBlockMargin - kBlockSize;
  // The transition starts from the block's current position, so a beat that fires mid-slide
  // continues from wherever the block is.
  float const from[] = {static_cast<float>(block_->getX()), static_cast<float>(block_->getY())};
  float const to[] = {static_cast<float>(blockGoesRight_ ? right : left), from[1]};
  global->getTransitionManager()->addTransition(
      ui::Transition(block_.get(), ui::TRANSITION_TYPE_LOCATION, from, to, 0.9f, ui::EASING_CUBIC_IN_OUT));
  // The flag starts true, so the first beat sends the block right.
  blockGoesRight_ = !blockGoesRight_;
  static_cast<ui::CardLayout*>(cards_->getLayout())->next(*cards_);
}

}  // namespace uidemo
