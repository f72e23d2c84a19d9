/*
 * Runs a title screen where a cursor eases toward the selected entry or follows the pointer, and a
 * walker carrying a skin preview runs after it. Start detects the device, which decides what
 * Update follows while no entry is selected. RefreshPreview swaps the scene's own preview for a
 * clone of the chosen skin and back again. NewGame asks for confirmation if needed, then resets
 * the save.
 */
#include "ui/title/title_menu.h"

#include "core/bridges/platform_stats_reporter.h"
#include "core/game_manager.h"
#include "core/local_mode.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/host/screen.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/selectable.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/presentation/sprite_sheet_animator.h"
#include "ui/results/level_records.h"

namespace hedgelight {
namespace {

using DeviceType = TitleMenu::DeviceType;

constexpr float kCursorEase = 8.0f;   ///< Shares of the remaining distance a second.
constexpr float kWalkerSpeed = 8.0f;  ///< World units a second.
constexpr int kTouchPixelsPerUnit = 120;
constexpr float kTouchDriftDecay = 0.125f;  ///< World units a second squared.

// Indexed by the value of DeviceType, so the order must match that of the enum.
constexpr std::string_view kDeviceNames[] = {"pointer", "touch", "pad", "other"};

DeviceType DetectDevice() {
  // Outside local mode the platform is not asked at all: the device counts as a pad.
  if (!IsLocalMode()) return DeviceType::Pad;
  switch (Application::platform()) {
    case RuntimePlatform::MacOS:
    case RuntimePlatform::Windows:
      return DeviceType::Pointer;
    case RuntimePlatform::IPhone:
    case RuntimePlatform::Android:
      return DeviceType::Touch;
    default:
      Log::Error("The title menu has no device type for platform {}", Application::platform());
      return DeviceType::Other;
  }
}

}  // namespace

void TitleMenu::Describe(TypeInfo<TitleMenu>& type) {
  type.Required("canvasGroup", &TitleMenu::canvasGroup)
      .Field("onNewGame", &TitleMenu::onNewGame)
      .Required("confirmDialog", &TitleMenu::confirmDialog)
      .Field("padHiddenObjects", &TitleMenu::padHiddenObjects)
      .Field("cursorRange", &TitleMenu::cursorRange)
      .Field("cursor", &TitleMenu::cursor)
      .Required("entries", &TitleMenu::entries)
      .Required("walker", &TitleMenu::walker)
      .Field("shownPreview", &TitleMenu::shownPreview)
      .Field("closeablePanel", &TitleMenu::closeablePanel)
      .Hook("NewGame", &TitleMenu::NewGame)
      .Hook("RefreshPreview", &TitleMenu::RefreshPreview)
      .Hook("ClosePanel", &TitleMenu::ClosePanel);
}

void TitleMenu::Start() {
  canvasGroup->interactable = true;
  deviceType_ = DetectDevice();
  Log::Info("Title menu device: {}", kDeviceNames[static_cast<int>(deviceType_)]);
  if (deviceType_ == DeviceType::Pad) {
    for (const Ref<GameObject>& object : padHiddenObjects) {
      if (object) object->SetActive(false);
    }
  }
  // The index is 3, so the scene must list at least four entries.
  At(entries, kFirstEntry)->Select();
}

void TitleMenu::Update() {
  if (!cursor) return;
  // A selected entry wins over finger and mouse. On a pad with nothing selected, neither cursor
  // nor walker is moved.
  if (FindSelected()) {
    Follow(entries[selectedEntry_]->transform().position());
  } else if (deviceType_ == DeviceType::Touch) {
    FollowFinger();
  } else if (deviceType_ != DeviceType::Pad) {
    FollowMouse();
  }
  // Applies to whichever branch ran. Setting y and z to zero keeps the cursor on the axis, though
  // Follow eases toward the entry's full position.
  cursor->SetPosition({Mathf::Clamp(cursor->position().x, -cursorRange, cursorRange), 0, 0});
}

bool TitleMenu::FindSelected() {
  for (int i = 0; i < std::ssize(entries); ++i) {
    if (!entries[i]->IsSelected()) continue;
    selectedEntry_ = i;
    return true;
  }
  return false;
}

void TitleMenu::Follow(Vector3 target) {
  cursor->SetPosition(StepToward(target));
  MoveWalker(target);
}

void TitleMenu::FollowMouse() {
  // Maps the width of the screen onto the cursor's range: with a range of 8, pixel 480 of 1920 is
  // 0.25 across and gives 0.25 * 16 - 8 = -4.
  const float across = Input::mousePosition().x / static_cast<float>(Screen::width());
  Follow({across * cursorRange * 2 - cursorRange, 0, 0});
}

void TitleMenu::FollowFinger() {
  Vector3 position = cursor->position();
  if (Input::touches().empty()) {
    position.x += Time::deltaTime() * touchVelocity_;
    touchVelocity_ = Mathf::MoveTowards(touchVelocity_, 0, Time::deltaTime() * kTouchDriftDecay);
  } else {
    // The integer division drops the remainder, so a screen 1000 pixels wide counts as 8 units.
    const int unitsPerScreen = Screen::width() / kTouchPixelsPerUnit;
    touchVelocity_ = Input::touches()[0].deltaPosition.x / static_cast<float>(Screen::width());
    position.x -= touchVelocity_ * static_cast<float>(unitsPerScreen);
  }
  cursor->SetPosition(position);
  MoveWalker(position);
}

Vector3 TitleMenu::StepToward(Vector3 target) const {
  const Vector3 from = cursor->position();
  // The step shrinks with the distance, so the cursor slows as it nears: 4 units away, a frame of
  // 0.02 seconds moves it 0.02 * 4 * 8 = 0.64. A frame longer than 0.125 seconds asks for more
  // than the whole distance, and MoveTowards then stops at the target.
  const float step = Time::deltaTime() * Vector3::Distance(from, target) * kCursorEase;
  return Vector3::MoveTowards(from, target, step);
}

void TitleMenu::MoveWalker(Vector3 target) {
  if (!shownPreview) return;
  const Vector3 from = walker->position();
  // Only x counts, since the walker keeps its own height and depth.
  const bool arrived = from.x == target.x;
  shownPreview->SwitchPose(arrived ? shownPreview->idle : shownPreview->run);
  // Comes after the switch, so that the flip goes to the pose now showing. On arrival it is left
  // alone, and the hero keeps facing the way it ran.
  if (!arrived) shownPreview->currentPose->renderer->flipX = from.x > target.x;
  walker->SetPosition(
      Vector3::MoveTowards(from, {target.x, from.y, from.z}, Time::deltaTime() * kWalkerSpeed));
}

void TitleMenu::RefreshPreview() {
  const Ref<CharacterSkin> chosen = GameManager::Instance->chosenSkin;
  if (!chosen) {
    // A kept preview exists only while a clone stands in for it, so without one the scene's own is
    // already showing.
    if (keptPreview_) RestoreKeptPreview();
  } else if (shownPreview && shownPreview->displayName != chosen->displayName) {
    ShowSkin(*chosen);
  }
}

void TitleMenu::RestoreKeptPreview() {
  keptPreview_->gameObject().SetActive(true);
  // The clone must go before shownPreview is overwritten, as that is the reference through which
  // it is reached.
  if (shownPreview) Destroy(shownPreview->gameObject());
  shownPreview = keptPreview_;
  keptPreview_ = nullptr;
}

void TitleMenu::ShowSkin(CharacterSkin& skin) {
  // The first swap sets the scene's own preview aside. Later swaps find it kept, so what they
  // destroy is the previous clone and never the original.
  if (keptPreview_) {
    Destroy(shownPreview->gameObject());
  } else {
    keptPreview_ = shownPreview;
  }
  shownPreview = Instantiate(skin, &*walker);
  // Both branches above leave keptPreview_ set, so each clone takes the place of the original.
  shownPreview->transform().SetLocalPosition(keptPreview_->transform().localPosition());
  keptPreview_->gameObject().SetActive(false);
}

void TitleMenu::NewGame(bool force) {
  // Level 0 being cleared stands for progress to lose. When there is no need to ask, the next line
  // also closes a dialog that an earlier call opened.
  const bool mustAsk = !force && IsLevelCleared(0);
  confirmDialog->SetActive(mustAsk);
  if (mustAsk) return;

  onNewGame.Invoke();
  if (!IsLocalMode()) {
    GameManager::Instance->statsReporter->ReportStat(PlatformStatsReporter::kNewGameStat);
  }
  GameManager::ResetSave();
}

void TitleMenu::ClosePanel() { closeablePanel->SetActive(false); }

}  // namespace hedgelight
