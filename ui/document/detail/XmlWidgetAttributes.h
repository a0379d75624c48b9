#pragma once
// The widget attribute groups of UI-document elements, each applied after the common group
// through the widget's ordinary setters. Icons and images come through `resources`, so
// their paths may name archive members.
//
// Thread contract: the reading thread only.

namespace ui {
class AbstractButton;
class Dial;
class Label;
class Panel;
class TabbedPane;
class TextField;
}  // namespace ui

namespace ui::detail {

class XmlElement;
class XmlResources;

void applyButtonAttributes(XmlElement const& element, XmlResources& resources, AbstractButton& button);
void applyLabelAttributes(XmlElement const& element, XmlResources& resources, Label& label);
void applyTextFieldAttributes(XmlElement const& element, TextField& field);
void applyPanelAttributes(XmlElement const& element, XmlResources& resources, Panel& panel);
void applyTabbedPaneAttributes(XmlElement const& element, TabbedPane& pane);
// Then one tick for each "tick" child element.
void applyDialAttributes(XmlElement const& element, XmlResources& resources, Dial& dial);

}  // namespace ui::detail
