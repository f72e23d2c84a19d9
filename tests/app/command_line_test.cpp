/*
 * Calls the command line's entry point inside the test process, on a temporary asset folder, and
 * judges it by its exit code, its printed text and the files it leaves. A test first writes the
 * scenes it needs and then calls Run, which replaces `output` with what that one run printed.
 * Checks on the text therefore belong straight after the run they are about. The folder is made
 * before the constructor's body fills it and is deleted with the fixture.
 */
#include "app/command_line.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/sdl_handles.h"
#include "engine/host/files.h"

namespace hedgelight {
namespace {

/// Runs the game on assets of its own: the input table and two empty scenes, to begin with.
class CommandLineTest : public testing::Test {
 protected:
  CommandLineTest() {
    Files::CreateFolder(folder + "/scenes");
    Files::CreateFolder(folder + "/tables");
    Files::Copy(Files::ExecutableFolder() + "/assets/tables/input.yaml",
                folder + "/tables/input.yaml");
    WriteScene("boot", "[]");
    WriteScene("title", "[]");
  }
  ~CommandLineTest() override { Files::DeleteFolder(folder); }

  void WriteScene(const std::string& name, const std::string& objects) {
    Files::ReplaceSafely(folder + "/scenes/" + name + ".yaml", "objects: " + objects);
  }

  /// What it prints goes to `output`.
  ExitCode Run(std::vector<const char*> arguments) {
    // Nothing here makes `new` or `data`, so the first run has to create both. The string must
    // also outlive the call, because `arguments` holds a bare pointer into it.
    const std::string data = folder + "/new/data";
    arguments.insert(arguments.begin(),
                     {"hedgelight", "--assets", folder.c_str(), "--data-dir", data.c_str()});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const ExitCode code = RunCommandLine(static_cast<int>(arguments.size()), arguments.data());
    // Standard error comes first in the joined text, whatever the order of printing was.
    output = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    return code;
  }

  bool Said(const std::string& text) const { return output.find(text) != std::string::npos; }

  const std::string folder = Files::MakeTemporaryFolder();
  std::string output;
};

TEST_F(CommandLineTest, TheExitCodeSaysHowItWent) {
  // The first case has to succeed although this faulty scene is present; it is --check-assets that
  // has to report it.
  WriteScene("pond", "[{name: Pike, components: {Camera: {dept: 1}}}]");
  using enum ExitCode;
  const struct {
    std::vector<const char*> arguments;
    ExitCode code;
    const char* said;
  } cases[] = {{{"--headless", "--frames", "3"}, Success, ""},
               {{"--help"}, Success, "--check-assets"},
               {{"--fast"}, BadOptions, "--fast"},
               {{"--frames", "-1"}, BadOptions, "--frames"},
               {{"--seed", "lucky"}, BadOptions, "--seed"},
               {{"--check-assets"}, Failure, "scenes/pond.yaml:1"},
               {{"--headless", "--scene", "moon"}, Failure, "moon"},
               {{"--headless", "--frames", "1", "--screenshot", "/no/such/folder.png"},
                Failure,
                "folder.png"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), c.code) << c.arguments.back();
    EXPECT_TRUE(Said(c.said)) << output;
  }

  // The same scene without the faulty object passes, which ties the failure above to that object.
  WriteScene("pond", "[]");
  EXPECT_EQ(Run({"--check-assets"}), Success) << output;
  // This run has no --frames to end it, so the missing sprite has to.
  WriteScene("boot", "[{name: Ghost, components: {SpriteRenderer: {sprite: nothing}}}]");
  EXPECT_EQ(Run({"--headless"}), Failure);
  EXPECT_TRUE(Said("sprites/nothing.svg")) << output;
}

TEST_F(CommandLineTest, TheScreenshotShowsTheLastFrameAndFollowsTheSeed) {
  WriteScene("boot", R"([
      {name: Eye, position: [0, 0, -5], components: {Camera: {backgroundColor: "#123456"}}},
      {name: Dust, components: {ParticleSystem: {}}}])");
  const std::string path = folder + "/shot.png";
  const auto shoot = [&](const char* seed, const char* frames) {
    EXPECT_EQ(Run({"--headless", "--seed", seed, "--frames", frames, "--screenshot", path.c_str()}),
              ExitCode::Success);
    // The next call writes to the same path, so the bytes are read before it.
    return Files::ReadAll(path);
  };
  const auto first = shoot("7", "30");
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pictures, as EXPECT_EQ
  // would.
  EXPECT_TRUE(shoot("7", "30") == first);
  EXPECT_FALSE(shoot("8", "30") == first);
  EXPECT_FALSE(shoot("7", "31") == first);

  const auto picture = Own(IMG_Load(path.c_str()), "no screenshot");
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  // The first byte of the top left pixel is the red of the background, 0x12 out of #123456.
  EXPECT_EQ(static_cast<const Uint8*>(picture->pixels)[0], 0x12);
  EXPECT_TRUE(Files::IsFolder(folder + "/new/data"));
}

TEST_F(CommandLineTest, WithNoDisplayItSaysSoInOneLine) {
  // SDL has no video driver of this name, so opening the display fails. The override priority
  // makes the hint win over an SDL_VIDEODRIVER in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "none", SDL_HINT_OVERRIDE);
  EXPECT_EQ(Run({"--frames", "1"}), ExitCode::Failure);
  // The hint belongs to the whole process and would otherwise reach the tests that run after this
  // one.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  EXPECT_EQ(output, "hedgelight: there is no display to open a window on\n");
}

}  // namespace
}  // namespace hedgelight
