#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace hedgelight {

class AudioClip;
class AudioSource;
class DialogueTypewriter;

struct GreeterLine {
  std::string textKey;
  std::string clipName;

  static void Describe(TypeInfo<GreeterLine>& type);
};

/// Opens an attempt each time it is enabled: takes a life, shows the tally and says a line. With
/// no life left to take, its end loses the level.
class AttemptGreeter : public Component {
 public:
  /// The one that is speaking. Another that begins meanwhile destroys itself.
  static inline Ref<AttemptGreeter> Instance;
  /// Kept across scenes, so that no line is heard twice in a row.
  static inline int lastLineIndex = -1;

  Ref<Transform> tally;  ///< Its first child is the mark that the others are copied from.
  int markCount = 1;
  Event<> livesLeft;
  Event<> noLivesLeft;
  Ref<DialogueTypewriter> dialogue;
  Ref<AudioSource> voice;
  std::vector<GreeterLine> lines;
  Asset<AudioClip> strikeSound;  ///< Heard as `StrikeOff` takes the life being spent away.

  /// One mark for each life, and with `extra` one for the life being spent.
  void ShowTally(bool extra);
  /// Takes the mark of the life being spent off the tally, with `strikeSound` if there was one.
  void StrikeOff();
  /// For the end of the dialogue.
  void Finish();

  static void Describe(TypeInfo<AttemptGreeter>& type);
  static void ResetStatics() { lastLineIndex = -1; }

  void OnEnable() override;

 private:
  const GreeterLine& PickLine() const;

  bool paidFor = false;  ///< This attempt took a life.
};

}  // namespace hedgelight
