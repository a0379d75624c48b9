/*
 * Draws a combo box and handles its mouse and key input. installUi creates a BasicComboPopup and a
 * CellRenderer for the combo box and hands the renderer to it. paint fills a gradient face, asks
 * the renderer for the selected item's component with index -1 and paints it left of a triangle
 * arrow. Sizes come from getDisplaySize: the prototype value, else the largest cell over all
 * items, else a sample label. Key handling splits on the popup: while it is open, keys move the
 * popup list's highlight; while it is closed, they change the selection or open it.
 */
#include "ui/toolkit/widgets/lists/ComboBoxUi.h"

#include <algorithm>
#include <cctype>

#include "ui/graphics/Gradient.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/buttons/ButtonBorder.h"
#include "ui/toolkit/widgets/lists/BasicComboPopup.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/DefaultListCellRenderer.h"
#include "ui/toolkit/widgets/lists/List.h"

namespace ui {

namespace {

constexpr int kArrowSize = 8;
// Space between the border and the value, and between the value and the arrow.
constexpr int kPadding = 3;

Color const kTransparent(0.0F, 0.0F, 0.0F, 0.0F);

Dimension clampSize(Dimension const& size, Component const& c) {
  Dimension const minimum = c.getMinimumSize();
  Dimension const maximum = c.getMaximumSize();
  // The upper bound is never below the lower one, as std::clamp requires: a minimum width of 50
  // and a maximum of 30 pin the width at 50.
  return Dimension(std::clamp(size.width, minimum.width, std::max(minimum.width, maximum.width)),
                   std::clamp(size.height, minimum.height, std::max(minimum.height, maximum.height)));
}

}  // namespace

void ComboBoxUi::CheckMarkIcon::paint(Graphics& g, int x, int y) {
  int const s = kSize;
  float const lineWidth = g.getLineWidth();
  // The origin moves to the icon's horizontal middle, and the two strokes form a tick from (-s/3,
  // 2s/3) down to (0, s) and up to (s/2, 0).
  g.translate(x + s / 2, y);
  g.setLineWidth(2);
  g.setColor(color_);
  g.drawLine(-(s / 3), (2 * s) / 3, 0, s);
  g.drawLine(0, s, s / 2, 0);
  // Translation and line width are put back; the colour is left as set.
  g.translate(-(x + s / 2), -y);
  g.setLineWidth(lineWidth);
}

void ComboBoxUi::ArrowIcon::paint(Graphics& g, int x, int y) {
  int const s = kSize;
  int const xs[] = {x, x + s / 2, x + s};
  // A downward triangle: its top edge runs from x to x + s at y and its tip sits at (x + s/2, y +
  // s).
  int const ys[] = {y, y + s, y};
  g.fillPolygon(xs, ys, 3);
}

ComboBoxUi::CellRenderer::CellRenderer(ComboBox* comboBox)
    : label_(util::Ref<Label>::adopt(new DefaultListCellRenderer::CellLabel(comboBox))),
      checkMark_(util::Ref<CheckMarkIcon>::adopt(new CheckMarkIcon())) {
  comboBox_.reset(comboBox);
  label_->setHorizontalAlignment(ALIGN_HORIZONTAL_LEFT);
  label_->setVerticalAlignment(ALIGN_VERTICAL_CENTER);
  label_->setVerticalTextAlignment(ALIGN_VERTICAL_CENTER);
}

ComboBoxUi::CellRenderer::~CellRenderer() = default;

util::Ref<Component> ComboBoxUi::CellRenderer::createListCellRendererComponent(List* list, Object* value,
                                                                               int index, bool isSelected,
                                                                               bool) {
  // One label serves every call; each call overwrites its text, icon, colours and size and returns
  // that same label.
  label_->setText(value != nullptr ? value->toString().c_str() : "");
  // Index -1 marks the value drawn in the closed combo box (paint and getDisplaySize pass it),
  // which gets no icon.
  label_->setIcon(index == -1 ? nullptr : checkMark_.get());
  if (list != nullptr) {
    label_->setFont(list->getFont());
    label_->setForegroundColor(isSelected ? list->getSelectionForeground() : list->getForegroundColor());
    label_->setBackgroundColor(isSelected ? list->getSelectionBackground() : kTransparent);
  }
  auto const* comboBox = static_cast<ComboBox const*>(comboBox_.get());
  bool const current = comboBox != nullptr && index >= 0 && index == comboBox->getSelectedIndex();
  // The check mark takes the text colour only on the row of the current selection; elsewhere it is
  // transparent.
  checkMark_->setColor(current ? label_->getForegroundColor() : kTransparent);
  label_->setSize(label_->getPreferredSize());
  return label_;
}

ComboBoxUi::ComboBoxUi() : arrowIcon_(util::Ref<ArrowIcon>::adopt(new ArrowIcon())) {}

ComboBoxUi::~ComboBoxUi() = default;

Dimension ComboBoxUi::getMaximumSize(Component const& c) const {
  // As wide as a layout allows but only as tall as preferred.
  return Dimension(1000000, getPreferredSize(c).height);
}

Dimension ComboBoxUi::getPreferredSize(Component const& c) const {
  auto const* comboBox = dynamic_cast<ComboBox const*>(&c);
  if (comboBox == nullptr) {
    return Dimension(0, 0);
  }
  Dimension const display = getDisplaySize(*comboBox);
  Insets const insets = c.getInsets();
  // Example: with a display of 60 by 14 and insets of 2 all round, the width is 4 + 6 + 60 + 8 =
  // 78 and the height 4 + 6 + max(14, 8) = 24.
  return Dimension(insets.left + insets.right + 2 * kPadding + display.getWidth() + kArrowSize,
                   insets.top + insets.bottom + 2 * kPadding + std::max(display.getHeight(), kArrowSize));
}

void ComboBoxUi::installUi(Component& c) {
  auto* comboBox = dynamic_cast<ComboBox*>(&c);
  if (comboBox == nullptr) {
    return;
  }
  comboBox_ = comboBox;
  popup_ = util::Ref<BasicComboPopup>::adopt(new BasicComboPopup(comboBox));
  renderer_ = util::Ref<CellRenderer>::adopt(new CellRenderer(comboBox));
  comboBox->setBorder(util::Ref<Border>::adopt(new ButtonBorder()).get());
  comboBox->setBackgroundColor(
      LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_BUTTON_BACKGROUND));
  // setRenderer fires "renderer", so the cell renderer replaces whatever renderer the combo box
  // had.
  comboBox->setRenderer(renderer_.get());
  comboBox->addMouseListener(this);
  comboBox->addKeyListener(this);
}

void ComboBoxUi::paint(Graphics& g, Component const& c) {
  auto const* comboBox = dynamic_cast<ComboBox const*>(&c);
  if (comboBox == nullptr) {
    return;
  }
  Insets const insets = c.getInsets();
  int const width = c.getWidth();
  int const height = c.getHeight();

  Color face = c.getBackgroundColor();
  if (!c.isEnabled() || isPopupVisible(*comboBox)) {
    // A disabled combo box or an open popup shows a darker face.
    face = face.darker();
  }
  // The gradient runs from the face at the top inset to twice darker at the bottom inset.
  g.setPaintPattern(Gradient(0, insets.top, face, 0, height - insets.bottom, face.darker().darker()));
  g.fillRect(insets.left, insets.top, width - insets.left - insets.right,
             height - insets.top - insets.bottom);

  ListCellRenderer* renderer = comboBox->getRenderer();
  if (renderer != nullptr && popup_) {
    int const x = insets.left + kPadding;
    int const y = insets.top + kPadding;
    // With width 78 and insets of 2, the value starts at x 5 and is 60 wide, ending at 65 where
    // the arrow starts.
    Dimension const area(width - kArrowSize - insets.left - insets.right - 2 * kPadding,
                         height - insets.top - insets.bottom - 2 * kPadding);
    util::Ref<Component> const value = renderer->createListCellRendererComponent(
        popup_->getList(), comboBox->getSelectedItem(), -1, false, false);
    if (value) {
      g.translate(x, y);
      // Kept within the component's own minimum and maximum sizes.
      value->setSize(clampSize(area, *value));
      g.setFont(value->getFont());
      value->paint(g);
      // Only the translation is undone; the font stays set on g.
      g.translate(-x, -y);
    }
  }

  // Same example: 78 - 8 - 2 - 3 = 65.
  int const arrowX = width - kArrowSize - insets.right - kPadding;
  int const arrowY = insets.top + kPadding;
  int const arrowHeight = height - insets.top - insets.bottom - 2 * kPadding;
  g.setColor(c.getForegroundColor());
  // The arrow area is as wide as the arrow: centred vertically only.
  arrowIcon_->paint(g, arrowX, arrowY + (arrowHeight - kArrowSize) / 2);
}

void ComboBoxUi::uninstallUi(Component& c) {
  if (&c != comboBox_) {
    return;
  }
  comboBox_->removeMouseListener(this);
  comboBox_->removeKeyListener(this);
  if (popup_) {
    // The popup is told first, then taken out of whatever container holds it, and the reference is
    // dropped.
    popup_->uninstallingUi();
    if (Container* parent = popup_->getParent()) {
      parent->remove(popup_.get());
    }
    popup_ = nullptr;
  }
  comboBox_ = nullptr;
}

bool ComboBoxUi::isPopupVisible(ComboBox const&) const {
  return popup_ && popup_->isVisible();
}

void ComboBoxUi::setPopupVisible(ComboBox&, bool visible) {
  if (!popup_) {
    return;
  }
  if (visible) {
    popup_->show();
  } else {
    popup_->hide();
  }
}

void ComboBoxUi::mousePressed(MouseEvent&) {
  if (comboBox_ != nullptr && comboBox_->isEnabled()) {
    // Each press toggles the popup.
    setPopupVisible(*comboBox_, !isPopupVisible(*comboBox_));
  }
}

void ComboBoxUi::keyPressed(KeyEvent& event) {
  if (comboBox_ == nullptr || !comboBox_->isEnabled() || !popup_) {
    return;
  }
  int const key = event.getKeyCode();
  if (isPopupVisible(*comboBox_)) {
    if (key == KeyEvent::KEY_DOWN || key == KeyEvent::KEY_UP) {
      moveListSelection(key == KeyEvent::KEY_DOWN ? 1 : -1);
    } else if (key == KeyEvent::KEY_RETURN) {
      popup_->hide();
    } else if (key == KeyEvent::KEY_ESCAPE) {
      // Back to the current element first, so that closing commits no change.
      int const current = comboBox_->getSelectedIndex();
      if (current >= 0) {
        popup_->getList()->setSelectedIndex(current);
      } else {
        popup_->getList()->clearSelection();
      }
      popup_->hide();
    } else {
      // Keys not handled here return unconsumed so other listeners still see them.
      return;
    }
  } else if ((key == KeyEvent::KEY_DOWN && event.isAltDown()) || key == KeyEvent::KEY_SPACE ||
             key == KeyEvent::KEY_RETURN) {
    // Alt+Down, Space and Return open the popup only while it is closed.
    popup_->show();
  } else if (key == KeyEvent::KEY_DOWN || key == KeyEvent::KEY_UP) {
    int const next = comboBox_->getSelectedIndex() + (key == KeyEvent::KEY_DOWN ? 1 : -1);
    // Steps stop at either end. From index 0, Up gives -1 and is ignored; with nothing selected
    // (-1), Down selects element 0.
    if (next >= 0 && next < comboBox_->getItemCount()) {
      comboBox_->setSelectedIndex(next);
    }
  } else {
    return;
  }
  // Reached only for handled keys.
  event.consume();
}

void ComboBoxUi::keyTyped(KeyEvent& event) {
  char const key = event.getKeyChar();
  // isgraph rejects space and control characters, leaving Space to open the popup in keyPressed;
  // the cast keeps negative chars within isgraph's domain.
  if (comboBox_ != nullptr && comboBox_->isEnabled() && std::isgraph(static_cast<unsigned char>(key)) != 0) {
    comboBox_->selectWithKeyChar(key);
    // Consumed even when no element matched.
    event.consume();
  }
}

Dimension ComboBoxUi::getDisplaySize(ComboBox const& comboBox) const {
  ListCellRenderer* renderer = comboBox.getRenderer();
  List* list = popup_ ? popup_->getList() : nullptr;
  // A prototype value alone decides the size, without visiting the items.
  if (renderer != nullptr && comboBox.getPrototypeDisplayValue() != nullptr) {
    util::Ref<Component> const cell = renderer->createListCellRendererComponent(
        list, comboBox.getPrototypeDisplayValue(), -1, false, false);
    return cell ? cell->getPreferredSize() : Dimension(0, 0);
  }
  int const count = comboBox.getItemCount();
  if (renderer != nullptr && count > 0) {
    Dimension largest(0, 0);
    for (int i = 0; i < count; ++i) {
      util::Ref<Component> const cell =
          renderer->createListCellRendererComponent(list, comboBox.getItemAt(i), i, false, false);
      if (cell) {
        Dimension const size = cell->getPreferredSize();
        // Width and height are maxima taken separately, so they may come from different items.
        largest.setSize(std::max(largest.width, size.width), std::max(largest.height, size.height));
      }
    }
    return largest;
  }
  util::Ref<Label> const sample =
      util::Ref<Label>::adopt(new DefaultListCellRenderer::CellLabel(const_cast<ComboBox*>(&comboBox)));
  // With no items and no prototype, eight capital Ms in the combo box's font set the size.
  sample->setText("MMMMMMMM");
  sample->setFont(comboBox.getFont());
  return sample->getPreferredSize();
}

void ComboBoxUi::moveListSelection(int step) {
  // Relies on popup_; keyPressed checks it before calling.
  List* list = popup_->getList();
  int const count = static_cast<int>(comboBox_->getItemCount());
  if (count == 0) {
    return;
  }
  int const current = list->getSelectedIndex();
  // Without a highlight, Down starts at the first row and Up at the last; otherwise the step stops
  // at the ends: with 5 rows, Down from row 4 stays at 4.
  int const next = current < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(current + step, 0, count - 1);
  list->setSelectedIndex(next);
  // Scrolls the popup list so the new row shows.
  list->ensureIndexIsVisible(next);
}

}  // namespace ui
