// Makes a test folder as the test program does, with a folder and a file in
// it, and forks a child that waits. Writes "FOLDER CHILD" on its standard
// output, then "ended" once the child has ended, and waits to be ended
// itself. The test of the test folders' removal on a signal runs it.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/driver.h"

int main() {
  const std::string folder = wimbolt::test::MakeTempDir();
  mkdir((folder + "/inner").c_str(), 0700);
  std::ofstream(folder + "/inner/file") << "kept";
  // Neither is left waiting by a test that fails halfway.
  alarm(60);
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);
    for (;;) pause();
  }
  std::printf("%s %d\n", folder.c_str(), int(child));
  std::fflush(stdout);
  waitpid(child, nullptr, 0);
  std::printf("ended\n");
  std::fflush(stdout);
  for (;;) pause();
}
