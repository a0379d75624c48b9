/*
 * Reads widget-specific attributes of a UI-document element and pushes them into a button, label,
 * text field, panel, tabbed pane or dial through that widget's setters. Keyword attributes are
 * matched against a small word table, and the index found selects the entry at the same position
 * in a parallel value table. Icons and images are loaded through the resources object. Integers,
 * booleans, colors and text fall back to the widget's current value. A dial also gains one tick
 * for each "tick" child element, appended after the ticks it already has.
 */
#include "ui/document/detail/XmlWidgetAttributes.h"

#include "ui/document/detail/XmlElement.h"
#include "ui/document/detail/XmlResources.h"
#include "ui/toolkit/widgets/ImageIcon.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/RoundedPanelUi.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/text/TextField.h"

namespace ui::detail {

namespace {

// Calls `set` with the alignment the attribute names; leaves the property alone otherwise.
template <typename Setter>
void applyHorizontalAlignment(XmlElement const& element, char const* attribute, Setter set) {
  // The two tables are parallel: the index getWord finds in `words` picks the same index in
  // `values`, so reordering one table without the other swaps alignments.
  static char const* const words[] = {"left", "right", "center"};
  static HorizontalAlignment const values[] = {ALIGN_HORIZONTAL_LEFT, ALIGN_HORIZONTAL_RIGHT,
                                               ALIGN_HORIZONTAL_CENTER};
  // Only a non-negative index is used; a negative one leaves the property untouched and `set` is
  // never called.
  int const word = element.getWord(attribute, words, 3);
  if (word >= 0) {
    set(values[word]);
  }
}

template <typename Setter>
void applyVerticalAlignment(XmlElement const& element, char const* attribute, Setter set) {
  // Same scheme as the horizontal tables, with top, bottom and center at indices 0, 1 and 2.
  static char const* const words[] = {"top", "bottom", "center"};
  static VerticalAlignment const values[] = {ALIGN_VERTICAL_TOP, ALIGN_VERTICAL_BOTTOM,
                                             ALIGN_VERTICAL_CENTER};
  int const word = element.getWord(attribute, words, 3);
  if (word >= 0) {
    set(values[word]);
  }
}

// Calls `set` with a new icon of the attribute's image, only when it loads.
template <typename Setter>
void applyIcon(XmlElement const& element, XmlResources& resources, char const* attribute, Setter set) {
  // A null image skips the setter, so the widget keeps its present icon. The adopting Ref is a
  // temporary that is destroyed at the end of the `set` statement.
  util::Ref<Image> const image = resources.loadImage(element, attribute);
  if (image) {
    set(util::Ref<Icon>::adopt(new ImageIcon(image.get())).get());
  }
}

// Turns a null current text into an empty string so it can serve as getText's default; the
// caller's `.c_str()` of the result is valid only within its own statement.
std::string currentText(char const* text) {
  return text ? text : "";
}

// The attribute's text, else the current one: a property without a text stays without one.
template <typename Setter>
void applyTextOrCurrent(XmlElement const& element, char const* attribute, char const* current, Setter set) {
  std::optional<std::string> value = element.getAttribute(attribute);
  // Example: with no attribute and a current value of "save", "save" is set again; with no
  // attribute and a null current value, `set(nullptr)` is called, so the property stays unset
  // rather than becoming empty.
  if (!value && current) {
    value = current;
  }
  set(value ? value->c_str() : nullptr);
}

}  // namespace

// Attributes are applied in alphabetical order of name. The integer, boolean and text setters run
// even when their attribute is absent, receiving the current value back.
void applyButtonAttributes(XmlElement const& element, XmlResources& resources, AbstractButton& button) {
  applyTextOrCurrent(element, "action-command", button.getActionCommand(),
                     [&](char const* command) { button.setActionCommand(command); });
  applyIcon(element, resources, "disabled-icon", [&](Icon* icon) { button.setDisabledIcon(icon); });
  applyIcon(element, resources, "disabled-selected-icon",
            [&](Icon* icon) { button.setDisabledSelectedIcon(icon); });
  applyHorizontalAlignment(element, "horizontal-alignment",
                           [&](auto a) { button.setHorizontalAlignment(a); });
  applyHorizontalAlignment(element, "horizontal-text-alignment",
                           [&](auto a) { button.setHorizontalTextAlignment(a); });
  applyIcon(element, resources, "icon", [&](Icon* icon) { button.setIcon(icon); });
  button.setIconTextGap(element.getInteger("icon-text-gap", button.getIconTextGap()));
  // The whole "margin" value is read first, and the per-side attributes then override single
  // sides; e.g. margin-left alone changes only the left inset and keeps the other three.
  Insets margin = element.getInsets("margin", button.getMargin());
  margin.top = element.getInteger("margin-top", margin.top);
  margin.left = element.getInteger("margin-left", margin.left);
  margin.right = element.getInteger("margin-right", margin.right);
  margin.bottom = element.getInteger("margin-bottom", margin.bottom);
  button.setMargin(margin);
  applyIcon(element, resources, "pressed-icon", [&](Icon* icon) { button.setPressedIcon(icon); });
  button.setRolloverEnabled(element.getBoolean("rollover-enabled", button.isRolloverEnabled()));
  applyIcon(element, resources, "rollover-icon", [&](Icon* icon) { button.setRolloverIcon(icon); });
  applyIcon(element, resources, "rollover-selected-icon",
            [&](Icon* icon) { button.setRolloverSelectedIcon(icon); });
  button.setSelected(element.getBoolean("selected", button.isSelected()));
  applyIcon(element, resources, "selected-icon", [&](Icon* icon) { button.setSelectedIcon(icon); });
  // The default is the current text, with null read as empty; so a button with no text and no
  // attribute ends up with an empty text, unlike the action command.
  button.setText(element.getText("text", currentText(button.getText()).c_str()).c_str());
  applyVerticalAlignment(element, "vertical-alignment", [&](auto a) { button.setVerticalAlignment(a); });
  applyVerticalAlignment(element, "vertical-text-alignment",
                         [&](auto a) { button.setVerticalTextAlignment(a); });
}

// Label counterpart of the button group, without action command, margin, rollover, selection or
// the pressed and selected icons.
void applyLabelAttributes(XmlElement const& element, XmlResources& resources, Label& label) {
  applyIcon(element, resources, "disabled-icon", [&](Icon* icon) { label.setDisabledIcon(icon); });
  applyHorizontalAlignment(element, "horizontal-alignment", [&](auto a) { label.setHorizontalAlignment(a); });
  applyHorizontalAlignment(element, "horizontal-text-alignment",
                           [&](auto a) { label.setHorizontalTextAlignment(a); });
  applyIcon(element, resources, "icon", [&](Icon* icon) { label.setIcon(icon); });
  label.setIconTextGap(element.getInteger("icon-text-gap", label.getIconTextGap()));
  label.setText(element.getText("text", currentText(label.getText()).c_str()).c_str());
  applyVerticalAlignment(element, "vertical-alignment", [&](auto a) { label.setVerticalAlignment(a); });
  applyVerticalAlignment(element, "vertical-text-alignment",
                         [&](auto a) { label.setVerticalTextAlignment(a); });
}

void applyTextFieldAttributes(XmlElement const& element, TextField& field) {
  field.setCaretColor(element.getColor("caret-color", field.getCaretColor()));
  field.setColumnCount(element.getInteger("column-count", field.getColumnCount()));
  // Only the first character of "echo-char" is used, e.g. "*x" sets '*'; an empty or absent value
  // leaves the echo character as it is.
  std::string const echo = element.getText("echo-char", "");
  if (!echo.empty()) {
    field.setEchoChar(echo[0]);
  }
  applyHorizontalAlignment(element, "horizontal-alignment", [&](auto a) { field.setHorizontalAlignment(a); });
  field.setScrollOffset(element.getInteger("scroll-offset", field.getScrollOffset()));
  // Falls back to the field's current text when the attribute is absent.
  field.setText(element.getText("text", field.getText()).c_str());
}

void applyPanelAttributes(XmlElement const& element, XmlResources& resources, Panel& panel) {
  // A background image that fails to load keeps the panel's present one.
  util::Ref<Image> const image = resources.loadImage(element, "background-image");
  if (image) {
    panel.setBackgroundImage(image.get());
  }
  // The value only switches the rounded look on; the radius is the delegate's own.
  if (element.getInteger("panel-radius", -1) >= 0) {
    // The default of -1 marks the attribute as absent, so a value of 0 also switches the rounded
    // look on; each call installs a fresh delegate.
    panel.setUi(util::Ref<ComponentUi>::adopt(new RoundedPanelUi(10)).get());
  }
}

void applyTabbedPaneAttributes(XmlElement const& element, TabbedPane& pane) {
  // Parallel tables again: "scroll" maps to TAB_LAYOUT_SCROLL and "wrap" to TAB_LAYOUT_WRAP; a
  // negative index leaves the policy unchanged.
  static char const* const layouts[] = {"scroll", "wrap"};
  static TabLayout const layoutValues[] = {TAB_LAYOUT_SCROLL, TAB_LAYOUT_WRAP};
  int const layout = element.getWord("tab-layout", layouts, 2);
  if (layout >= 0) {
    pane.setTabLayoutPolicy(layoutValues[layout]);
  }
  // The placement words are in alphabetical order, and the value table must follow the same order.
  static char const* const placements[] = {"bottom", "left", "right", "top"};
  static TabPlacement const placementValues[] = {TAB_PLACEMENT_BOTTOM, TAB_PLACEMENT_LEFT,
                                                 TAB_PLACEMENT_RIGHT, TAB_PLACEMENT_TOP};
  int const placement = element.getWord("tab-placement", placements, 4);
  if (placement >= 0) {
    pane.setTabPlacement(placementValues[placement]);
  }
}

void applyDialAttributes(XmlElement const& element, XmlResources& resources, Dial& dial) {
  applyTextOrCurrent(element, "action-command", dial.getActionCommand(),
                     [&](char const* command) { dial.setActionCommand(command); });
  dial.setRolloverEnabled(element.getBoolean("rollover-enabled", dial.isRolloverEnabled()));
  // Walks only the direct children of the raw node; non-element nodes and elements with other
  // names are skipped.
  for (xmlNode* child = element.getNode()->children; child; child = child->next) {
    if (!isXmlElement(child, "tick")) {
      continue;
    }
    XmlElement const tick(child);
    // Each tick is appended at index n, the count before this child; a dial that already has 2
    // ticks gets this child's tick at index 2, and applying the group twice doubles the ticks.
    unsigned int const n = dial.getTickCount();
    dial.setTickCount(n + 1);
    // The angle defaults to 0 when absent and is narrowed from double to float.
    dial.setTickAngle(n, static_cast<float>(tick.getReal("angle", 0)));
    applyIcon(tick, resources, "disabled-icon", [&](Icon* icon) { dial.setDisabledIcon(n, icon); });
    applyIcon(tick, resources, "icon", [&](Icon* icon) { dial.setIcon(n, icon); });
    applyIcon(tick, resources, "pressed-icon", [&](Icon* icon) { dial.setPressedIcon(n, icon); });
    applyIcon(tick, resources, "rollover-icon", [&](Icon* icon) { dial.setRolloverIcon(n, icon); });
    // Only the exact text "true" selects a tick; setSelectedTick is called once for each such
    // tick, in document order.
    if (tick.getText("selected", "") == "true") {
      dial.setSelectedTick(n);
    }
  }
}

}  // namespace ui::detail
