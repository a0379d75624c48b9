/*
 * Fills a native panel's content pane with six titled sections in a two-row, three-column grid.
 * makeSection builds each framed section and hands back its column, and each fill function adds
 * rows of widgets to that column through addRow and addTo. Three fill functions return a widget
 * the gallery keeps: the Play button, the target field and the presets combo box. start uses them
 * once the panel is up to focus the field and select text, open the combo box's popup and place
 * the button's tool tip on the layered pane. The destructor takes that tip off its parent again.
 */
#include "tools/uidemo/Gallery.h"

#include "tools/uidemo/DemoComponents.h"
#include <cstdio>

#include "ui/core/String.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/layouts/GridLayout.h"
#include "ui/toolkit/widgets/Box.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LineBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/Separator.h"
#include "ui/toolkit/widgets/SpinnerIcon.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/CheckBox.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/buttons/ToggleButton.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/DefaultListCellRenderer.h"
#include "ui/toolkit/widgets/lists/DefaultListModel.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/widgets/scrolling/ScrollBar.h"
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/scrolling/Viewport.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/NativePanel.h"

namespace uidemo {

namespace {

// The combo box lists these in order and starts on index 2, the third entry.
char const* const kPresets[] = {"EBU R 128",  "EBU R 128 S1", "ATSC A/85",  "TR-B32",
                                "ARIB TR-B32", "OP-59",        "Streaming"};
// Eight readings for the scrolled list, which starts with index 1 selected.
char const* const kReadings[] = {"Momentary",  "Short-term", "Integrated", "Range",
                                 "True peak L", "True peak R", "Maximum momentary", "Maximum short-term"};
// The layer for the tool tip on the layered pane, passed by address as the add constraint.
int const kTooltipLayer = 300;
// Seven dial positions. fillRanges spaces them 35 degrees apart from 210 down to 0, so the pointer
// sweeps from below nine o'clock, over the top, to three o'clock.
int const kDialTicks = 7;

template <typename T>
util::Ref<T> make(T* object) {
  return util::Ref<T>::adopt(object);
}

// A titled group: the title above, the widgets below in a column of rows at their preferred
// heights.
util::Ref<ui::Box> makeSection(ui::Container& parent, char const* title) {
  auto section = make(new ui::Panel());
  section->setName(title);
  section->setLayout(make(new ui::BorderLayout()).get());
  section->setBorder(make(new ui::LineBorder(ui::Color(0.8f, 0.8f, 0.8f))).get());
  auto caption = make(new ui::Label(title));
  caption->setHorizontalAlignment(ui::ALIGN_HORIZONTAL_LEFT);
  caption->setForegroundColor(ui::Color(0.35f, 0.35f, 0.35f));
  caption->setBorder(make(new ui::EmptyBorder(4, 8, 2, 8)).get());
  auto const north = ui::BORDER_LAYOUT_LOCATION_NORTH;
  section->add(caption.get(), &north);
  auto body = make(new ui::Box(ui::AXIS_Y));
  body->setBorder(make(new ui::EmptyBorder(2, 4, 4, 4)).get());
  auto const center = ui::BORDER_LAYOUT_LOCATION_CENTER;
  // The column sits in the north slot of an inner BorderLayout panel, which gives it its preferred
  // height rather than stretching it over the whole section.
  auto top = make(new ui::Panel());
  top->setLayout(make(new ui::BorderLayout()).get());
  top->setBorder(nullptr);
  top->add(body.get(), &north);
  section->add(top.get(), &center);
  parent.add(section.get());
  // Callers fill the returned column, not the section.
  return body;
}

// A row of widgets at their preferred sizes, left aligned.
util::Ref<ui::Panel> addRow(ui::Container& column) {
  auto row = make(new ui::Panel());
  auto flow = make(new ui::FlowLayout());
  flow->setAlignment(ui::ALIGN_HORIZONTAL_LEFT);
  row->setLayout(flow.get());
  // Rows drop the default border, so only the section frame shows.
  row->setBorder(nullptr);
  column.add(row.get());
  return row;
}

template <typename T>
util::Ref<T> addTo(ui::Container& row, T* widget, char const* name) {
  // The Ref keeps the widget's own type, so callers can chain type-specific setters such as
  // setSelected onto the result.
  auto held = make(widget);
  held->setName(name);
  row.add(held.get());
  return held;
}

// Answers the button that shows a tool tip.
util::Ref<ui::Component> fillButtons(ui::Container& column) {
  auto row = addRow(column);
  auto play = addTo(*row, new ui::Button("Play"), "play");
  play->setToolTipText("Starts the measurement");
  // Each widget is set to a different state, so disabled, selected and plain buttons sit side by
  // side.
  addTo(*row, new ui::Button("Reset"), "reset")->setEnabled(false);
  addTo(*row, new ui::ToggleButton("Hold"), "hold")->setSelected(true);
  row = addRow(column);
  addTo(*row, new ui::CheckBox("Gate"), "gate")->setSelected(true);
  addTo(*row, new ui::CheckBox("Relative"), "relative");
  auto locked = addTo(*row, new ui::CheckBox("Locked"), "locked");
  locked->setSelected(true);
  locked->setEnabled(false);
  row = addRow(column);
  auto loop = addTo(*row, new ui::ToggleButton("Loop"), "loop");
  loop->setSelected(true);
  loop->setEnabled(false);
  addTo(*row, new ui::Label("Disabled toggle, selected"), "loopLabel");
  return play;
}

util::Ref<ui::TextField> fillText(ui::Container& column) {
  auto row = addRow(column);
  addTo(*row, new ui::Label("Target"), "targetLabel");
  auto target = addTo(*row, new ui::TextField("-23.0 LUFS", 8), "target");
  row = addRow(column);
  addTo(*row, new ui::Label("Read-only"), "readOnlyLabel");
  addTo(*row, new ui::TextField("1.0 dBTP", 8), "readOnly")->setEnabled(false);
  row = addRow(column);
  addTo(*row, new ui::Label("Password"), "passwordLabel");
  addTo(*row, new ui::TextField("loudness", 8), "password")->setEchoChar('*');
  row = addRow(column);
  // Size 16 at 90 degrees, so the pointer stands straight up; the spinner icon is given this knob.
  auto knob = make<ui::Icon>(new KnobIcon(16, 90, true));
  auto spinner = addTo(*row, new ui::Label("Measuring"), "spinner");
  spinner->setIcon(make<ui::Icon>(new ui::SpinnerIcon(knob.get())).get());
  return target;
}

util::Ref<ui::ComboBox> fillChoices(ui::Container& column) {
  auto model = make(new ui::ComboBoxModel());
  for (char const* preset : kPresets) {
    // The combo box model holds each preset as its own String object.
    model->addElement(make(new ui::String(preset)).get());
  }
  auto row = addRow(column);
  auto presets = addTo(*row, new ui::ComboBox(model.get()), "presets");
  presets->setSelectedIndex(2);
  row = addRow(column);
  auto readings = make(new ui::DefaultListModel());
  for (char const* reading : kReadings) {
    readings->addElement(make(new ui::String(reading)).get());
  }
  auto list = make(new ui::List(readings.get()));
  list->setName("readings");
  list->setSelectedIndex(1);
  list->setBackgroundColor(ui::Color(1, 1, 1));
  // The fixed cell width of 164 fits inside the scroller's preferred width of 180 set below.
  list->setFixedCellWidth(164);
  // The alignment changes only when the list uses the default renderer; any other renderer is left
  // as it is.
  if (auto* renderer = dynamic_cast<ui::DefaultListCellRenderer*>(list->getCellRenderer())) {
    renderer->setHorizontalAlignment(ui::ALIGN_HORIZONTAL_LEFT);
  }
  auto scroller = addTo(*row, new ui::ScrollPane(), "readingsScroller");
  scroller->setViewportView(list.get());
  scroller->setPreferredSize(180, 92);
  return presets;
}

void fillRanges(ui::Container& column) {
  auto row = addRow(column);
  // One enabled dial and one disabled dial with identical ticks, so both icon sets can be
  // compared.
  for (bool enabled : {true, false}) {
    auto dial = addTo(*row, new ui::Dial(), enabled ? "level" : "levelDisabled");
    dial->setTickCount(kDialTicks);
    for (int tick = 0; tick < kDialTicks; ++tick) {
      // tick 0 gives 210, tick 4 gives 70 and tick 6 gives 0; the selected ticks below sit at 70
      // and 140 degrees.
      float const angle = 210.0f - 35.0f * static_cast<float>(tick);
      dial->setTickAngle(tick, angle);
      // Each tick has its own pair of icons, the enabled one coloured and the disabled one grey.
      dial->setIcon(tick, make<ui::Icon>(new KnobIcon(40, angle, true)).get());
      dial->setDisabledIcon(tick, make<ui::Icon>(new KnobIcon(40, angle, false)).get());
    }
    dial->setSelectedTick(enabled ? 4 : 2);
    dial->setEnabled(enabled);
  }
  column.add(make(new ui::Separator()).get());
  row = addRow(column);
  addTo(*row, new ui::ScrollBar(ui::ORIENT_HORIZONTAL, 30, 20, 0, 100), "range")->setPreferredSize(180, 12);
}

void fillScrolling(ui::Container& column) {
  auto sheet = make(new ui::Panel());
  // Twelve rows of three columns hold exactly the 36 labels added below, from "Cell 01" to "Cell
  // 36".
  sheet->setLayout(make(new ui::GridLayout(12, 3, 8, 4)).get());
  for (int i = 0; i < 36; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "Cell %02d", i + 1);
    sheet->add(make(new ui::Label(text)).get());
  }
  auto row = addRow(column);
  auto scroller = addTo(*row, new ui::ScrollPane(), "sheet");
  scroller->setViewportView(sheet.get());
  scroller->setPreferredSize(190, 140);
  // The view starts scrolled 20 units across and 40 units down, so both scroll bars start away
  // from zero.
  scroller->getViewport()->setViewPosition(ui::Point(20, 40));
}

void fillTabs(ui::Container& column) {
  auto row = addRow(column);
  auto tabs = addTo(*row, new ui::TabbedPane(), "tabs");
  // Every page gets a label with its title and a checkbox; index 1, the "Settings" page, is
  // selected below.
  for (char const* title : {"Meter", "Settings", "About"}) {
    auto page = make(new ui::Panel());
    page->add(make(new ui::Label(title)).get());
    page->add(make(new ui::CheckBox("Show variance")).get());
    tabs->add(page.get(), title, nullptr);
  }
  tabs->setSelectedIndex(1);
  tabs->setPreferredSize(190, 110);
}

}  // namespace

Gallery::Gallery(ui::NativePanel& panel) : panel_(&panel) {
  ui::Container& content = *panel.getContentPane();
  // Two rows of three cells, filled in the order of the six sections below.
  content.setLayout(make(new ui::GridLayout(2, 3, 8, 8)).get());
  content.setBorder(make(new ui::EmptyBorder(8, 8, 8, 8)).get());
  tipped_ = fillButtons(*makeSection(content, "Buttons"));
  focusedField_ = fillText(*makeSection(content, "Text"));
  openComboBox_ = fillChoices(*makeSection(content, "Choices"));
  fillRanges(*makeSection(content, "Dials and ranges"));
  fillScrolling(*makeSection(content, "Scrolling"));
  fillTabs(*makeSection(content, "Tabs"));
}

Gallery::~Gallery() {
  // A tip exists only after start, and it is removed only while it still has a parent.
  if (tip_ && tip_->getParent() != nullptr) {
    tip_->getParent()->remove(tip_.get());
  }
}

void Gallery::start() {
  // Layout runs first, because the tip position below is read from the button's laid-out width and
  // height.
  panel_->validate();
  focusedField_->requestFocusInWindow();
  // This selects the first five characters of "-23.0 LUFS", the numeric part.
  focusedField_->select(0, 5);
  openComboBox_->showPopup();
  if (tipped_) {
    tip_ = tipped_->createToolTip();
    // The tip is centred under the button, 10 units below its bottom edge, and converted to
    // layered-pane coordinates for placement.
    ui::Point const below(tipped_->getWidth() / 2, tipped_->getHeight() + 10);
    ui::Point const at = ui::Utilities::convertPoint(*tipped_, below, *panel_->getLayeredPane());
    // The tip is added at index 0 within its layer.
    panel_->getLayeredPane()->add(tip_.get(), 0, &kTooltipLayer);
    tip_->setLocation(at.x, at.y);
    tip_->setVisible(true);
  }
}

}  // namespace uidemo
