/*
 * Drives the document XML reader through test::DocumentFiles and checks the components, resources
 * and log lines that result. readFile writes raw bytes under a file name in the scratch directory
 * before reading it, while read takes a body that the tests write without the aplgui root. Each
 * test builds its own DocumentFiles, so no registered name, font or script global carries over
 * between tests. Where logging matters, a test::LogCapture is created before the read so that it
 * collects what the read emits. Freshly constructed widgets serve as the reference for defaults
 * that the markup must leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/document/DocumentFiles.h"
#include "ui/document/XmlReader.h"
#include "ui/graphics/FontFile.h"
#include "ui/toolkit/layouts/AbsoluteLayout.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/layouts/CardLayout.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/layouts/GridLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Filler.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LineBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/RoundedPanelUi.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/buttons/ToggleButton.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/DefaultListModel.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/windows/LayeredPane.h"

namespace {

// Absolute directory of the Bitstream Vera fonts that the font test loads. The test depends on
// those files being installed at exactly this place.
std::string const kVera = "/usr/share/fonts/truetype/ttf-bitstream-vera/";

// Compares channel by channel with float tolerance, because channels computed from hex digits,
// such as 8/15, need not be bit-identical to the expected quotients. Each channel reports
// separately, so a failure names the channel that differs.
void expectColor(ui::Color const& actual, ui::Color const& expected) {
  EXPECT_FLOAT_EQ(actual.getRed(), expected.getRed());
  EXPECT_FLOAT_EQ(actual.getGreen(), expected.getGreen());
  EXPECT_FLOAT_EQ(actual.getBlue(), expected.getBlue());
  EXPECT_FLOAT_EQ(actual.getAlpha(), expected.getAlpha());
}

// Each case is read through readFile and must fail with exactly the listed log lines. A document
// that is not well-formed XML gives the parse message; this includes a second top-level element
// after the root. A well-formed document whose root is not lowercase aplgui gives the root message
// instead.
TEST(XmlReaderTest, RefusesFilesItCannotUse) {
  struct Case {
    char const* label;
    std::string bytes;
    std::vector<std::string> messages;
  };
  std::vector<Case> const cases = {
      {"empty", "", {"XmlReader: failed to parse file '<path>'."}},
      {"junk after the root", "<aplgui/><junk/>", {"XmlReader: failed to parse file '<path>'."}},
      {"unclosed", "<aplgui><label>", {"XmlReader: failed to parse file '<path>'."}},
      {"wrong root", "<gui><label name='x'/></gui>", {"XmlReader: failed to find root element 'aplgui'."}},
      {"root in capitals", "<APLGUI/>", {"XmlReader: failed to find root element 'aplgui'."}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.label);
    test::DocumentFiles files;
    test::LogCapture log;
    EXPECT_FALSE(files.readFile("bad.xml", c.bytes));
    std::vector<std::string> expected;
    // The message is taken by value so that "<path>" can be replaced in place without touching the
    // const case table.
    for (std::string message : c.messages) {
      std::size_t const at = message.find("<path>");
      if (at != std::string::npos) {
        // 6 is the length of "<path>". The replacement is the absolute path from files.dir(),
        // which is the path the expected message names.
        message.replace(at, 6, files.dir().path("bad.xml"));
      }
      expected.push_back(message);
    }
    EXPECT_EQ(log.messages(), expected);
    // Only the wrong-root case contains an element named x. Checking every case shows that nothing
    // under a refused root gets built.
    EXPECT_EQ(files.document().getComponentByName("x"), nullptr);
  }
}

// The reader is constructed directly with a path and a document pointer, so no file is written. A
// missing file makes read() return false with no message at the default level, unlike an
// unparseable one.
TEST(XmlReaderTest, AMissingFileFailsQuietly) {
  test::DocumentFiles files;
  test::LogCapture log;
  EXPECT_FALSE(ui::XmlReader(files.dir().path("missing.xml").c_str(), &files.document()).read());
  EXPECT_TRUE(log.messages().empty());
}

// At LOG_LEVEL_DEBUG1 a parse failure yields 13 lines. messages[1] is the header, and messages[2]
// to messages[12] are the eleven tab-indented fields of the parser's error record, in the order of
// the fields array. messages[0] is not pinned.
TEST(XmlReaderTest, DescribesParseErrorsAtDebugLevels) {
  test::DocumentFiles files;
  test::LogCapture log(util::LOG_LEVEL_DEBUG1);
  EXPECT_FALSE(files.readFile("bad.xml", "<aplgui>\n<label>\n</aplgui>"));
  std::vector<std::string> const messages = log.messages();
  ASSERT_EQ(messages.size(), 13u);
  EXPECT_EQ(messages[1], "XmlReader: xml parse error");
  char const* const fields[] = {"domain: ", "code: ", "message: ", "level: ", "file: ", "line: ",
                                "str1: ",   "str2: ", "str3: ",    "int1: ",  "int2: "};
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(fields[k]);
    // rfind(prefix, 0) == 0 is a starts-with test: searching backwards from position 0 can only
    // match at 0.
    EXPECT_EQ(messages[2 + k].rfind(std::string("\t") + fields[k], 0), 0u);
  }
  // messages[7] is the sixth field, "line: ". The unclosed label is detected at the </aplgui> on
  // the third line of the input, so the field reads 3.
  EXPECT_EQ(messages[7], "\tline: 3");
}

// Text, comments, unknown element names, area elements such as north outside a border-layout
// panel, and names in the wrong case are all skipped with no log line. Their whole subtrees are
// skipped too, so inner and stray are never created, while kept, which follows them, is built.
TEST(XmlReaderTest, SkipsWhatIsNotVocabularyQuietly) {
  test::DocumentFiles files;
  test::LogCapture log;
  EXPECT_TRUE(
      files.read("text <!-- note --> <unknown name='u'><label name='inner'/></unknown>"
                 "<north><label name='stray'/></north><Label name='caps'/><label name='kept'/>"));
  EXPECT_TRUE(log.messages().empty());
  EXPECT_EQ(files.document().getComponentByName("u"), nullptr);
  EXPECT_EQ(files.document().getComponentByName("inner"), nullptr);
  EXPECT_EQ(files.document().getComponentByName("stray"), nullptr);
  EXPECT_EQ(files.document().getComponentByName("caps"), nullptr);
  EXPECT_NE(files.find<ui::Label>("kept"), nullptr);
}

// The document starts with no root content pane, so top-level components have nothing to be added
// to. They are still built and registered by name. Children of a panel are added to that panel
// either way.
TEST(XmlReaderTest, WithoutAPanelTopLevelComponentsAreKeptButAddedNowhere) {
  test::DocumentFiles files;
  ASSERT_EQ(files.document().getRootContentPane(), nullptr);
  ASSERT_TRUE(files.read("<label name='top'/><panel name='outer'><label name='inner'/></panel>"));
  ASSERT_NE(files.find<ui::Label>("top"), nullptr);
  EXPECT_EQ(files.find<ui::Label>("top")->getParent(), nullptr);
  EXPECT_EQ(files.find<ui::Panel>("outer")->getParent(), nullptr);
  EXPECT_EQ(files.find<ui::Label>("inner")->getParent(), files.find<ui::Panel>("outer"));
}

// Sets every attribute of the group shared by all components on one label and reads each one back.
// A second label with no attributes shows what absence leaves behind.
TEST(XmlReaderTest, AppliesTheCommonGroup) {
  test::DocumentFiles files;
  ASSERT_TRUE(files.read(
      "<label name='all' x='3' y='4' width='50' height='20' minimum-width='100' maximum-width='300' "
      "maximum-height='-5' preferred-width='80' preferred-height='30' enabled='false' focusable='false' "
      "visible='false' background-color='#102030' foreground-color='#f008' font-family='Serif' "
      "font-size='17' "
      "font-style='bold-italic' tool-tip-text='Tip'/>"
      "<label name='none'/>"));
  auto* all = files.find<ui::Label>("all");
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->getX(), 3);
  EXPECT_EQ(all->getY(), 4);
  EXPECT_EQ(all->getWidth(), 50);
  EXPECT_EQ(all->getHeight(), 20);
  // minimum-width alone leaves the height of the pair at 0. maximum-height='-5' also reads back as
  // a height of 0.
  EXPECT_EQ(all->getMinimumSize(), ui::Dimension(100, 0));
  EXPECT_EQ(all->getMaximumSize(), ui::Dimension(300, 0));
  EXPECT_EQ(all->getPreferredSize(), ui::Dimension(80, 30));
  EXPECT_FALSE(all->isEnabled());
  EXPECT_FALSE(all->isFocusable());
  EXPECT_FALSE(all->isVisible());
  // '#102030' has two hex digits per channel, so red is 0x10/255, green 0x20/255 and blue
  // 0x30/255, with alpha defaulting to 1.
  expectColor(all->getBackgroundColor(), ui::Color(0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1.0f));
  // '#f008' has one digit per channel, counted in fifteenths: red 15/15 = 1, green and blue 0,
  // alpha 8/15.
  expectColor(all->getForegroundColor(), ui::Color(1.0f, 0.0f, 0.0f, 8.0f / 15));
  ASSERT_NE(all->getFont(), nullptr);
  EXPECT_STREQ(all->getFont()->getFamily(), "Serif");
  EXPECT_EQ(all->getFont()->getSize(), 17);
  EXPECT_EQ(all->getFont()->getStyle(), ui::FONT_STYLE_BOLD | ui::FONT_STYLE_ITALIC);
  EXPECT_STREQ(all->getToolTipText(), "Tip");

  // Absent attributes keep what the component had, font included, and the size pairs stay unset.
  ui::Label fresh;
  auto* none = files.find<ui::Label>("none");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->getMinimumSize(), fresh.getMinimumSize());
  EXPECT_EQ(none->getPreferredSize(), fresh.getPreferredSize());
  EXPECT_TRUE(none->isVisible());
  ASSERT_NE(none->getFont(), nullptr);
  ASSERT_NE(fresh.getFont(), nullptr);
  // The two fonts are distinct objects, yet their family and size match those of a fresh label.
  EXPECT_NE(none->getFont(), fresh.getFont());
  EXPECT_STREQ(none->getFont()->getFamily(), fresh.getFont()->getFamily());
  EXPECT_EQ(none->getFont()->getSize(), fresh.getFont()->getSize());
}

TEST(XmlReaderTest, BadColoursKeepTheDefaultWithAWarning) {
  test::DocumentFiles files;
  test::LogCapture log;
  ASSERT_TRUE(
      files.read("<label name='a' background-color='red'/>\n\n<label name='b' foreground-color='#12345'/>"));
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{"XmlReader: failed to parse color attribute (line 1).",
                                      "XmlReader: failed to parse color attribute (line 3)."}));
  ui::Label fresh;
  expectColor(files.find<ui::Label>("a")->getBackgroundColor(), fresh.getBackgroundColor());
  expectColor(files.find<ui::Label>("b")->getForegroundColor(), fresh.getForegroundColor());
}

// When the border attribute is absent, the default border of a fresh Button is kept; 'none' and an
// unrecognised value such as 'groove' both leave no border. 'empty' takes border-insets, or zero
// insets without them. 'line' takes colour, thickness and rounding, which default to white, 1 and
// square corners.
TEST(XmlReaderTest, AppliesBorders) {
  test::DocumentFiles files;
  ASSERT_TRUE(files.read(
      "<button name='absent'/><button name='none' border='none'/><button name='other' border='groove'/>"
      "<button name='empty' border='empty' border-insets='1,2,3,4'/><button name='empty-default' "
      "border='empty'/>"
      "<button name='line' border='line' line-border-color='#00f' line-border-thickness='3' "
      "line-border-rounded='true'/><button name='line-default' border='line'/>"));
  ui::Button fresh;
  ASSERT_NE(fresh.getBorder(), nullptr);
  EXPECT_NE(files.find<ui::Button>("absent")->getBorder(), nullptr);
  EXPECT_EQ(files.find<ui::Button>("none")->getBorder(), nullptr);
  EXPECT_EQ(files.find<ui::Button>("other")->getBorder(), nullptr);
  auto* empty = dynamic_cast<ui::EmptyBorder*>(files.find<ui::Button>("empty")->getBorder());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getBorderInsets(fresh), ui::Insets(1, 2, 3, 4));
  auto* emptyDefault = dynamic_cast<ui::EmptyBorder*>(files.find<ui::Button>("empty-default")->getBorder());
  ASSERT_NE(emptyDefault, nullptr);
  EXPECT_EQ(emptyDefault->getBorderInsets(fresh), ui::Insets(0, 0, 0, 0));
  auto* line = dynamic_cast<ui::LineBorder*>(files.find<ui::Button>("line")->getBorder());
  ASSERT_NE(line, nullptr);
  expectColor(line->getLineColor(), ui::Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(line->getThickness(), 3);
  EXPECT_TRUE(line->getRoundedCorners());
  auto* lineDefault = dynamic_cast<ui::LineBorder*>(files.find<ui::Button>("line-default")->getBorder());
  ASSERT_NE(lineDefault, nullptr);
  expectColor(lineDefault->getLineColor(), ui::Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(lineDefault->getThickness(), 1);
  EXPECT_FALSE(lineDefault->getRoundedCorners());
  // The component holds the only reference: the reader kept none.
  EXPECT_EQ(line->getRefCount(), 1);
}

// Each layout name installs its class and reads that class's prefixed attributes. A box axis of
// 'z' is not recognised, so the box keeps AXIS_X and alignment 0.5. A grid with no counts has 1
// row, 0 columns and gaps of 6, and negative grid gaps are kept as given.
TEST(XmlReaderTest, InstallsLayouts) {
  test::DocumentFiles files;
  ASSERT_TRUE(files.read(
      "<panel name='absolute' layout='absolute'/>"
      "<panel name='border' layout='border' border-layout-horizontal-gap='7' border-layout-vertical-gap='9'/>"
      "<panel name='box' layout='box' box-layout-axis='Y' box-layout-alignment='0.25'/>"
      "<panel name='box-default' layout='box' box-layout-axis='z'/>"
      "<panel name='card' layout='card'/>"
      "<panel name='flow' layout='flow' flow-layout-alignment='right' flow-layout-horizontal-gap='11' "
      "flow-layout-vertical-gap='12'/>"
      "<panel name='grid' layout='grid' grid-layout-row-count='2' grid-layout-column-count='3' "
      "grid-layout-horizontal-gap='-4' grid-layout-vertical-gap='8'/>"
      "<panel name='grid-default' layout='grid'/>"
      "<panel name='capitals' layout='BORDER'/>"));
  EXPECT_NE(dynamic_cast<ui::AbsoluteLayout*>(files.find<ui::Panel>("absolute")->getLayout()), nullptr);
  auto* border = dynamic_cast<ui::BorderLayout*>(files.find<ui::Panel>("border")->getLayout());
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->getHorizontalGap(), 7);
  EXPECT_EQ(border->getVerticalGap(), 9);
  auto* box = dynamic_cast<ui::BoxLayout*>(files.find<ui::Panel>("box")->getLayout());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getAxis(), ui::AXIS_Y);
  EXPECT_DOUBLE_EQ(box->getAlignment(), 0.25);
  auto* boxDefault = dynamic_cast<ui::BoxLayout*>(files.find<ui::Panel>("box-default")->getLayout());
  ASSERT_NE(boxDefault, nullptr);
  EXPECT_EQ(boxDefault->getAxis(), ui::AXIS_X);
  EXPECT_DOUBLE_EQ(boxDefault->getAlignment(), 0.5);
  EXPECT_NE(dynamic_cast<ui::CardLayout*>(files.find<ui::Panel>("card")->getLayout()), nullptr);
  auto* flow = dynamic_cast<ui::FlowLayout*>(files.find<ui::Panel>("flow")->getLayout());
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(flow->getAlignment(), ui::ALIGN_HORIZONTAL_RIGHT);
  EXPECT_EQ(flow->getHorizontalGap(), 11);
  EXPECT_EQ(flow->getVerticalGap(), 12);
  auto* grid = dynamic_cast<ui::GridLayout*>(files.find<ui::Panel>("grid")->getLayout());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getRowCount(), 2u);
  EXPECT_EQ(grid->getColumnCount(), 3u);
  EXPECT_EQ(grid->getHorizontalGap(), -4);
  EXPECT_EQ(grid->getVerticalGap(), 8);
  auto* gridDefault = dynamic_cast<ui::GridLayout*>(files.find<ui::Panel>("grid-default")->getLayout());
  ASSERT_NE(gridDefault, nullptr);
  EXPECT_EQ(gridDefault->getRowCount(), 1u);
  EXPECT_EQ(gridDefault->getColumnCount(), 0u);
  EXPECT_EQ(gridDefault->getHorizontalGap(), 6);
  EXPECT_EQ(gridDefault->getVerticalGap(), 6);
  // Layout names are matched in lowercase only. 'BORDER' installs nothing, so the panel keeps
  // whatever layout class a fresh Panel has; typeid on the dereferenced pointers compares the
  // dynamic types.
  ui::Panel fresh;
  auto* capitals = files.find<ui::Panel>("capitals");
  EXPECT_EQ(typeid(*capitals->getLayout()), typeid(*fresh.getLayout()));
}

// Negative row and column counts are stored as 0 and 0. With both at zero, the three buttons are
// expected to share one row. border='none' keeps the panel's own border out of the arithmetic, so
// the cells start at the panel's corner.
TEST(XmlReaderTest, AGridWithNegativeCountsLaysOutAsOneRow) {
  test::DocumentFiles files;
  ASSERT_TRUE(
      files.read("<panel name='grid' layout='grid' grid-layout-row-count='-2' grid-layout-column-count='-3' "
                 "border='none'><button name='a'/><button name='b'/><button name='c'/></panel>"));
  auto* panel = files.find<ui::Panel>("grid");
  auto* grid = dynamic_cast<ui::GridLayout*>(panel->getLayout());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getRowCount(), 0u);
  EXPECT_EQ(grid->getColumnCount(), 0u);
  // The layout divides the panel's current size, so the size must be set before the layout runs.
  panel->setSize(312, 40);
  // Off screen nothing validates, so the installed layout is run directly.
  panel->getLayout()->layoutContainer(*panel);
  // Three cells across 312 units with two gaps of 6: 100 each, all on the first row.
  char const* const names[] = {"a", "b", "c"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(names[k]);
    ui::Component* button = files.document().getComponentByName(names[k]);
    // Each cell starts one width plus one gap after the previous one, 100 + 6 = 106, giving x = 0,
    // 106 and 212. Every cell takes the full height of 40.
    EXPECT_EQ(button->getBounds(), ui::Rectangle(106 * k, 0, 100, 40));
  }
}

// In a border-layout panel, only children wrapped in an area element are added. The bare button
// loose is still built and named, but it has no parent, so the panel holds 3 children. Zero gaps
// and no border keep the arithmetic exact.
TEST(XmlReaderTest, BorderLayoutsTakeOnlyTheirAreas) {
  test::DocumentFiles files;
  ASSERT_TRUE(files.read(
      "<panel name='p' layout='border' border='none' border-layout-horizontal-gap='0' "
      "border-layout-vertical-gap='0'><button name='loose'/><north><label name='top' preferred-height='30'/>"
      "</north><center><label name='middle'/></center><west><label name='left' preferred-width='20'/></west>"
      "</panel>"));
  auto* panel = files.find<ui::Panel>("p");
  ASSERT_NE(dynamic_cast<ui::BorderLayout*>(panel->getLayout()), nullptr);
  ui::Component* loose = files.document().getComponentByName("loose");
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->getParent(), nullptr);
  ASSERT_EQ(panel->getComponentCount(), 3u);
  panel->setSize(200, 100);
  // Off screen nothing validates, so the installed layout is run directly.
  panel->getLayout()->layoutContainer(*panel);
  // Each child's bounds show the area it was added to.
  EXPECT_EQ(files.document().getComponentByName("top")->getBounds(), ui::Rectangle(0, 0, 200, 30));
  EXPECT_EQ(files.document().getComponentByName("left")->getBounds(), ui::Rectangle(0, 30, 20, 70));
  EXPECT_EQ(files.document().getComponentByName("middle")->getBounds(), ui::Rectangle(20, 30, 180, 70));
}

// A child of layered-pane outside any layer element goes to layer 0. Each layer element takes the
// next number, counting from 0. So plain and l0 share layer 0, and both l1 labels are on layer 1.
// All four are direct children of the pane.
TEST(XmlReaderTest, LayeredPanesNumberTheirLayers) {
  test::DocumentFiles files;
  ASSERT_TRUE(
      files.read("<layered-pane name='pane'><label name='plain'/><layer><label name='l0'/></layer>"
                 "<layer><label name='l1a'/><label name='l1b'/></layer></layered-pane>"));
  auto* pane = files.find<ui::LayeredPane>("pane");
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->getComponentCount(), 4u);
  EXPECT_EQ(pane->getLayer(files.document().getComponentByName("plain")), 0);
  EXPECT_EQ(pane->getLayer(files.document().getComponentByName("l0")), 0);
  EXPECT_EQ(pane->getLayer(files.document().getComponentByName("l1a")), 1);
  EXPECT_EQ(pane->getLayer(files.document().getComponentByName("l1b")), 1);
}

// Glue and rigid-area elements add Filler children in document order, but their names are not
// registered with the document. getComponentByName therefore finds none of them, though the name
// is still set on the Filler itself. The width and height of rigid-area become its preferred size.
// An unnamed vertical-glue still yields the filler at index 2.
TEST(XmlReaderTest, FillersAreResourcesNotComponents) {
  test::DocumentFiles files;
  ASSERT_TRUE(
      files.read("<box name='row'><horizontal-glue name='glue'/><rigid-area name='gap' width='8' "
                 "height='4'/><vertical-glue/><label name='end'/></box>"));
  auto* row = files.find<ui::Container>("row");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->getComponentCount(), 4u);
  EXPECT_EQ(files.document().getComponentByName("glue"), nullptr);
  EXPECT_EQ(files.document().getComponentByName("gap"), nullptr);
  auto* glue = dynamic_cast<ui::Filler*>(row->getComponent(0));
  ASSERT_NE(glue, nullptr);
  EXPECT_STREQ(glue->getName(), "glue");
  auto* gap = dynamic_cast<ui::Filler*>(row->getComponent(1));
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->getPreferredSize(), ui::Dimension(8, 4));
  EXPECT_NE(dynamic_cast<ui::Filler*>(row->getComponent(2)), nullptr);
  EXPECT_EQ(row->getComponent(3), files.document().getComponentByName("end"));
}

// Once the box kind is unregistered, the Document fails to create it and logs one line. The reader
// then skips that element with its children, so inside never exists. It carries on with the next
// sibling, and read still returns true.
TEST(XmlReaderTest, AnUnregisteredKindSkipsTheWholeElement) {
  test::DocumentFiles files;
  files.document().unregisterComponent("box");
  test::LogCapture log;
  ASSERT_TRUE(files.read("<box name='row'><label name='inside'/></box><label name='after'/>"));
  EXPECT_EQ(log.messages(),
            std::vector<std::string>{"Document: failed to create component of unknown type 'box'."});
  EXPECT_EQ(files.document().getComponentByName("row"), nullptr);
  EXPECT_EQ(files.document().getComponentByName("inside"), nullptr);
  EXPECT_NE(files.document().getComponentByName("after"), nullptr);
}

// margin='1,2,3,4' sets all four sides, then margin-left and margin-bottom each override one side,
// giving Insets(1, 20, 30, 4). A single margin value sets all four sides. 'LEFT' in capitals is
// not accepted and leaves the default alignment. check-box is a kind that can be built.
TEST(XmlReaderTest, AppliesTheButtonGroup) {
  test::DocumentFiles files;
  ASSERT_TRUE(files.read(
      "<toggle-button name='t' action-command='go' horizontal-alignment='left' "
      "horizontal-text-alignment='right' "
      "icon-text-gap='9' margin='1,2,3,4' margin-left='20' margin-bottom='30' rollover-enabled='false' "
      "selected='true' text='Press' vertical-alignment='top' vertical-text-alignment='bottom'/>"
      "<button name='b' margin='5' horizontal-alignment='LEFT'/><check-box name='c'/>"));
  auto* toggle = files.find<ui::ToggleButton>("t");
  ASSERT_NE(toggle, nullptr);
  EXPECT_STREQ(toggle->getActionCommand(), "go");
  EXPECT_EQ(toggle->getHorizontalAlignment(), ui::ALIGN_HORIZONTAL_LEFT);
  EXPECT_EQ(toggle->getHorizontalTextAlignment(), ui::ALIGN_HORIZONTAL_RIGHT);
  EXPECT_EQ(toggle->getIconTextGap(), 9);
  EXPECT_EQ(toggle->getMargin(), ui::Insets(1, 20, 30, 4));
  EXPECT_FALSE(toggle->isRolloverEnabled());
  EXPECT_TRUE(toggle->isSelected());
  EXPECT_STREQ(toggle->getText(), "Press");
  EXPECT_EQ(toggle->getVerticalAlignment(), ui::ALIGN_VERTICAL_TOP);
  EXPECT_EQ(toggle->getVerticalTextAlignment(), ui::ALIGN_VERTICAL_BOTTOM);
  ui::Button fresh;
  auto* button = files.find<ui::Button>("b");
  EXPECT_EQ(button->getMargin(), ui::Insets(5, 5, 5, 5));
  EXPECT_EQ(button->getHorizontalAlignment(), fresh.getHorizontalAlignment());
  EXPECT_EQ(button->getIcon(), nullptr);
  EXPECT_NE(files.document().getComponentByName("c"), nullptr);
}

// echo-char takes only the first character of '*x'. An empty echo-char keeps the default of a
// fresh TextField. A three-digit caret-color of '#0f0' gives pure green with alpha 1.
TEST(XmlReaderTest, AppliesTheLabelAndTextFieldGroups) {
  test::DocumentFiles files;
  ASSERT_TRUE(files.read(
      "<label name='l' horizontal-alignment='center' horizontal-text-alignment='left' icon-text-gap='2' "
      "text='Hi' "
      "vertical-alignment='bottom' vertical-text-alignment='top'/>"
      "<text-field name='f' caret-color='#0f0' column-count='12' echo-char='*x' horizontal-alignment='right' "
      "text='secret'/><text-field name='plain' echo-char=''/>"));
  auto* label = files.find<ui::Label>("l");
  EXPECT_EQ(label->getHorizontalAlignment(), ui::ALIGN_HORIZONTAL_CENTER);
  EXPECT_EQ(label->getHorizontalTextAlignment(), ui::ALIGN_HORIZONTAL_LEFT);
  EXPECT_EQ(label->getIconTextGap(), 2);
  EXPECT_STREQ(label->getText(), "Hi");
  EXPECT_EQ(label->getVerticalAlignment(), ui::ALIGN_VERTICAL_BOTTOM);
  EXPECT_EQ(label->getVerticalTextAlignment(), ui::ALIGN_VERTICAL_TOP);
  auto* field = files.find<ui::TextField>("f");
  expectColor(field->getCaretColor(), ui::Color(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(field->getColumnCount(), 12);
  EXPECT_EQ(field->getEchoChar(), '*');
  EXPECT_EQ(field->getHorizontalAlignment(), ui::ALIGN_HORIZONTAL_RIGHT);
  EXPECT_STREQ(field->getText(), "secret");
  ui::TextField fresh;
  EXPECT_EQ(files.find<ui::TextField>("plain")->getEchoChar(), fresh.getEchoChar());
}

// A panel-radius of 0 installs a RoundedPanelUi that reports a radius of 10, while a negative
// radius leaves the delegate of a fresh panel. tab-layout and tab-placement are accepted in
// lowercase only, so 'WRAP' and 'Bottom' keep the defaults. The label inside tabs becomes its one
// component.
TEST(XmlReaderTest, AppliesThePanelAndTabbedPaneGroups) {
  test::DocumentFiles files;
  ASSERT_TRUE(
      files.read("<panel name='round' panel-radius='0'/><panel name='square' panel-radius='-1'/>"
                 "<tabbed-pane name='tabs' tab-layout='wrap' tab-placement='left'><label/></tabbed-pane>"
                 "<tabbed-pane name='caps' tab-layout='WRAP' tab-placement='Bottom'/>"));
  auto* rounded = dynamic_cast<ui::RoundedPanelUi*>(files.find<ui::Panel>("round")->getUi());
  ASSERT_NE(rounded, nullptr);
  EXPECT_EQ(rounded->getRadius(), 10);
  ui::Panel fresh;
  EXPECT_EQ(typeid(*files.find<ui::Panel>("square")->getUi()), typeid(*fresh.getUi()));
  auto* tabs = files.find<ui::TabbedPane>("tabs");
  EXPECT_EQ(tabs->getTabLayoutPolicy(), ui::TAB_LAYOUT_WRAP);
  EXPECT_EQ(tabs->getTabPlacement(), ui::TAB_PLACEMENT_LEFT);
  EXPECT_EQ(tabs->getComponentCount(), 1u);
  ui::TabbedPane freshTabs;
  EXPECT_EQ(files.find<ui::TabbedPane>("caps")->getTabLayoutPolicy(), freshTabs.getTabLayoutPolicy());
  EXPECT_EQ(files.find<ui::TabbedPane>("caps")->getTabPlacement(), freshTabs.getTabPlacement());
}

// Inside a dial, each tick element appends a tick in order, using its angle, or 0 when the angle
// is absent. A tick marked selected becomes the selected index, here 1. Any other child element is
// skipped without being built.
TEST(XmlReaderTest, AppliesTheDialGroupAndItsTicks) {
  test::DocumentFiles files;
  ASSERT_TRUE(
      files.read("<dial name='d' action-command='turn' rollover-enabled='true'><tick angle='-45'/>"
                 "<label name='ignored'/><tick angle='30.5' selected='true'/><tick/></dial>"));
  auto* dial = files.find<ui::Dial>("d");
  ASSERT_NE(dial, nullptr);
  EXPECT_STREQ(dial->getActionCommand(), "turn");
  EXPECT_TRUE(dial->isRolloverEnabled());
  ASSERT_EQ(dial->getTickCount(), 3u);
  EXPECT_FLOAT_EQ(dial->getTickAngle(0), -45.0f);
  EXPECT_FLOAT_EQ(dial->getTickAngle(1), 30.5f);
  EXPECT_FLOAT_EQ(dial->getTickAngle(2), 0.0f);
  EXPECT_EQ(dial->getSelectedTick(), 1u);
  EXPECT_EQ(files.document().getComponentByName("ignored"), nullptr);
}

// In a combo box, each string element adds a string item, which is empty without a value. A
// component element such as label is built and becomes the item itself. An unknown element adds
// nothing, so the model holds 3 items. A list receives a DefaultListModel.
TEST(XmlReaderTest, FillsItemModels) {
  test::DocumentFiles files;
  ASSERT_TRUE(
      files.read("<combo-box name='combo'><string value='one'/><label name='item'/><string/>"
                 "<unknown/></combo-box><list name='list'><string value='a'/><string value='b'/></list>"));
  auto* combo = files.find<ui::ComboBox>("combo");
  ui::ComboBoxModel* model = combo->getModel();
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->getSize(), 3u);
  EXPECT_EQ(model->getElementAt(0)->toString(), "one");
  EXPECT_EQ(model->getElementAt(1), files.document().getComponentByName("item"));
  EXPECT_EQ(model->getElementAt(2)->toString(), "");
  auto* list = files.find<ui::List>("list");
  ASSERT_NE(dynamic_cast<ui::DefaultListModel*>(list->getModel()), nullptr);
  ASSERT_EQ(list->getModel()->getSize(), 2u);
  EXPECT_EQ(list->getModel()->getElementAt(1)->toString(), "b");
}

TEST(XmlReaderTest, FontElementsRegisterFontsForLaterElements) {
  test::DocumentFiles files;
  test::LogCapture log;
  ASSERT_TRUE(
      files.read("<font src='" + kVera + "Vera.ttf'/>\n<font src='" + kVera +
                 "VeraBd.ttf'/>\n<font/>\n<font src='missing.ttf'/>\n"
                 "<label name='l' font-family='Bitstream Vera Sans' font-size='20' font-style='bold'/>"));
  EXPECT_EQ(log.messages(), (std::vector<std::string>{"XmlReader: failed to register font (line 2).",
                                                      "XmlReader: font has empty 'src' attribute (line 3).",
                                                      "XmlReader: failed to load font (line 4)."}));
  ui::FontFile* registered = files.document().getFont("Bitstream Vera Sans");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(std::string(registered->getPath()), kVera + "Vera.ttf");
  // The label's font is a FontFile with the registered path, carrying the size and style that the
  // label's own attributes set.
  auto* font = dynamic_cast<ui::FontFile*>(files.find<ui::Label>("l")->getFont());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(std::string(font->getPath()), kVera + "Vera.ttf");
  EXPECT_EQ(font->getSize(), 20);
  EXPECT_EQ(font->getStyle(), ui::FONT_STYLE_BOLD);
}

// Scripts run in document order, at the point where each appears, in a state that persists through
// the read. The inline script sets order, the CDATA body checks it and advances it, and the src
// file sets fromFile. Each failing script logs one line with its line number, and a src script's
// line also names the file path. read still returns true.
TEST(XmlReaderTest, ScriptsSeeWhatWasBuiltBeforeThem) {
  test::DocumentFiles files;
  files.dir().write("check.lua", "fromFile = true");
  files.dir().write("broken.lua", "this is not lua");
  test::LogCapture log;
  ASSERT_TRUE(
      files.read("<script>order = 'first'</script><label name='a'/>"
                 "<script><![CDATA[if order == 'first' then order = 'second' end]]></script>"
                 "<script src='check.lua'/>\n<script src='broken.lua'/>\n<script>error('x')</script>"));
  std::vector<std::string> const messages = log.messages();
  // Only the two failure lines are pinned. The count is a lower bound because the failures may log
  // other lines as well.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(log.count("XmlReader: failed to run script '" + files.dir().path("broken.lua") + "' (line 2)."),
            1);
  EXPECT_EQ(log.count("XmlReader: failed to run script (line 3)."), 1);
  // Running a script on the document after the read shows that the globals set during the read
  // survive.
  EXPECT_TRUE(files.document().runScript("assert(order == 'second' and fromFile)"));
}

}  // namespace
