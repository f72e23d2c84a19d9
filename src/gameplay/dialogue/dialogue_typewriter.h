#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "gameplay/dialogue/dialogue_event.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class CanvasGroup;
class SoundBank;
class Text;

/// The dialogue box: types a key's lines one character at a time. The language table may give each
/// line its events, under the same key with ".events" added.
class DialogueTypewriter : public Component {
 public:
  /// Follows a text's key to name the text that accompanies it.
  static constexpr char kEventSuffix[] = ".events";

  Ref<CanvasGroup> canvasGroup;  ///< Optional. Out of sight while the game is paused.
  Ref<Text> text;
  bool loadOnStart = true;
  std::string key;
  Event<> onFinished;
  Ref<GameObject> continuePrompt;  ///< Shown while the line is complete.
  Ref<SoundBank> soundBank;        ///< Optional.
  std::vector<Event<int>> lineEvents;
  float charsPerSecond = 6.0f;
  Ref<AudioSource> voice;  ///< Optional.
  std::vector<Asset<AudioClip>> blips;

  /// Keeps the position, as far as the new lines reach.
  void SetKey(const std::string& newKey);
  void Restart();
  /// Completes the line, or moves to the next, or finishes. Counts once a frame.
  void Advance();
  bool IsLineComplete() const { return shownChars >= LineLength(); }

  static void Describe(TypeInfo<DialogueTypewriter>& type);

  void OnEnable() override { Restart(); }
  void Start() override;
  void Update() override;

  std::vector<std::string> lines;
  std::vector<std::string> eventLines;
  int lineIndex = 0;
  int shownChars = 0;       ///< Whole characters, not bytes.
  float pending = 0.0f;     ///< Characters that are due.
  float pauseTimer = 0.0f;  ///< Seconds.
  bool advanced = false;
  bool hasCharEvents = false;  ///< Whether any of the line's events names its position.

 private:
  std::string_view Line() const;
  int LineLength() const;
  void ReadLineEvents();
  void HideWhilePaused();
  void Type();
  void Blip();
  void ProcessEvents();
  void Apply(DialogueEvent event);

  std::vector<DialogueEvent> events_;  ///< Of the current line.
};

}  // namespace hedgelight
