/*
 * Feeds raw key, mouse, touch and pad events in through InputFeed and the helpers, runs a frame
 * with Step, then checks what Input reports. Events wait in order until a frame takes them up, and
 * a frame stops before an event that would hide a change it has just made, so a press and its
 * release land in two frames. That is why the tests feed first, step next and read last. The final
 * test turns to the names that asset files use for keys.
 */
#include "engine/input/input.h"

#include "engine/scene/data_node.h"
#include "engine/scene/load_context.h"
#include "support/engine_test.h"
#include "support/input_helpers.h"

namespace hedgelight {
namespace {

class InputTest : public EngineTest {
 protected:
  /// Steps some frames and notes the key in each: Down, held (#), Up or idle (.).
  std::string Watch(KeyCode key, int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      Step();
      EXPECT_FALSE(Input::GetKeyUp(key) && Input::GetKey(key));
      // A key that goes down in this frame also counts as held, so Down has to be asked first or
      // the D would never show.
      seen += Input::GetKeyDown(key) ? 'D'
              : Input::GetKeyUp(key) ? 'U'
              : Input::GetKey(key)   ? '#'
                                     : '.';
    }
    return seen;
  }

  static Vector2 Move() { return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")}; }
};

TEST_F(InputTest, AHeldKeyGoesDownOnceHoweverOftenItRepeats) {
  Press(KeyCode::E);
  EXPECT_EQ(Watch(KeyCode::E, 2), "D#");
  // A second press with no release between stands for the keyboard's own repeat and must not give
  // another D.
  Press(KeyCode::E);
  EXPECT_EQ(Watch(KeyCode::E, 1), "#");
  Release(KeyCode::E);
  EXPECT_EQ(Watch(KeyCode::E, 2), "U.");

  Press(KeyCode::None);
  EXPECT_EQ(Watch(KeyCode::None, 1), ".") << "an unbound action would fire on any unknown key";
}

TEST_F(InputTest, PressesShorterThanAFrameAreAllSeen) {
  for (int i = 0; i < 2; ++i) {
    Press(KeyCode::Space);
    Release(KeyCode::Space);
  }
  // Four changes of one key take four frames. The idle fifth frame shows that nothing is left
  // waiting.
  EXPECT_EQ(Watch(KeyCode::Space, 5), "DUDU.");
}

TEST_F(InputTest, AQuickClickIsSeenWhereItHappened) {
  InputFeed::MoveMouse({10, 20});
  Press(KeyCode::Mouse0);
  Release(KeyCode::Mouse0);
  // This move comes after the release, so it must wait until the release has had its frame.
  // Applied early, it would put the click at x = 500 instead of 10.
  InputFeed::MoveMouse({500, 20});
  for (const char* edge : {"D", "U"}) {
    EXPECT_EQ(Watch(KeyCode::Mouse0, 1), edge);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
  }
  Step();
  EXPECT_EQ(Input::mousePosition(), (Vector2{500, 20}));
}

TEST_F(InputTest, MouseAxesGiveOneFramesMovement) {
  InputFeed::MoveMouse({100, 100});
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "the first position is not a movement";

  // The two moves add up to (30, -20) from (100, 100), and the axes give a tenth of that: 3 and
  // -2. The two wheel turns add up in the same way, to 0.2.
  InputFeed::MoveMouse({110, 100});
  InputFeed::MoveMouse({130, 80});
  InputFeed::TurnWheel({0, 1});
  InputFeed::TurnWheel({0, 1});
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);

  Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero);
}

TEST_F(InputTest, ArrowsLettersAndTheDirectionPadDriveTheMoveAxes) {
  using enum KeyCode;
  // The last two cases press two keys of one axis: A with LeftArrow stays at -1 instead of adding
  // up to -2, and W with DownArrow cancels out to 0.
  const struct {
    KeyCode first, second;
    Vector2 move;
  } cases[] = {{LeftArrow, UpArrow, {-1, 1}},
               {D, S, {1, -1}},
               {PadRight, PadUp, {1, 1}},
               {A, LeftArrow, {-1, 0}},
               {W, DownArrow, {0, 0}}};
  for (const auto& c : cases) {
    // Lets go of the keys of the case before. Neighbouring cases share no key, since a release and
    // a new press of the same key would need two frames and there is only one Step.
    InputFeed::LoseFocus();
    Press(c.first);
    Press(c.second);
    Step();
    EXPECT_EQ(Move(), c.move) << ToString(c.move);
  }
}

TEST_F(InputTest, AStickRestsInsideItsDeadZoneAndReachesExactlyOne) {
  // The dead zone goes by the length of the tilt, not by each axis. The third tilt is 0.575 long
  // like the second, so it gives the same strength of 0.5, now along (0.8, 0.6), which makes (0.4,
  // 0.3).
  const struct {
    Vector2 tilt, move;
  } cases[] = {
      {{0.17f, -0.17f}, {0, 0}}, {{0, 0.575f}, {0, 0.5f}}, {{0.46f, 0.345f}, {0.4f, 0.3f}}};
  for (const auto& c : cases) {
    TiltStick(c.tilt);
    Step();
    EXPECT_EQ(Move(), c.move) << ToString(c.tilt);
  }
  TiltStick({-0.93f, 0.2f});
  Step();
  EXPECT_EQ(Move().x, -1.0f);
}

TEST_F(InputTest, NamedButtonsAnswerToAnyOfTheirKeys) {
  Press(KeyCode::PadSouth);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_FALSE(Input::GetButton("Cancel"));
  Step();
  EXPECT_TRUE(Input::GetButton("Submit"));
  EXPECT_FALSE(Input::GetButtonDown("Submit"));
  // An unknown name throws instead of reading as not pressed, so a typing slip in game code can't
  // go unnoticed.
  EXPECT_THROW(Input::GetButton("Sumbit"), std::invalid_argument);
}

TEST_F(InputTest, FingersKeepTheirIdsThroughEveryPhaseAndAreNotClicks) {
  InputFeed::BeginTouch(900, {10, 10});
  InputFeed::MoveTouch(900, {15, 8});
  InputFeed::BeginTouch(901, {50, 50});
  InputFeed::EndTouch(900);
  // The first frame ends with the Began of finger 900. Its move has to wait, and so does the start
  // of 901 queued behind it.
  Step();
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(Input::touches()[0].position, (Vector2{10, 10}));
  EXPECT_FALSE(Input::GetKey(KeyCode::Mouse0));

  // The move and the end of finger 900 share this frame, so the Ended touch still carries the last
  // movement, (15, 8) - (10, 10).
  Step();
  ASSERT_EQ(Input::touches().size(), 2u);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(Input::touches()[0].deltaPosition, (Vector2{5, -2}));

  // Finger 900 is gone by now, so its id 0 is free and goes to 902. The list runs in order of
  // arrival, not of id: 901 with id 1 stays in front.
  InputFeed::BeginTouch(902, {70, 70});
  Step();
  ASSERT_EQ(Input::touches().size(), 2u);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touches()[0].fingerId, 1);
  EXPECT_EQ(Input::touches()[1].fingerId, 0);
}

TEST_F(InputTest, UnpluggingAPadReleasesOnlyWhatItHeldAndFreesItsSlot) {
  using Names = std::vector<std::string>;
  const auto names = [] {
    return Names(Input::GetJoystickNames().begin(), Input::GetJoystickNames().end());
  };
  InputFeed::ConnectPad(4, "Oak");
  InputFeed::ConnectPad(9, "Ash");
  InputFeed::SetPadButton(4, KeyCode::PadStart, true);
  InputFeed::SetPadButton(9, KeyCode::PadWest, true);
  InputFeed::SetPadAxis(4, PadAxis::LeftX, 1);
  // Pad 4 leaves before a frame has seen its button, yet the press still shows as D before the U.
  // The button of pad 9 must stay held.
  InputFeed::DisconnectPad(4);
  EXPECT_EQ(Watch(KeyCode::PadStart, 3), "DU.");
  EXPECT_TRUE(Input::GetKey(KeyCode::PadWest));
  EXPECT_EQ(Move(), Vector2::zero);
  // The empty name keeps the place of the lost pad, so Ash doesn't move to another index. The next
  // pad to connect fills the gap.
  EXPECT_EQ(names(), (Names{"", "Ash"}));

  InputFeed::ConnectPad(10, "Elm");
  Step();
  EXPECT_EQ(names(), (Names{"Elm", "Ash"}));
}

TEST_F(InputTest, LosingFocusReleasesEverything) {
  Press(KeyCode::W);
  TiltStick({1, 0});
  InputFeed::BeginTouch(1, {5, 5});
  InputFeed::LoseFocus();
  // The press of W came before the focus was lost, so it gets its frame first. The touch likewise
  // begins in the first of these two frames and is Canceled in the second.
  EXPECT_EQ(Watch(KeyCode::W, 2), "DU");
  EXPECT_EQ(Move(), Vector2::zero);
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
  Step();
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, FilesNameKeysAndAMisspeltOneIsALoadError) {
  // The codes up to 122 are the ASCII codes of the characters. The samples are spread over the
  // whole range, so a name left out or added in between shifts a later code and fails here.
  const std::pair<std::string, int> cases[] = {{"Space", 32},
                                               {"Minus", 45},
                                               {"Alpha9", 57},
                                               {"B", 98},
                                               {"Z", 122},
                                               {"KeypadPlus", 270},
                                               {"LeftArrow", 276},
                                               {"F12", 293},
                                               {"LeftAlt", 308},
                                               {"Mouse2", 325},
                                               {"PadRightTrigger", kKeyCodeCount - 1}};
  for (const auto& [name, code] : cases) {
    KeyCode key{};
    LoadContext context;
    ReadValue(key, DataNode::Parse(name, "keys.yaml"), context);
    EXPECT_EQ(static_cast<int>(key), code) << name;
  }

  WriteAsset("tables/input.yaml", "buttons:\n  - {name: Submit, keys: [Enter]}");
  EXPECT_ANY_THROW(Input::GetButton("Submit"));
  EXPECT_EQ(CountLogged(LogLevel::LoadError, "tables/input.yaml:2"), 1);
  TakeFaults();
}

}  // namespace
}  // namespace hedgelight
