/*
 * Runs the opening of an attempt in three steps. OnEnable claims Instance, takes a life if one is
 * left, draws the tally with that life still on it and speaks a random line. StrikeOff redraws the
 * tally without that life, and Finish raises the event for going on or for losing, then gives up
 * Instance. The steps share paidFor, which has to be set before the life is taken, since a count
 * of zero afterwards can mean a last life just spent or none at all.
 */
#include "gameplay/level/attempt_greeter.h"

#include "core/audio/sound_bank.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/scene/type_info.h"
#include "gameplay/dialogue/dialogue_typewriter.h"
#include "gameplay/level/level_run.h"

namespace hedgelight {

void GreeterLine::Describe(TypeInfo<GreeterLine>& type) {
  type.Required("textKey", &GreeterLine::textKey).Field("clipName", &GreeterLine::clipName);
}

void AttemptGreeter::Describe(TypeInfo<AttemptGreeter>& type) {
  type.Required("tally", &AttemptGreeter::tally)
      .Field("markCount", &AttemptGreeter::markCount)
      .Field("livesLeft", &AttemptGreeter::livesLeft)
      .Field("noLivesLeft", &AttemptGreeter::noLivesLeft)
      .Required("dialogue", &AttemptGreeter::dialogue)
      .Required("voice", &AttemptGreeter::voice)
      .Required("lines", &AttemptGreeter::lines)
      .Field("strikeSound", &AttemptGreeter::strikeSound)
      .Hook("ShowTally", &AttemptGreeter::ShowTally)
      .Hook("StrikeOff", &AttemptGreeter::StrikeOff)
      .Hook("Finish", &AttemptGreeter::Finish);
}

void AttemptGreeter::OnEnable() {
  // Comes before anything else, so that a second greeter takes no life and leaves the tally alone.
  if (Instance) return Destroy(gameObject());
  Log::Info("An attempt begins");
  Instance = this;
  // The last mark pays for an attempt like any other. Only a catch with none left ends the level.
  paidFor = LevelRun::Instance && LevelRun::Instance->lives > 0;
  // With 1 life, paidFor is true, the count drops to 0, the tally shows 0 + 1 marks and Finish
  // raises livesLeft. With 0, nothing is taken and Finish raises noLivesLeft.
  if (paidFor) LevelRun::ConsumeLife();
  ShowTally(paidFor);

  const GreeterLine& line = PickLine();
  const Asset<AudioClip> clip = Resources::Load<AudioClip>(SoundBank::GroupPath(line.clipName));
  if (clip) voice->PlayOneShot(clip);
  dialogue->SetKey(line.textKey);
}

const GreeterLine& AttemptGreeter::PickLine() const {
  const int count = static_cast<int>(lines.size());
  // Draws again while the result equals the last line spoken. The test for more than one line
  // keeps a list of one from looping forever.
  int index = Random::Range(0, count);
  while (count > 1 && index == lastLineIndex) index = Random::Range(0, count);
  lastLineIndex = index;
  return At(lines, index);
}

void AttemptGreeter::ShowTally(bool extra) {
  if (!LevelRun::Instance) return;
  const int shown = LevelRun::Instance->lives + (extra ? 1 : 0);
  Log::Info("The tally shows {} (with the life being spent: {})", shown, extra);
  // The tally needs its first child to copy from, and markCount has to start as the number of
  // marks in place. From 1 mark, a count of 3 adds two copies and brings markCount to 3.
  for (; tally->childCount() < shown; ++markCount) Instantiate(tally->GetChild(0), tally.get());
  // Surplus marks are hidden, not destroyed, so they can be shown again: going from 3 to 2 only
  // switches off the mark at index 2.
  for (int i = 0; i < markCount; ++i) tally->GetChild(i).gameObject().SetActive(i < shown);
}

void AttemptGreeter::StrikeOff() {
  ShowTally(false);
  // With no life left, nothing is taken, and the tally has nothing to strike.
  if (paidFor && strikeSound) voice->PlayOneShot(strikeSound);
}

void AttemptGreeter::Finish() {
  // Without a LevelRun there are no lives to run out of, so the attempt goes on although paidFor
  // is false.
  if (!LevelRun::Instance || paidFor) {
    Log::Info("The attempt goes on");
    livesLeft.Invoke();
  } else {
    Log::Info("No life is left");
    noLivesLeft.Invoke();
  }
  // If Instance stayed set, the next greeter to be enabled would destroy itself.
  Instance = {};
}

}  // namespace hedgelight
