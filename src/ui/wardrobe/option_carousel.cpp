/*
 * Steps through a list of wardrobe choices and shows the current one's name and picture. The menu
 * must supply the items and itself as owner before any stepping; it reads the choice back through
 * CurrentItem, and its changed event tells of each step. Update repaints the highlight every frame
 * from the stored colour.
 */
#include "ui/wardrobe/option_carousel.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/wardrobe/customization_menu.h"

namespace hedgelight {

void OptionCarousel::Describe(TypeInfo<OptionCarousel>& type) {
  type.Required("label", &OptionCarousel::label)
      .Required("image", &OptionCarousel::image)
      .Required("highlight", &OptionCarousel::highlight)
      .Hook("Change", &OptionCarousel::Change)
      .Hook("Focus", &OptionCarousel::Focus)
      .Hook("Highlight", &OptionCarousel::Highlight)
      .Hook("Unhighlight", &OptionCarousel::Unhighlight);
}

// Keeps the colour the highlight came with and clears it. Highlight uses the kept colour, so this
// has to run first.
void OptionCarousel::Awake() { highlightColour_ = std::exchange(highlight->color, Color::clear); }

void OptionCarousel::Update() { highlight->color = currentHighlight_; }

void OptionCarousel::Change(int step) {
  const int count = static_cast<int>(items.size());
  index_ += step;
  // Wraps without carrying a remainder: of 3 items, 2 + 1 gives 0, and 0 - 1 gives 2.
  if (index_ >= count) index_ = 0;
  if (index_ < 0) index_ = count - 1;
  SetText(CurrentItem().name);
  SetSprite(CurrentItem().sprite);
  owner->changed.Invoke();
}

void OptionCarousel::SetValue(int newIndex, std::string_view shownName) {
  // Takes the index unchecked, raises no event and leaves the picture to SetSprite.
  index_ = newIndex;
  SetText(shownName);
}

void OptionCarousel::SetText(std::string_view shownName) {
  value_ = shownName;
  label->SetText(shownName);
}

void OptionCarousel::SetSprite(Asset<Sprite> sprite) { image->sprite = std::move(sprite); }

const CustomizationItem& OptionCarousel::CurrentItem() const { return At(items, index_); }

void OptionCarousel::SelectArrow(int direction) const {
  // Any direction but -1 selects the right arrow.
  SelectButton(direction == -1 ? "Arrow Left" : "Arrow Right");
}

void OptionCarousel::Focus() {
  SelectButton("Choice");
  Highlight();
}

void OptionCarousel::Highlight() {
  currentHighlight_ = highlightColour_;
  if (owner) owner->currentCarousel = this;
}

void OptionCarousel::SelectButton(std::string_view child) const {
  // The child is found by name, so renaming it in the scene breaks this, and it needs a Button.
  transform().Find(child)->GetComponent<Button>()->Select();
}

}  // namespace hedgelight
