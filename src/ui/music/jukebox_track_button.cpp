/*
 * Fills one jukebox row with its track's texts and colour, and holds the name back until it is
 * revealed.
 */
#include "ui/music/jukebox_track_button.h"

#include "engine/scene/type_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace hedgelight {
namespace {

constexpr std::string_view kTintedChildren[] = {"Stripe", "Sticker"};

}  // namespace

void JukeboxTrackButton::Describe(TypeInfo<JukeboxTrackButton>& type) {
  type.Required("nameText", &JukeboxTrackButton::nameText)
      .Required("subtitleText", &JukeboxTrackButton::subtitleText)
      .Hook("Reveal", &JukeboxTrackButton::Reveal);
}

void JukeboxTrackButton::Setup(int trackIndex, std::string_view secretName,
                               std::string_view subtitle, Color tint) {
  index = trackIndex;
  trackName = secretName;
  // Hides a name that was already shown, so a caller that sets up a row again must also call
  // Reveal again.
  nameText->SetText(kPlaceholder);
  subtitleText->SetText(subtitle);
  for (const std::string_view child : kTintedChildren) {
    // Found by name, so renaming either child in the scene breaks this.
    transform().Find(child)->GetComponent<Image>()->color = tint;
  }
}

void JukeboxTrackButton::Reveal(bool reveal) {
  if (reveal) nameText->SetText(trackName);
}

}  // namespace hedgelight
