#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/rough/rough_test.h"
#include "core/save/save_file.h"
#include "engine/host/files.h"
#include "support/temporary_folder.h"

namespace hedgelight {
namespace {

/// Runs the real executable in a working folder of its own.
class ExecutableTest : public RoughTest {
 protected:
  /// `variables` and `arguments` are written as for the shell. What it prints goes to `Output`.
  pid_t Launch(const std::string& variables, const std::string& arguments) const {
    const std::string command =
        Format("cd '{}' && exec env {} '{}/hedgelight' {} >output 2>&1", folder.path, variables,
               Files::ExecutableFolder(), arguments);
    const pid_t child = fork();
    if (child == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
    return child;
  }

  static int StatusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
  }

  std::string Output() const { return Files::ReadAll(folder / "output").value_or(""); }

  const TemporaryFolder folder;
};

TEST_F(ExecutableTest, RunsFromAnyFolderWithNoSoundDeviceAndNowhereToWrite) {
  for (const char* dataFolder : {"here", "/dev/null/nowhere"}) {
    const pid_t game = Launch("SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=none",
                              Format("--frames 8 --data-dir {}", dataFolder));
    EXPECT_EQ(StatusOf(game), 0) << dataFolder;
    // With nowhere to write, what the log file would hold comes to the terminal instead.
    const std::string output = Output();
    if (dataFolder == std::string_view("here"))
      EXPECT_EQ(output, "");
    else
      EXPECT_NE(output.find("warning: There is no sound device"), std::string::npos) << output;
  }
  EXPECT_NE(Files::ReadAll(folder / "here/log.txt").value_or("").find("no sound"),
            std::string::npos);
}

TEST_F(ExecutableTest, KilledWhileItSavesItLeavesAWholeSave) {
  WriteAsset("scenes/saver.yaml", R"(
objects:
  - name: Saver
    components:
      EventRelay: {onInvoke: [GameManager.SaveGame, GameManager.SaveGame, GameManager.SaveGame]}
      Animation:
        clip: {wrap: Loop, length: 0.02, events: [{time: 0, call: EventRelay.Invoke}]}
)");
  const std::string& assets = options.assetFolders.front();
  const std::string& real = options.assetFolders.back();
  // The scenes are there already, so theirs is the one link that is not made.
  for (const std::string& name : Files::List(real)) {
    std::ignore =
        symlink(Format("{}/{}", real, name).c_str(), Format("{}/{}", assets, name).c_str());
  }
  ASSERT_TRUE(Files::Copy(real + "/scenes/boot.yaml", assets + "/scenes/boot.yaml"));

  // Long enough that it can't be written in one go.
  const JsonNode save = Json::Parse(VeteranSave());
  save.Set("ballast", std::string(50'000, 'x'));
  StartWithSave(save.ToString());
  const std::string unfinished = SaveFile::path() + ".tmp";

  for (int round = 0; round < 8; ++round) {
    StopEngine();
    const pid_t game =
        Launch("", Format("--headless --scene saver --frames 9999 --assets '{}' --data-dir '{}'",
                          assets, options.dataFolder));
    const auto waitUntil = [&](bool writing) {
      while (Files::Exists(unfinished) != writing) {
        if (waitpid(game, nullptr, WNOHANG) != 0) return false;
        usleep(50);
      }
      return true;
    };
    // First it has to get over what the last kill left behind.
    ASSERT_TRUE(waitUntil(false) && waitUntil(true)) << "it never saved: " << Output();
    usleep(dice.Range(0, 3000));
    kill(game, SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(StatusOf(game)));

    Restart();
    ASSERT_EQ(SaveText(), save.ToString()) << "after kill " << round;
  }
}

}  // namespace
}  // namespace hedgelight
