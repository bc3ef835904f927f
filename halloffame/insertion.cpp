// A new entry's place in the top ten. The place comes from range tests tried
// from the bottom of the table upward; with equal scores the new entry goes
// below the entries it ties with, except where they reach down to place 9,
// when it takes place 9 itself and the lowest of them moves to place 10.
#include "halloffame/halloffame.h"
#include "shell/state.h"

namespace wimbolt {

void InsertHallOfFameEntry(const Text& name, int32_t x) {
  const int32_t* s = hofScores;
  int place = 0;
  if (s[10] <= x && x < s[9]) place = 10;
  else if (s[10] < x && x <= s[8]) place = 9;
  else if (s[9] < x && x <= s[7]) place = 8;
  else if (s[8] < x && x <= s[6]) place = 7;
  else if (s[7] < x && x <= s[5]) place = 6;
  else if (s[6] < x && x <= s[4]) place = 5;
  else if (s[5] < x && x <= s[3]) place = 4;
  else if (s[4] < x && x <= s[2]) place = 3;
  else if (s[3] < x && x <= s[1]) place = 2;
  else if (s[1] < x) place = 1;
  else if (s[10] <= x) place = 10;
  if (place == 0) return;
  for (int i = 9; i >= place; --i) {
    hofNames[i + 1] = hofNames[i];
    hofScores[i + 1] = hofScores[i];
  }
  hofNames[place] = name;
  hofScores[place] = x;
}

}  // namespace wimbolt
