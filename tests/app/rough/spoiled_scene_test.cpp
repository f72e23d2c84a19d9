#include <algorithm>
#include <cctype>

#include "app/rough/rough_test.h"
#include "engine/graphics/texture.h"
#include "engine/host/files.h"
#include "engine/scene/errors.h"

namespace hedgelight {
namespace {

constexpr std::string_view kWildWholeNumbers[] = {"0",      "0",          "-1",         "1000",
                                                  "999999", "2147483647", "-2147483648"};
constexpr std::string_view kWildFractions[] = {"0",    "-1",  "1e-6", "1e-30", "300",  "1e4",
                                               "-1e6", "1e6", "1e12", "3e38",  "-3e38"};

/// The parameter only tells the runs apart.
class SpoiledSceneTest : public RoughTest, public testing::WithParamInterface<int> {
 protected:
  /// Picks a scene, and notes the files that it is made of.
  void SetUp() override {
    RoughTest::SetUp();
    scene = dice.Pick(SceneNames());
    const std::string& assets = options.assetFolders.back();
    const FileFailure spy([&](FileCall call, const std::string& path) {
      if (call == FileCall::Read && path.ends_with(".yaml")) {
        files.push_back(path.substr(assets.size() + 1));
      }
      return false;
    });
    LoadScene(scene);
  }

  std::string Original(const std::string& file) const {
    return *Files::ReadAll(options.assetFolders.back() + "/" + file);
  }

  /// Drops a line, repeats it elsewhere, or swaps it for another.
  std::string WithLinesMixed(const std::string& text) {
    const auto lineAround = [&](std::size_t at) {
      const std::size_t start = text.rfind('\n', at) + 1;
      return std::pair(start, text.find('\n', start) + 1 - start);
    };
    const auto [start, length] = lineAround(dice.Below(text.size() - 1));
    const auto [otherStart, otherLength] = lineAround(dice.Below(text.size() - 1));
    const std::string other = dice.OneIn(2) ? "" : text.substr(otherStart, otherLength);
    return std::string(text).replace(start, other.empty() || dice.OneIn(2) ? length : 0, other);
  }

  /// Whole numbers stay whole, and keys stay as they are, so that the file mostly still loads.
  std::string WithWildNumbers(std::string text, int oneIn) {
    for (std::size_t at = 2; at < text.size(); ++at) {
      const bool startsValue = text[at - 1] == '[' || (text[at - 1] == ' ' && text[at - 2] != ' ');
      if (!startsValue || !std::isdigit(static_cast<unsigned char>(text[at]))) continue;
      const std::size_t end = text.find_first_not_of("0123456789.", at);
      const bool endsValue = std::string_view(",]}\n").find(text[end]) != std::string_view::npos;
      if (!endsValue || !dice.OneIn(oneIn)) continue;
      const bool mayBeFraction = text.find('.', at) < end || text[at - 2] != ':';
      text.replace(at, end - at,
                   mayBeFraction ? dice.Pick(kWildFractions) : dice.Pick(kWildWholeNumbers));
    }
    return text;
  }

  /// As an event or a clip could, whether or not the files mention the field.
  void SetWild(Component& component, const Field& field) {
    const auto fraction = [&] { return *ParseFloat(dice.Pick(kWildFractions)); };
    const auto offer = [&]<class V>(V value) {
      if (!field.Takes<V>()) return;
      Guarded(&component, [&] { field.Call(static_cast<Object*>(&component), &value); });
    };
    offer(*ParseInt(dice.Pick(kWildWholeNumbers)));
    offer(fraction());
    offer(Vector2{fraction(), fraction()});
    offer(Vector3{fraction(), fraction(), fraction()});
  }

  void Begin() {
    Step();
    if (LevelRun::Instance) FinishDialogue();
  }

  void PlayAndDraw() {
    monkey.Play(100);
    monkey.Rest();
    engine->Screenshot();
  }

  /// Plays and draws the scene, or else gives the errors, each of which must name a file.
  std::vector<std::string> TryTheScene() {
    StartEngine();
    TakeFaults();
    if (!engine->LoadSceneNow("boot") || !engine->LoadSceneNow(scene)) {
      const std::vector<std::string> errors = TakeFaults();
      for (const std::string& error : errors) {
        EXPECT_NE(error.find(".yaml"), std::string::npos) << error;
      }
      return errors;
    }
    Begin();
    PlayAndDraw();
    // A component that is given nonsense may well say so.
    TakeFaults();
    return {};
  }

  void TearDown() override {
    StopEngine();
    TakeFaults();
  }

  std::string scene;
  std::vector<std::string> files;
};

TEST_P(SpoiledSceneTest, ADamagedFileGivesAnErrorOrARunningGame) {
  for (int round = 0; round < 3; ++round) {
    const std::string file = dice.Pick(files);
    const std::string text = Original(file);
    WriteAsset(file, dice.OneIn(3) ? Garbled(text) : WithLinesMixed(text));
    TryTheScene();
    WriteAsset(file, text);
  }
}

TEST_P(SpoiledSceneTest, WildNumbersGiveAnErrorOrARunningGame) {
  const int oneIn = dice.Range(2, 30);
  for (const std::string& file : files) WriteAsset(file, WithWildNumbers(Original(file), oneIn));
  // Each file that is refused is put right, until what is left gets to run.
  for (std::vector<std::string> errors; !(errors = TryTheScene()).empty();) {
    const std::size_t mended = std::erase_if(files, [&](const std::string& file) {
      const auto namesIt = [&](const std::string& error) { return error.find(file) != error.npos; };
      if (std::ranges::none_of(errors, namesIt)) return false;
      WriteAsset(file, Original(file));
      return true;
    });
    if (mended == 0) break;
  }
}

TEST_P(SpoiledSceneTest, WildNumbersMayReachAnyFieldDuringPlay) {
  Begin();
  const int oneIn = dice.Range(2, 30);
  for (const Ref<Component>& component : FindObjectsOfType<Component>(true)) {
    for (const auto& field : component->descriptor().fields) {
      if (dice.OneIn(oneIn)) SetWild(*component, *field);
    }
  }
  PlayAndDraw();
}

INSTANTIATE_TEST_SUITE_P(Run, SpoiledSceneTest, testing::Range(0, 4));

}  // namespace
}  // namespace hedgelight
