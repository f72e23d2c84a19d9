#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "ui/wardrobe/customization_item.h"

namespace hedgelight {

class CustomizationMenu;
class Graphic;
class Image;
class Text;

/// Steps through the choices for one slot of the wardrobe. Among its children are the buttons
/// "Choice", "Arrow Left" and "Arrow Right".
class OptionCarousel : public Component {
 public:
  Ref<Text> label;
  Ref<Image> image;
  Ref<Graphic> highlight;  ///< The frame, in the colour that it has while this has the focus.

  /// Wraps round at either end, and tells the owner.
  void Change(int step);
  /// These three tell nobody.
  void SetValue(int newIndex, std::string_view shownName);
  void SetText(std::string_view shownName);
  void SetSprite(Asset<Sprite> sprite);

  /// The left one for -1, else the right.
  void SelectArrow(int direction) const;
  void Focus();
  /// Also makes this the one that the owner steps.
  void Highlight();
  void Unhighlight() { currentHighlight_ = Color::clear; }

  int index() const { return index_; }
  const std::string& value() const { return value_; }
  bool IsFirst() const { return index_ == 0; }
  const CustomizationItem& CurrentItem() const;

  static void Describe(TypeInfo<OptionCarousel>& type);
  void Awake() override;
  void Update() override;

  std::vector<CustomizationItem> items;
  Ref<CustomizationMenu> owner;

 private:
  void SelectButton(std::string_view child) const;

  std::string value_;
  int index_ = 0;
  Color highlightColour_;
  Color currentHighlight_ = Color::clear;
};

}  // namespace hedgelight
