/*
 * Swaps which page's root is active, changes the sheet of the current page's animator, and each
 * frame matches the page's talk indicator to the dialogue's voice. `currentPage` ties these
 * together, so `SetVariant` must follow the `ShowPage` call for the page it is meant for.
 */
#include "ui/helpers/page_switcher.h"

#include "core/audio/sound_bank.h"
#include "engine/scene/type_info.h"
#include "gameplay/dialogue/dialogue_typewriter.h"
#include "gameplay/presentation/sprite_sheet.h"
#include "gameplay/presentation/sprite_sheet_animator.h"

namespace hedgelight {

void PageSwitcher::Page::Describe(TypeInfo<Page>& type) {
  type.Field("name", &Page::name)
      .Required("root", &Page::root)
      .Field("animator", &Page::animator)
      .Field("variants", &Page::variants)
      .Field("talkIndicator", &Page::talkIndicator);
}

void PageSwitcher::Describe(TypeInfo<PageSwitcher>& type) {
  type.Required("pages", &PageSwitcher::pages)
      .Field("currentPage", &PageSwitcher::currentPage)
      .Field("dialogue", &PageSwitcher::dialogue)
      .Hook("ShowPage", &PageSwitcher::ShowPage)
      .Hook("SetVariant", &PageSwitcher::SetVariant);
}

void PageSwitcher::ShowPage(int index) {
  // Asking for the current page again leaves its root untouched, rather than switching it off and
  // on.
  if (index == currentPage) return;
  const Page& next = At(pages, index);
  At(pages, currentPage).root->SetActive(false);
  currentPage = index;
  next.root->SetActive(true);
}

void PageSwitcher::SetVariant(int index) {
  const Page& page = At(pages, currentPage);
  page.animator->SetSheet(At(page.variants, index));
}

void PageSwitcher::Update() {
  // Pulls a stray index back into range: with 3 pages, 5 becomes 2. No root is switched here.
  currentPage = Mathf::Clamp(currentPage, 0, static_cast<int>(pages.size()) - 1);
  if (const Ref<Component> indicator = At(pages, currentPage).talkIndicator) {
    indicator->gameObject().SetActive(dialogue->soundBank->audioSource->isPlaying());
  }
}

}  // namespace hedgelight
