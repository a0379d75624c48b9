#pragma once
// Builds the elements of a UI document into components of its Document: the registered kind
// of each vocabulary element, its attribute groups, its children, and the elements that
// yield no component ("font", "script"). Nodes outside the vocabulary yield nothing.
//
// Thread contract: the reading thread only; scripts run on it while elements are built.

#include <libxml/tree.h>

namespace ui {
class Component;
class Container;
class Document;
class LayeredPane;
}  // namespace ui

namespace ui::detail {

class XmlElement;
class XmlResources;

class XmlBuilder {
 public:
  XmlBuilder(Document& document, XmlResources& resources) : document_(document), resources_(resources) {}

  // The component the node yields, kept by the document (the caller gets no reference of
  // its own); null when it yields none.
  Component* build(xmlNode* node);

 private:
  Component* buildFiller(XmlElement const& element);
  void applyCommon(XmlElement const& element, Component& component);
  void applyFont(XmlElement const& element, Component& component);
  void applyBorder(XmlElement const& element, Component& component);
  void applyContainer(XmlElement const& element, Container& container);
  void applyLayout(XmlElement const& element, Container& container);
  void addChildren(xmlNode* parent, Container& container, void const* constraints);
  void addLayers(XmlElement const& element, LayeredPane& pane);
  void applyItems(XmlElement const& element, Component& component);
  void readFont(XmlElement const& element);
  void runScript(XmlElement const& element);

  Document& document_;
  XmlResources& resources_;
};

}  // namespace ui::detail
