/*
 * Turns libxml2 element nodes into parts of the document: 'font' and 'script' elements are acted
 * on and yield nothing, glue and rigid-area elements become fillers kept as document resources,
 * and each name in kKindElements is created through the document's kind registry and then given
 * its attributes. Every built component first gets the common attributes, then, by its element's
 * group and only when its actual class allows, a layout and children, or button, dial, label,
 * panel, text-field, item or layer attributes. Children are built by recursion through build, so
 * nested elements, scripts included, are handled depth first in document order. Attributes absent
 * from an element keep the component's current values.
 */
#include "ui/document/detail/XmlBuilder.h"

#include <algorithm>
#include <cstring>

#include "ui/core/String.h"
#include "ui/document/Document.h"
#include "ui/document/detail/XmlElement.h"
#include "ui/document/detail/XmlResources.h"
#include "ui/document/detail/XmlWidgetAttributes.h"
#include "ui/graphics/FontFile.h"
#include "ui/toolkit/layouts/AbsoluteLayout.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/layouts/CardLayout.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/layouts/GridLayout.h"
#include "ui/toolkit/widgets/Box.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Filler.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LineBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/windows/LayeredPane.h"

namespace ui::detail {

namespace {

// What an element applies after the common group.
enum ElementGroups {
  // Only the common attributes.
  GROUPS_NONE,
  GROUPS_BUTTON,
  // Layout and children; the layered-pane, panel and tabbed-pane groups get these too before their
  // own attributes.
  GROUPS_CONTAINER,
  GROUPS_DIAL,
  GROUPS_ITEMS,
  GROUPS_LABEL,
  GROUPS_LAYERED_PANE,
  GROUPS_PANEL,
  GROUPS_TABBED_PANE,
  GROUPS_TEXT_FIELD
};

// Searched linearly by exact, case-sensitive name; an element not in the table builds nothing.
struct KindElement {
  char const* name;
  ElementGroups groups;
};

// The elements made through the document's kind registry, each of the kind of its name.
KindElement const kKindElements[] = {
    {"box", GROUPS_CONTAINER},
    {"button", GROUPS_BUTTON},
    {"check-box", GROUPS_BUTTON},
    {"combo-box", GROUPS_ITEMS},
    {"dial", GROUPS_DIAL},
    {"label", GROUPS_LABEL},
    {"layered-pane", GROUPS_LAYERED_PANE},
    {"list", GROUPS_ITEMS},
    {"panel", GROUPS_PANEL},
    {"scroll-pane", GROUPS_CONTAINER},
    {"separator", GROUPS_NONE},
    {"tabbed-pane", GROUPS_TABBED_PANE},
    {"text-field", GROUPS_TEXT_FIELD},
    {"toggle-button", GROUPS_BUTTON},
    {"viewport", GROUPS_CONTAINER},
};

struct BorderArea {
  char const* name;
  BorderLayoutLocation location;
};

// Inside a border-layout container, a child element with one of these names places all of its own
// children at that location, each with the same constraint.
BorderArea const kBorderAreas[] = {
    {"north", BORDER_LAYOUT_LOCATION_NORTH},   {"south", BORDER_LAYOUT_LOCATION_SOUTH},
    {"east", BORDER_LAYOUT_LOCATION_EAST},     {"west", BORDER_LAYOUT_LOCATION_WEST},
    {"center", BORDER_LAYOUT_LOCATION_CENTER},
};

// Sets a size pair unless both values are negative (or absent); a negative one becomes 0.
template <typename Setter>
void applySizePair(XmlElement const& element, char const* widthName, char const* heightName, Setter set) {
  // An absent attribute reads as -1; for example minimum-width="40" alone gives setMinimumSize(40,
  // 0), and neither attribute leaves the minimum size untouched.
  int const width = element.getInteger(widthName, -1);
  int const height = element.getInteger(heightName, -1);
  if (width >= 0 || height >= 0) {
    set(std::max(width, 0), std::max(height, 0));
  }
}

}  // namespace

Component* XmlBuilder::build(xmlNode* node) {
  // Text and comment nodes give null, so whitespace between elements is skipped everywhere build
  // is used.
  if (node == nullptr || node->type != XML_ELEMENT_NODE) {
    return nullptr;
  }
  XmlElement const element(node);
  char const* name = reinterpret_cast<char const*>(node->name);
  // Checked before fillers and the kind table, so 'font' and 'script' can never name a component
  // kind.
  if (std::strcmp(name, "font") == 0) {
    readFont(element);
    return nullptr;
  }
  if (std::strcmp(name, "script") == 0) {
    runScript(element);
    return nullptr;
  }
  // Fillers are matched before the kind table and bypass the registry, so they get the common
  // attributes only.
  if (Component* filler = buildFiller(element)) {
    return filler;
  }
  KindElement const* kind =
      std::find_if(std::begin(kKindElements), std::end(kKindElements),
                   [&](KindElement const& k) { return std::strcmp(k.name, name) == 0; });
  if (kind == std::end(kKindElements)) {
    return nullptr;
  }
  // A missing name attribute gives an empty name; the element's own name is the kind passed to the
  // registry.
  Component* component = document_.createComponent(element.getText("name", "").c_str(), kind->name);
  // When the kind is unknown or its allocator fails, the element's children are never visited, so
  // scripts and fonts nested inside it do not take effect.
  if (component == nullptr) {
    return nullptr;
  }
  // Common attributes come before layout and children, so children are added to a component that
  // is already named and sized.
  applyCommon(element, *component);
  // A kind re-registered with another class gets the groups its class can take.
  auto* container = dynamic_cast<Container*>(component);
  // For example a 'panel' element gets applyContainer here and applyPanelAttributes in the switch
  // below, while a 'button' never gets a layout.
  bool const containerGroup = kind->groups == GROUPS_CONTAINER || kind->groups == GROUPS_LAYERED_PANE ||
                              kind->groups == GROUPS_PANEL || kind->groups == GROUPS_TABBED_PANE;
  if (containerGroup && container) {
    applyContainer(element, *container);
  }
  // Each case casts again, so a kind whose registered class lacks the expected base gets only the
  // common and container attributes.
  switch (kind->groups) {
    case GROUPS_NONE:
    case GROUPS_CONTAINER:
      break;
    case GROUPS_BUTTON:
      if (auto* button = dynamic_cast<AbstractButton*>(component)) {
        applyButtonAttributes(element, resources_, *button);
      }
      break;
    case GROUPS_DIAL:
      if (auto* dial = dynamic_cast<Dial*>(component)) {
        applyDialAttributes(element, resources_, *dial);
      }
      break;
    case GROUPS_ITEMS:
      // applyItems does its own casting to ComboBox or List.
      applyItems(element, *component);
      break;
    case GROUPS_LABEL:
      if (auto* label = dynamic_cast<Label*>(component)) {
        applyLabelAttributes(element, resources_, *label);
      }
      break;
    case GROUPS_LAYERED_PANE:
      if (auto* pane = dynamic_cast<LayeredPane*>(component)) {
        addLayers(element, *pane);
      }
      break;
    case GROUPS_PANEL:
      if (auto* panel = dynamic_cast<Panel*>(component)) {
        applyPanelAttributes(element, resources_, *panel);
      }
      break;
    case GROUPS_TABBED_PANE:
      if (auto* pane = dynamic_cast<TabbedPane*>(component)) {
        applyTabbedPaneAttributes(element, *pane);
      }
      break;
    case GROUPS_TEXT_FIELD:
      if (auto* field = dynamic_cast<TextField*>(component)) {
        applyTextFieldAttributes(element, *field);
      }
      break;
  }
  return component;
}

// Returns null for every other element so that build goes on to the kind table.
Component* XmlBuilder::buildFiller(XmlElement const& element) {
  xmlNode const* node = element.getNode();
  util::Ref<Filler> filler;
  if (isXmlElement(node, "horizontal-glue")) {
    filler = Box::createHorizontalGlue();
  } else if (isXmlElement(node, "vertical-glue")) {
    filler = Box::createVerticalGlue();
  } else if (isXmlElement(node, "rigid-area")) {
    // A missing width or height gives an extent of 0 on that axis.
    filler = Box::createRigidArea(Dimension(element.getInteger("width", 0), element.getInteger("height", 0)));
  } else {
    return nullptr;
  }
  // Fillers are resources, not created components: getComponentByName does not see them.
  document_.addResource(filler.get());
  applyCommon(element, *filler);
  // The returned pointer stays valid through the resource reference the document holds, not
  // through a component record.
  return filler.get();
}

void XmlBuilder::applyCommon(XmlElement const& element, Component& component) {
  // Each attribute's default is the component's current value, so an absent attribute sets the
  // same value again.
  component.setName(element.getText("name", component.getName()).c_str());
  // Location and size are set as pairs; giving only x keeps the current y.
  component.setLocation(element.getInteger("x", component.getX()), element.getInteger("y", component.getY()));
  component.setSize(element.getInteger("width", component.getWidth()),
                    element.getInteger("height", component.getHeight()));
  applySizePair(element, "minimum-width", "minimum-height",
                [&](int w, int h) { component.setMinimumSize(w, h); });
  applySizePair(element, "maximum-width", "maximum-height",
                [&](int w, int h) { component.setMaximumSize(w, h); });
  applySizePair(element, "preferred-width", "preferred-height",
                [&](int w, int h) { component.setPreferredSize(w, h); });
  component.setEnabled(element.getBoolean("enabled", component.isEnabled()));
  component.setFocusable(element.getBoolean("focusable", component.isFocusable()));
  component.setVisible(element.getBoolean("visible", component.isVisible()));
  component.setBackgroundColor(element.getColor("background-color", component.getBackgroundColor()));
  component.setForegroundColor(element.getColor("foreground-color", component.getForegroundColor()));
  applyFont(element, component);
  applyBorder(element, component);
  char const* toolTip = component.getToolTipText();
  // A null tool tip is read as empty, so setToolTipText always receives text, possibly empty.
  component.setToolTipText(element.getText("tool-tip-text", toolTip ? toolTip : "").c_str());
}

void XmlBuilder::applyFont(XmlElement const& element, Component& component) {
  // Always sets a new font, even without font attributes: it rebuilds one from the current font's
  // family, size and style, or from an empty family and size 0 when there is no current font.
  Font const* current = component.getFont();
  std::string const family = element.getText("font-family", current ? current->getFamily() : "");
  int const size = element.getInteger("font-size", current ? current->getSize() : 0);
  static char const* const styles[] = {"plain", "bold", "italic", "bold-italic"};
  static int const styleValues[] = {FONT_STYLE_PLAIN, FONT_STYLE_BOLD, FONT_STYLE_ITALIC,
                                    FONT_STYLE_BOLD | FONT_STYLE_ITALIC};
  // A negative result means an absent or unknown word; for example 'bold-italic' gives index 3,
  // which maps to both style bits.
  int const styleWord = element.getWord("font-style", styles, 4);
  int const style =
      styleWord >= 0 ? styleValues[styleWord] : (current ? current->getStyle() : FONT_STYLE_PLAIN);
  // A family registered earlier by a font element derives from that font file; any other family is
  // constructed by name.
  FontFile const* registered = document_.getFont(family.c_str());
  util::Ref<Font> const font = registered ? registered->deriveFont(style, size)
                                          : util::Ref<Font>::adopt(new Font(family.c_str(), style, size));
  component.setFont(font.get());
}

void XmlBuilder::applyBorder(XmlElement const& element, Component& component) {
  std::string const word = element.getText("border", "");
  // An empty or missing border attribute leaves the current border alone.
  if (word.empty()) {
    return;
  }
  util::Ref<Border> border;
  // A word other than 'empty' or 'line' leaves border null, and setBorder is then called with
  // null.
  if (word == "empty") {
    border = util::Ref<Border>::adopt(new EmptyBorder(element.getInsets("border-insets", Insets())));
  } else if (word == "line") {
    // Defaults: a colour built from four 1.0 components, thickness 1, not rounded.
    border = util::Ref<Border>::adopt(new LineBorder(
        element.getColor("line-border-color", Color(1.0f, 1.0f, 1.0f, 1.0f)),
        element.getInteger("line-border-thickness", 1), element.getBoolean("line-border-rounded", false)));
  }
  component.setBorder(border.get());
}

void XmlBuilder::applyContainer(XmlElement const& element, Container& container) {
  // The layout is set first, so the flow and border checks below see the layout this element
  // chose, or the container's existing one when it named none.
  applyLayout(element, container);
  // Flow settings apply to any flow layout the container ends up with, including one it already
  // had.
  if (auto* flow = dynamic_cast<FlowLayout*>(container.getLayout())) {
    static char const* const words[] = {"left", "right", "center"};
    static HorizontalAlignment const values[] = {ALIGN_HORIZONTAL_LEFT, ALIGN_HORIZONTAL_RIGHT,
                                                 ALIGN_HORIZONTAL_CENTER};
    int const word = element.getWord("flow-layout-alignment", words, 3);
    if (word >= 0) {
      flow->setAlignment(values[word]);
    }
    flow->setHorizontalGap(element.getInteger("flow-layout-horizontal-gap", flow->getHorizontalGap()));
    flow->setVerticalGap(element.getInteger("flow-layout-vertical-gap", flow->getVerticalGap()));
  }
  // Any layout other than a border layout gets every built child added with no constraint.
  if (dynamic_cast<BorderLayout*>(container.getLayout()) == nullptr) {
    addChildren(element.getNode(), container, nullptr);
    return;
  }
  // Only the area elements place components; other children are still built (a component
  // among them is created and kept by the document) but go into no area.
  for (xmlNode* child = element.getNode()->children; child; child = child->next) {
    // Area names are compared as element names; for example <north><label/></north> adds the label
    // at BORDER_LAYOUT_LOCATION_NORTH.
    BorderArea const* area = std::find_if(std::begin(kBorderAreas), std::end(kBorderAreas),
                                          [&](BorderArea const& a) { return isXmlElement(child, a.name); });
    if (area != std::end(kBorderAreas)) {
      addChildren(child, container, &area->location);
    } else {
      // The result is dropped; fonts and scripts among these children still take effect.
      build(child);
    }
  }
}

void XmlBuilder::applyLayout(XmlElement const& element, Container& container) {
  static char const* const words[] = {"absolute", "border", "box", "card", "flow", "grid"};
  util::Ref<LayoutManager> layout;
  // An absent or unknown layout word reaches the default case and leaves the container's layout
  // unchanged.
  switch (element.getWord("layout", words, 6)) {
    case 0:
      layout = util::Ref<LayoutManager>::adopt(new AbsoluteLayout());
      break;
    case 1: {
      auto* border = new BorderLayout();
      // The Ref owns the layout from here on; the raw pointer is used only to set the gaps.
      layout = util::Ref<LayoutManager>::adopt(border);
      border->setHorizontalGap(
          element.getInteger("border-layout-horizontal-gap", border->getHorizontalGap()));
      border->setVerticalGap(element.getInteger("border-layout-vertical-gap", border->getVerticalGap()));
      break;
    }
    case 2: {
      static char const* const axes[] = {"x", "y"};
      // Any value other than 'y', an absent one included, gives the x axis; the alignment defaults
      // to 0.5.
      Axis const axis = element.getWord("box-layout-axis", axes, 2, true) == 1 ? AXIS_Y : AXIS_X;
      layout =
          util::Ref<LayoutManager>::adopt(new BoxLayout(axis, element.getReal("box-layout-alignment", 0.5)));
      break;
    }
    case 3:
      layout = util::Ref<LayoutManager>::adopt(new CardLayout());
      break;
    case 4:
      layout = util::Ref<LayoutManager>::adopt(new FlowLayout());
      break;
    case 5: {
      // A negative count would wrap to a huge unsigned one; 0 lets the other count decide,
      // and with neither the children share one row.
      unsigned int const rows =
          static_cast<unsigned int>(std::max(0, element.getInteger("grid-layout-row-count", 1)));
      // With the defaults there is 1 row and 0 columns, so all children share one row; both gaps
      // default to 6.
      unsigned int const columns =
          static_cast<unsigned int>(std::max(0, element.getInteger("grid-layout-column-count", 0)));
      layout = util::Ref<LayoutManager>::adopt(
          new GridLayout(rows, columns, element.getInteger("grid-layout-horizontal-gap", 6),
                         element.getInteger("grid-layout-vertical-gap", 6)));
      break;
    }
    default:
      return;
  }
  container.setLayout(layout.get());
}

// The constraints pointer goes unchanged to every add: null for plain layouts, a location for
// border areas, a layer number for layered panes.
void XmlBuilder::addChildren(xmlNode* parent, Container& container, void const* constraints) {
  for (xmlNode* child = parent->children; child; child = child->next) {
    if (Component* component = build(child)) {
      container.add(component, constraints);
    }
  }
}

void XmlBuilder::addLayers(XmlElement const& element, LayeredPane& pane) {
  int layer = 0;
  // Layers are numbered 0, 1, 2 and so on by their order among 'layer' elements; other children
  // are not built at all, so a script outside a layer never runs.
  for (xmlNode* child = element.getNode()->children; child; child = child->next) {
    if (isXmlElement(child, "layer")) {
      // Every component of one layer element is added with the address of the same counter, which
      // is advanced only after that layer's children are in.
      addChildren(child, pane, &layer);
      ++layer;
    }
  }
}

void XmlBuilder::applyItems(XmlElement const& element, Component& component) {
  auto* comboBox = dynamic_cast<ComboBox*>(&component);
  auto* list = dynamic_cast<List*>(&component);
  if (comboBox == nullptr && list == nullptr) {
    return;
  }
  // A combo box gets a ComboBoxModel and a list a DefaultListModel; the new model replaces
  // whatever model the component had.
  util::Ref<DefaultListModel> const model =
      util::Ref<DefaultListModel>::adopt(comboBox ? new ComboBoxModel() : new DefaultListModel());
  for (xmlNode* child = element.getNode()->children; child; child = child->next) {
    // Component children become items themselves; 'string' children, which build returns null for,
    // become String items with their 'value' text, kept alive as document resources.
    if (Component* item = build(child)) {
      model->addElement(item);
    } else if (isXmlElement(child, "string")) {
      util::Ref<String> const text =
          util::Ref<String>::adopt(new String(XmlElement(child).getText("value", "").c_str()));
      document_.addResource(text.get());
      model->addElement(text.get());
    }
  }
  if (comboBox) {
    // The static cast holds because the model was created as a ComboBoxModel exactly when comboBox
    // is non-null.
    comboBox->setModel(static_cast<ComboBoxModel*>(model.get()));
  } else {
    list->setModel(model.get());
  }
}

// Each failure is warned about on the element and the read continues.
void XmlBuilder::readFont(XmlElement const& element) {
  std::string const path = resources_.resolvePath(element.getText("src", ""), element);
  if (path.empty()) {
    element.warn("font has empty 'src' attribute");
    return;
  }
  util::Ref<FontFile> const font = Font::createFont(path.c_str());
  if (font == nullptr) {
    element.warn("failed to load font");
    return;
  }
  // A font whose family is already registered is dropped with a warning; the first one stays in
  // use for derived fonts.
  if (!document_.registerFont(font.get())) {
    element.warn("failed to register font");
  }
}

void XmlBuilder::runScript(XmlElement const& element) {
  std::string const path = resources_.resolvePath(element.getText("src", ""), element);
  // A src attribute takes precedence: inline content is then ignored, even when running the file
  // fails.
  if (!path.empty()) {
    if (!document_.runScriptFromFile(path.c_str())) {
      element.warn("failed to run script '" + path + "'");
    }
    return;
  }
  std::string const text = element.getContent();
  // Empty inline content is skipped without a warning.
  if (!text.empty() && !document_.runScript(text.c_str())) {
    element.warn("failed to run script");
  }
}

}  // namespace ui::detail
