/*
 * Recounts all medals from the save on each refresh, then hides as many covers as were counted.
 * The counting methods share `save_` and `medalCount_`, so both must be set before they run.
 */
#include "ui/boards/medal_board.h"

#include "core/game_manager.h"
#include "engine/scene/type_info.h"
#include "ui/helpers/screen_entries.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

// Each score passed is a medal of its own, and equalling it is not enough: 6000 earns two, 6001
// earns three.
constexpr int kScoresToBeat[] = {1000, 2000, 6000, 10000};
constexpr int kTracksToHear = 12;
constexpr int kItemsToOwn = 20;

}  // namespace

void MedalBoard::Describe(TypeInfo<MedalBoard>& type) {
  type.Hook("Refresh", &MedalBoard::Refresh);
}

void MedalBoard::Refresh() {
  // Looked up once and kept. Inactive covers are included, since leaving one out would shift the
  // places of those after it.
  if (covers_.empty()) covers_ = EntriesByName<MedalCover>(gameObject(), /*includeInactive=*/true);
  save_ = GameManager::ReadSave();
  medalCount_ = 0;
  CountCompletions();
  CountOther();
  HideCovers();
}

void MedalBoard::CountCompletions() {
  for (int level = 0; level < save_[SaveKey::kBestRecords].Count(); ++level) {
    if (IsLevelComplete(level)) ++medalCount_;
  }
}

void MedalBoard::CountOther() {
  CountScoreMedals();
  CountTracksMedal();
  CountCreditsMedal();
  CountShopMedal();
}

void MedalBoard::CountScoreMedals() {
  for (const int score : kScoresToBeat) {
    if (save_[SaveKey::kTotalScore].AsInt() > score) ++medalCount_;
  }
}

void MedalBoard::CountTracksMedal() {
  std::int64_t heard = 0;
  for (const JsonView track : save_[SaveKey::kHeardTracks]) heard += track.AsInt();
  if (heard >= kTracksToHear) ++medalCount_;
}

void MedalBoard::CountCreditsMedal() {
  if (save_[SaveKey::kCreditsSeen].AsBool()) ++medalCount_;
}

void MedalBoard::CountShopMedal() {
  if (save_[SaveKey::kShopItems].Count() >= kItemsToOwn) ++medalCount_;
}

void MedalBoard::HideCovers() {
  // Medals beyond the number of covers have nothing to uncover.
  for (int i = 0; i < medalCount_ && i < std::ssize(covers_); ++i) {
    covers_[i]->gameObject().SetActive(false);
  }
}

}  // namespace hedgelight
