/*
 * Shows one page of the gallery at a time of the caller's choosing and listens for the end of that
 * page's video. The end event runs `OnVideoEnd`, which closes the viewer and shows the owner
 * again, while `Dismiss` closes it without the owner.
 */
#include "ui/gallery/video_popup.h"

#include "engine/scene/type_info.h"
#include "engine/video/video_player.h"
#include "engine/widgets/selectable.h"
#include "ui/gallery/gallery_menu.h"

namespace hedgelight {

void VideoPopup::Describe(TypeInfo<VideoPopup>& type) {
  type.Required("owner", &VideoPopup::owner)
      .Required("root", &VideoPopup::root)
      .Field("frame", &VideoPopup::frame)
      .Field("focusButton", &VideoPopup::focusButton)
      .Field("pages", &VideoPopup::pages)
      .Hook("Open", &VideoPopup::Open)
      .Hook("Close", &VideoPopup::Close)
      .Hook("Dismiss", &VideoPopup::Dismiss);
}

void VideoPopup::Open(int index) {
  if (index < 0 || index >= std::ssize(pages)) return;
  pages[index]->SetActive(true);
  SetShown(true);
  if (focusButton) focusButton->Select();
  if (const Ref<VideoPlayer> player = pages[index]->GetComponent<VideoPlayer>()) {
    player->endReached.Subscribe(this, [this] { OnVideoEnd(); });
  }
}

void VideoPopup::Close(bool restore) {
  SetShown(false);
  // Which page is open is not recorded, so the loop hides them all and drops the subscription that
  // `Open` made.
  for (const Ref<GameObject>& page : pages) {
    page->SetActive(false);
    if (const Ref<VideoPlayer> player = page->GetComponent<VideoPlayer>()) {
      player->endReached.Unsubscribe(this);
    }
  }
  // `Dismiss` ends here, so `closed` is not raised for it.
  if (!restore) return;
  owner->Show();
  owner->closed.Invoke();
}

void VideoPopup::SetShown(bool shown) {
  root->SetActive(shown);
  if (frame) frame->SetActive(shown);
}

}  // namespace hedgelight
