// The test program's temporary folders when a signal ends it: an interrupt
// or a SIGTERM removes them and still ends the program by the signal; a
// forked child ended by one leaves them to the program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/driver.h"

namespace wimbolt {
namespace {

namespace fs = std::filesystem;

TEST(TestFolders, GoWithTheProgramWhenAnInterruptOrSigtermEndsIt) {
  for (const int ending : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(ending));
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t keeper = fork();
    if (keeper == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      test::SetSignalToDefault(ending);
      execl(WIMBOLT_FOLDER_KEEPER, WIMBOLT_FOLDER_KEEPER, nullptr);
      _exit(127);
    }
    close(out[1]);
    FILE* said = fdopen(out[0], "r");
    char folder[64] = {}, ended[8] = {};
    int child = 0;
    const bool started = std::fscanf(said, "%63s %d", folder, &child) == 2;
    if (started) {
      kill(child, ending);
      EXPECT_EQ(std::fscanf(said, "%7s", ended), 1);
      EXPECT_TRUE(fs::exists(std::string(folder) + "/inner/file")) << "the child took the folder with it";
      kill(keeper, ending);
    } else {
      ADD_FAILURE() << "the folder keeper did not start";
      kill(keeper, SIGKILL);
    }
    std::fclose(said);
    int status = 0;
    waitpid(keeper, &status, 0);
    if (!started) continue;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending)
        << (WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status)) : strsignal(WTERMSIG(status)));
    EXPECT_FALSE(fs::exists(fs::path(folder).parent_path())) << folder;
  }
}

}  // namespace
}  // namespace wimbolt
