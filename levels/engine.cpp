// The level engine: set-up, the frame loop with its fourteen draw layers,
// the hero on floors and ladders, the enemies, the apples, the bonus and
// footprint runners, the HUD, the banner, the window title, lives, pause,
// Esc and the hand-over to the next screen. Every level is this engine run
// with its own layout row.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "levels/engine.h"
#include "shell/numbers.h"
#include "shell/starfield.h"
#include "shell/state.h"

namespace wimbolt {

// Rows of levels 10..20 live in their own file; without it those levels
// have no row.
__attribute__((weak)) const LevelLayout* LevelRows10To20() { return nullptr; }

const LevelLayout* FindLevelLayout(int n) {
  if (n >= 1 && n <= 9) {
    const LevelLayout* rows = LevelRows01To09();
    return rows && rows[n - 1].levelNumber == n ? &rows[n - 1] : nullptr;
  }
  if (n >= 10 && n <= 20) {
    const LevelLayout* rows = LevelRows10To20();
    return rows && rows[n - 10].levelNumber == n ? &rows[n - 10] : nullptr;
  }
  return nullptr;
}

ScreenId PlayLevel(int n) {
  const LevelLayout* row = FindLevelLayout(n);
  // A level without a row leads back to the title instead of running on a null layout.
  if (row == nullptr) return TitleScreen;
  return RunLevel(*row);
}

namespace {

// ---- fixed playfield geometry ------------------------------------------------
constexpr int kHeroFloorY[5] = {480, 387, 294, 198, 105};     // floors 0 (bottom) .. 4 (top)
constexpr int kLadderTopY[5] = {0, 430, 336, 242, 148};       // bands 1..4
// 1 << 30 means band 1 has no lower limit for climbing up, as nothing lies below the bottom floor.
constexpr int kUpMaxY[5] = {0, 1 << 30, 479, 385, 291};       // Up climbs while y <= this
// Floor heights and these limits fit the hero's 3-px climbing step. In band 1, Down first works at
// y 387 and last at 477, which gives 480, exactly the bottom floor. A changed floor height must
// keep the distance between floors a multiple of 3, since walking needs an exact match of y.
constexpr int kDownMinY[5] = {0, 386, 292, 198, 104};         // Down climbs while
constexpr int kDownMaxY[5] = {0, 478, 384, 291, 196};         //   min <= y <= max
constexpr int kAppleRowY[6] = {0, 122, 216, 310, 404, 498};
constexpr int kRunnerRowY[6] = {0, 108, 202, 296, 390, 484};
// Index 0 is unused in the runner tables. The ranges are values of frameCounter, not pixels or
// milliseconds.
constexpr int kBonusStartMin[5] = {0, 350, 450, 650, 800};
constexpr int kBonusStartMax[5] = {0, 1000, 2000, 3000, 4000};
constexpr int kFootStartMin[3] = {0, 377, 450};
constexpr int kFootStartMax[3] = {0, 3500, 5500};
constexpr int kKindValue[5] = {0, 200, 500, 700, 1000};
// Indexed by tunePick, 1..5, in step with kTuneVolume below.
constexpr int kTuneSound[6] = {0, SND_LEVEL_MUSIC_1, SND_LEVEL_MUSIC_2, SND_LEVEL_MUSIC_3,
                               SND_LEVEL_MUSIC_4, SND_LEVEL_MUSIC_5};
constexpr int kTuneVolume[6] = {0, 52, 51, 51, 40, 51};
const StarfieldRanges kLevelStars{1, 800, 80, 522, 800, 805};

constexpr int kDirRight = 1, kDirLeft = 2, kDirDown = 3, kDirUp = 4;

// ---- the running level's own state ---------------------------------------------
// Sets derived from the row at set-up, fixed for the whole level.
struct SlotSet {
  int count = 0;
  int x[kMaxLadders] = {};
  bool Has(int v) const {
    for (int i = 0; i < count; ++i)
      if (x[i] == v) return true;
    return false;
  }
  // A repeated x is ignored, and so is one that finds the set full, so count never passes
  // kMaxLadders.
  void Add(int v) {
    if (!Has(v) && count < kMaxLadders) x[count++] = v;
  }
};

// Points at the caller's layout and is not a copy, so the layout must outlive the level.
// SetUpLevel sets it before it calls the helpers that read it.
const LevelLayout* row = nullptr;
SlotSet heroSlots[5];         // bands 1..4
// Holds the plain ladder x, while heroSlots holds x rounded to the hero's grid; the two are not
// interchangeable.
SlotSet enemyClimbs[6][5];    // enemy 1..5, band 1..4
SlotSet appleClearance[6];    // apple rows 1..5
Starfield stars;
int8_t paused = 0;
int8_t bonusRunnerKind[5] = {};
int32_t bonusRunnerPopupX[5] = {}, bonusRunnerPopupY[5] = {};
uint8_t bonusRunnerPopupIntensity[5] = {};
int32_t bonusRunnerPopupActive[5] = {};
int32_t footprintRunnerPopupX[3] = {}, footprintRunnerPopupY[3] = {};
uint8_t footprintRunnerPopupIntensity[3] = {};
int32_t footprintRunnerPopupActive[3] = {};

uint32_t TintColour(const Tint& t) { return MakeColour(t.r, t.g, t.b); }

bool EnemyUsesLadder(EnemyClimbs who, int k) {
  switch (who) {
    case EnemyClimbs::all: return true;
    case EnemyClimbs::enemy1Only: return k == 1;
    case EnemyClimbs::enemies2to5Only: return k >= 2;
    case EnemyClimbs::none: return false;
  }
  return false;
}

// The x a hero stands at to use a ladder: its x on the hero's 3-px grid.
int HeroSlotX(int x) { return int(std::lround(x / 3.0)) * 3; }

// Turns the row's ladder list into the sets that movement and apple placement look up. The sets
// outlive a level, so they are emptied first; otherwise ladders of the previous level would still
// count.
void DeriveSets() {
  for (SlotSet& s : heroSlots) s = SlotSet{};
  for (auto& perEnemy : enemyClimbs)
    for (SlotSet& s : perEnemy) s = SlotSet{};
  for (SlotSet& s : appleClearance) s = SlotSet{};
  // A ladder with band 0 ends the list, so entries after it are not read.
  for (int i = 0; i < kMaxLadders && row->ladders[i].band != 0; ++i) {
    const LadderSlot& l = row->ladders[i];
    if (l.band < 1 || l.band > 4) continue;
    // Hero x starts at 15 and changes by 3, so it stays a multiple of 3 and can be compared
    // exactly with a rounded slot. A ladder at x 100 becomes slot 99, one at 101 becomes 102.
    if (l.heroClimbs) heroSlots[l.band].Add(HeroSlotX(l.x));
    for (int k = 1; k <= 5; ++k)
      if (EnemyUsesLadder(l.enemyClimbs, k)) enemyClimbs[k][l.band].Add(l.x);
    // Apple row r is touched by the bands r - 1 .. r counted from the top:
    // row 1 band 4, row 2 bands 3-4, ..., row 5 band 1.
    for (int r = 1; r <= 5; ++r) {
      // For row 1 upper is 5 and for row 5 lower is 0. Neither is a band that gets this far, so
      // those rows meet a single band.
      const int upper = 5 - r + 1, lower = 5 - r;  // bands whose ladders meet row r
      if (l.band == upper || l.band == lower) appleClearance[r].Add(l.x);
    }
  }
}

// ---- hero ------------------------------------------------------------------------
void PlaceHeroAtStart() {
  // Must be a multiple of 3, or the hero would never stand exactly on a ladder slot.
  heroX = 15;
  heroY = 480;
  heroFacing = 1;
  heroClimb = 0;
}

void AdvanceHeroWalkFrame() {
  // Ticks are counted by steps on a floor, not by frames, so the legs hold still when the hero
  // does. Four steps advance the picture by one, and 4 wraps to 1.
  if (heroWalkTicks >= 4) {
    heroWalkFrame = int8_t(heroWalkFrame >= 4 ? 1 : heroWalkFrame + 1);
    heroWalkTicks = 0;
  }
}

void WalkRight() {
  heroFacing = 1;
  heroX += 3;
  heroClimb = 0;
  ++heroWalkTicks;
  ++stepCount;
}

void WalkLeft() {
  heroFacing = 2;
  heroX -= 3;
  heroClimb = 0;
  ++heroWalkTicks;
  ++stepCount;
}

// The walking rules of one floor; `feet` are the hero slots of the band
// rising from it (none for the top floor).
void WalkOnFloor(int floorY, const SlotSet* feet, bool right, bool left) {
  // The exact match of y keeps a hero between two floors from walking. The limit is tested before
  // the step, so x can end up to 3 px beyond heroMaxX, and likewise below heroMinX on the next
  // line.
  if (heroY == floorY && right && !(feet && feet->Has(heroX)) && heroX <= heroMaxX) WalkRight();
  if (heroY == floorY && left && !(feet && feet->Has(heroX)) && heroX >= heroMinX) WalkLeft();
  if (feet == nullptr) return;
  if (heroY == floorY && right && feet->Has(heroX) && heroFacing == 2) {
    heroX += 3;
    ++heroWalkTicks;
    ++stepCount;
  }
  if (heroY == floorY && left && feet->Has(heroX) && heroFacing == 1) {
    heroX -= 3;
    ++heroWalkTicks;
    ++stepCount;
  }
}

// Goes through the bands from the bottom up, handling first the floor at the band's foot and then
// climbing within the band. The top floor has no band above it and is handled after the loop.
void MoveHero() {
  const bool right = IsKeyDown(KEY_RIGHT), left = IsKeyDown(KEY_LEFT);
  const bool up = IsKeyDown(KEY_UP), down = IsKeyDown(KEY_DOWN);
  for (int band = 1; band <= 4; ++band) {
    const SlotSet& slots = heroSlots[band];
    WalkOnFloor(kHeroFloorY[band - 1], &slots, right, left);
    // Climbing needs an exact slot x and a y inside the band's limits. From floor 0, 31 steps of 3
    // take y from 480 to 387, the next floor, where the exact test for walking holds again.
    if (slots.Has(heroX) && heroY >= row->heroUpFromY[band - 1] && heroY <= kUpMaxY[band] && up) {
      heroClimb = 1;
      heroY -= 3;
      ++stepCount;
    }
    if (slots.Has(heroX) && heroY >= kDownMinY[band] && heroY <= kDownMaxY[band] && down) {
      heroClimb = 2;
      heroY += 3;
      ++stepCount;
    }
  }
  WalkOnFloor(kHeroFloorY[4], nullptr, right, left);
}

void DrawHero() {
  // heroWalkFrame runs from 1 to 4, so walking right uses sprites 67..70 and walking left 71..74.
  // While climbing, the last facing picks the picture.
  int sprite;
  if (heroClimb == 0)
    sprite = (heroFacing == 2 ? 70 : 66) + heroWalkFrame;
  else
    sprite = heroFacing == 2 ? SPR_HERO_CLIMB_LEFT : SPR_HERO_CLIMB_RIGHT;
  DrawSprite(sprite, heroX, heroY, playfieldFade);
}

void DrawLadders() {
  for (int i = 0; i < kMaxLadders && row->ladders[i].band != 0; ++i) {
    const LadderSlot& l = row->ladders[i];
    const Tint& t = l.look == LadderLook::dark ? row->darkLadderTint : row->ladderTint;
    if (t.on)
      DrawSprite(SPR_LADDER, l.x - 4, kLadderTopY[l.band], playfieldFade, TintColour(t));
    else
      DrawSprite(SPR_LADDER, l.x - 4, kLadderTopY[l.band], playfieldFade);
  }
}

// ---- enemies -----------------------------------------------------------------------
void ResetEnemies() {
  for (int k = 1; k <= 5; ++k) {
    // The game's enemy arrays count from 1 and the row's from 0, hence k - 1 here and wherever the
    // row is read by enemy.
    enemyX[k] = row->enemyStarts[k - 1].x;
    enemyY[k] = row->enemyStarts[k - 1].y;
    enemyDir[k] = kDirRight;
  }
}

void AdvanceEnemyAnimation() {
  // Ticks grow by one in each PlayLevelStep, so the picture changes every 19 played frames and
  // stands still during a pause.
  if (enemyAnimTicks < 19) return;
  StepEnemyAnimFrame();
  enemyAnimTicks = 0;
}

// Enemy rows count from 1 at the top to 5 at the bottom, the opposite way to bands.
int RowY(int r) { return row->enemyRowY[r - 1]; }

void WalkEnemy(int k) {
  // An enemy heading up or down keeps its x here, so this can be called on a row whatever the
  // direction.
  if (enemyDir[k] == kDirRight) enemyX[k] += 2;
  else if (enemyDir[k] == kDirLeft) enemyX[k] -= 2;
}

// Moves one enemy by 2 px and draws a new direction where it meets a ladder it may use. Walking
// comes before the ladder tests, so an enemy sent left or right has stepped off the ladder's x
// before the next test and does not draw again at once.
void MoveEnemy(int k) {
  int32_t& x = enemyX[k];
  int32_t& y = enemyY[k];
  int8_t& dir = enemyDir[k];
  if (x >= enemyMaxX) dir = kDirLeft;
  if (x <= enemyMinX) dir = kDirRight;
  // Row 1 is the foot of no band, so walking on it is handled here; rows 2 to 5 are walked as band
  // feet in the loop.
  if (y == RowY(1)) WalkEnemy(k);
  for (int b = 4; b >= 1; --b) {
    // Band 4 lies between rows 1 and 2, band 1 between rows 4 and 5.
    const int top = RowY(5 - b), foot = RowY(6 - b);
    const SlotSet& list = enemyClimbs[k][b];
    // The match with the ladder's x is exact and x moves by 2, so an enemy meets only ladders
    // whose x has the same parity as its own. An enemy that has climbed to the top of the band
    // also draws here; without that case it would stay there, still heading up.
    if (top <= y && y < foot && list.Has(x + 8) &&
        (dir == kDirRight || dir == kDirLeft || (dir == kDirUp && y == top))) {
      enemyChoice[k] = int8_t(RandomBetween(3, 1));
      dir = int8_t(enemyChoice[k] == 1 ? kDirRight : enemyChoice[k] == 2 ? kDirLeft : kDirDown);
    }
    // Also runs in the frame that draws Down. Rows must be an even distance apart, or y would step
    // over the foot and miss the equality tests below.
    if (dir == kDirDown && top <= y && y < foot) y += 2;
    if (y == foot) WalkEnemy(k);
    // An enemy that arrives from above still heads down, so Down is accepted here and gives it a
    // new direction. Up is left out, so that an enemy at the top of the band below is handled by
    // that band's test.
    if (y == foot && list.Has(x + 8) && (dir == kDirRight || dir == kDirLeft || dir == kDirDown)) {
      enemyChoice[k] = int8_t(RandomBetween(3, 1));
      if (enemyChoice[k] == 1) {
        dir = kDirRight;
      } else if (enemyChoice[k] == 2) {
        dir = kDirLeft;
      } else {
        dir = kDirUp;
        // Remembers which band the climb belongs to. An enemy reaching a row stands at the foot of
        // the next band up, and without this it would go on climbing there with or without a
        // ladder.
        enemyClimbBand[k] = int8_t(b);
      }
    }
    if (dir == kDirUp && top < y && y <= foot && enemyClimbBand[k] == b) y -= 2;
  }
}

void MoveEnemies() {
  for (int k = 1; k <= 5; ++k) MoveEnemy(k);
}

int EnemySprite(int k) {
  const int first = row->enemySprites[k - 1];
  // The clamp keeps the index into enemyFrameOrder within 0..2.
  const int f = std::clamp<int>(enemyAnimFrame, 1, 3);
  if (row->sharedFrameOrder) return first + f - 1;
  return first + row->enemyFrameOrder[k - 1][f - 1];
}

void DrawEnemies() {
  for (int k = 1; k <= 5; ++k) {
    const int y = enemyY[k] + row->enemyDrawOffsetY;
    if (row->hasEnemyTints)
      DrawSprite(EnemySprite(k), enemyX[k], y, playfieldFade, TintColour(row->enemyTints[k - 1]));
    else
      DrawSprite(EnemySprite(k), enemyX[k], y, playfieldFade);
  }
}

// The hero's box is that of one walking sprite whatever pose is drawn. The enemy's box starts 8 px
// right of and 10 px below its position, and enemyDrawOffsetY has no part in it.
bool EnemyTouchesHero() {
  for (int k = 1; k <= 5; ++k)
    if (SpritesOverlap(SPR_HERO_WALK_RIGHT, heroX, heroY, row->enemyHitBox, enemyX[k] + 8,
                       enemyY[k] + 10))
      return true;
  return false;
}

// ---- lives -------------------------------------------------------------------------
void LoseLife() {
  heroX = 15;
  heroY = 480;
  --livesLeft;
  playfieldFade = 0;
  heroFacing = 1;
  heroClimb = 0;
  ResetEnemies();
  if (soundOn == 1) {
    SetSoundVolume(SND_LIFE_LOST, 19);
    StartSound(SND_LIFE_LOST);
  }
}

void AwardExtraLife() {
  if (extraLifeDivisor == 0) return;  // never 0 in a game: the title sets it to 1
  // The divisor grows with each life, which puts the lives 5000 points apart: 5000 / 1 gives the
  // first and moves the divisor to 2, then 10000 / 2 gives the second. One call awards at most one
  // life, so a larger jump in score is worked off over the following frames.
  extraLifeQuotient = int32_t(Truncate(double(score) / double(extraLifeDivisor)));
  if (extraLifeQuotient >= 5000) {
    ++extraLifeDivisor;
    ++livesLeft;
    if (soundOn == 1) {
      SetSoundVolume(SND_EXTRA_LIFE, 45);
      StartSound(SND_EXTRA_LIFE);
    }
  }
}

// ---- apples --------------------------------------------------------------------------
bool ApplePlacementFails() {
  // During placement appleYList holds row numbers 1..5, not pixels. A draw fails when an apple is
  // less than 45 px from a ladder meeting its row, less than 50 px from another apple in that row,
  // or left of 151 on the bottom row, where the hero starts.
  for (int i = 1; i <= 11; ++i) {
    const int r = appleYList[i];
    const SlotSet& clear = appleClearance[r];
    for (int j = 0; j < clear.count; ++j)
      if (std::abs(appleXList[i] - clear.x[j]) < 45) return true;
    if (r == 5 && appleXList[i] < 151) return true;
    for (int j = 1; j <= 11; ++j)
      if (j != i && appleYList[j] == r && std::abs(appleXList[i] - appleXList[j]) < 50) return true;
  }
  return false;
}

void PlaceApples() {
  // One bad apple throws away all eleven, and there is no limit on the tries, so a layout must
  // leave enough room between its ladders for this loop to end.
  do {
    for (int i = 1; i <= 11; ++i) appleXList[i] = RandomBetween(760, 15);
    for (int i = 1; i <= 11; ++i) appleYList[i] = RandomBetween(5, 1);
  } while (ApplePlacementFails());
  for (int i = 1; i <= 11; ++i) {
    // Row numbers become pixels only after the checks, which use them as indexes. The pop-up
    // positions are fixed here too, so they stay put when a taken apple is moved away.
    appleYList[i] = kAppleRowY[appleYList[i]];
    applePopupXList[i] = appleXList[i] - 15;
    applePopupYList[i] = appleYList[i] + 31;
    applePopupIntensityList[i] = 0;
  }
}

void DrawApples() {
  for (int i = 1; i <= 11; ++i) DrawSprite(SPR_APPLE, appleXList[i], appleYList[i], playfieldFade);
  if (appleZoom > 23) ScaleSprite(SPR_APPLE, appleZoom, appleZoom);
}

void DrawApplePopups() {
  for (int i = 1; i <= 11; ++i)
    DrawSprite(row->applePopupSprite, applePopupXList[i], applePopupYList[i],
               applePopupIntensityList[i]);
}

void ShrinkApples() {
  // From 121, 49 steps of 2 reach 23, where the shrinking and the calls to ScaleSprite both stop.
  if (appleZoom > 23) appleZoom = int8_t(appleZoom - 2);
}

void FadeApplePopups() {
  for (int i = 1; i <= 11; ++i)
    if (applePopupIntensityList[i] > 0) --applePopupIntensityList[i];
}

void TakeApples() {
  // Nothing can be taken until frameCounter reaches 81, by which time the apples have finished
  // shrinking.
  if (frameCounter <= 80) return;
  for (int i = 1; i <= 11; ++i) {
    if (!SpritesOverlap(SPR_HERO_WALK_RIGHT, heroX, heroY, SPR_APPLE, appleXList[i], appleYList[i]))
      continue;
    // x = 800 marks a taken apple for CheckLevelComplete. Placement draws x from 15 to 760, so an
    // apple still in play never has it.
    appleXList[i] = 800;
    appleYList[i] = 800;
    score += row->appleValue;
    if (soundOn == 1) {
      SetSoundVolume(SND_APPLE_TAKEN, 100);
      StartSound(SND_APPLE_TAKEN);
    }
    applePopupIntensityList[i] = 255;
  }
}

void CheckLevelComplete() {
  for (int i = 1; i <= 11; ++i)
    if (appleXList[i] != 800) return;
  if (levelComplete == 0) levelComplete = 1;
}

// ---- bonus and footprint runners ---------------------------------------------------------
void PlaceRunner(int minStart, int maxStart, int32_t& start, int32_t& x, int32_t& y,
                 int8_t& state, int8_t& side) {
  // RandomBetween takes the upper bound first, here and in the other calls.
  start = RandomBetween(maxStart, minStart);
  const int r = RandomBetween(5, 1);
  state = 1;
  side = int8_t(RandomBetween(2, 1));
  // Side 1 comes in from the right edge and side 2 from the left.
  x = side == 1 ? 800 : -100;
  y = kRunnerRowY[r];
}

bool Close(int a, int b) { return std::abs(a - b) < 100; }

void SetUpRunners() {
  for (;;) {
    for (int k = 1; k <= 4; ++k)
      PlaceRunner(kBonusStartMin[k], kBonusStartMax[k], bonusRunnerStartFrame[k], bonusRunnerX[k],
                  bonusRunnerY[k], bonusRunnerState[k], bonusRunnerSide[k]);
    const int32_t* s = bonusRunnerStartFrame;
    // Start frames less than 100 apart are drawn again: 450 and 540 fail, 450 and 550 pass. A
    // clash of the footprint runners further down also restarts the loop, so the bonus runners are
    // drawn anew with them.
    if (Close(s[2], s[1]) || Close(s[3], s[1]) || Close(s[3], s[2]) || Close(s[4], s[3])) continue;
    for (int k = 1; k <= 2; ++k)
      PlaceRunner(kFootStartMin[k], kFootStartMax[k], footprintRunnerStartFrame[k],
                  footprintRunnerX[k], footprintRunnerY[k], footprintRunnerState[k],
                  footprintRunnerSide[k]);
    if (Close(footprintRunnerStartFrame[2], footprintRunnerStartFrame[1])) continue;
    break;
  }
  if (row->runnerValueByKind)
    for (int k = 1; k <= 4; ++k) bonusRunnerKind[k] = int8_t(RandomBetween(4, 1));
}

int BonusRunnerValue(int k) {
  // Both the score and the pop-up take their number from here, so they agree. Kinds are drawn only
  // for rows that set runnerValueByKind and are not read for others.
  return row->runnerValueByKind ? kKindValue[std::clamp<int>(bonusRunnerKind[k], 1, 4)]
                                : row->runnerValue;
}

void DrawBonusPopup(int k) {
  const uint8_t a = bonusRunnerPopupIntensity[k];
  const int px = bonusRunnerPopupX[k], py = bonusRunnerPopupY[k];
  DrawSprite(SPR_FONT_PLUS, px, py, a);
  const Text digits = FormatInt(BonusRunnerValue(k));
  for (int i = 0; i < TextLength(digits); ++i) {
    const int c = digits[size_t(i)];
    // The plus takes the first 14-px cell, so for 500 the digits stand at px + 14, px + 28 and px
    // + 42.
    if (c >= '0' && c <= '9') DrawSprite(SPR_FONT_DIGIT_0 + (c - '0'), px + 14 * (i + 1), py, a);
  }
}

void DrawRunners() {
  for (int k = 1; k <= 4; ++k) {
    if (bonusRunnerX[k] < 800)
      DrawSprite(row->runnerPicture, bonusRunnerX[k], bonusRunnerY[k], playfieldFade);
    if (bonusRunnerPopupIntensity[k] > 0) DrawBonusPopup(k);
  }
  for (int k = 1; k <= 2; ++k) {
    if (footprintRunnerX[k] < 800)
      DrawSprite(SPR_RUNNER_FOOTPRINTS, footprintRunnerX[k], footprintRunnerY[k], playfieldFade);
    if (footprintRunnerPopupIntensity[k] > 0)
      DrawSprite(SPR_POPUP_STEPS, footprintRunnerPopupX[k], footprintRunnerPopupY[k],
                 footprintRunnerPopupIntensity[k]);
  }
}

// One runner's update: pop-up dimming and drift, start, motion.
void MoveRunner(int32_t startFrame, int32_t& x, int8_t& state, int8_t side, int32_t& popupX,
                uint8_t& popupIntensity, int32_t popupActive, int popupRightStop,
                int popupTurnRight, int popupLeftStop) {
  // The pop-up dims from 255 to 135 and stays at that strength while it drifts towards the edge.
  if (popupIntensity > 135) --popupIntensity;
  // The pop-up and its runner share one state: 2 is the way in, 1 the way back or waiting. A
  // pop-up that reaches its turning point therefore turns the caught runner as well.
  if (popupActive != 0) {
    if (side == 1) {
      if (state == 2) popupX -= 2;
      if (popupX <= -9) state = 1;
      if (state == 1 && popupX < popupRightStop) popupX += 2;
    } else {
      if (state == 2) popupX += 2;
      if (popupX >= popupTurnRight) state = 1;
      if (state == 1 && popupX > popupLeftStop) popupX -= 2;
    }
  }
  // An exact match is enough because frameCounter grows by one between updates, so each value is
  // seen once. A start frame already past when the level begins would never fire.
  if (frameCounter == startFrame) state = 2;
  if (side == 1) {
    if (state == 2) x -= 2;
    if (x <= 8) state = 1;
    // A waiting runner of side 1 also passes here and moves from 800 to 820, where it stays out of
    // the drawing test x < 800 until its start frame.
    if (state == 1 && x < 820) x += 2;
  } else {
    if (state == 2) x += 2;
    if (x >= 764) state = 1;
    if (state == 1 && x > -75) x -= 2;
  }
}

void MoveRunners() {
  for (int k = 1; k <= 4; ++k)
    MoveRunner(bonusRunnerStartFrame[k], bonusRunnerX[k], bonusRunnerState[k], bonusRunnerSide[k],
               bonusRunnerPopupX[k], bonusRunnerPopupIntensity[k], bonusRunnerPopupActive[k], 800,
               754, -75);
  for (int k = 1; k <= 2; ++k)
    MoveRunner(footprintRunnerStartFrame[k], footprintRunnerX[k], footprintRunnerState[k],
               footprintRunnerSide[k], footprintRunnerPopupX[k], footprintRunnerPopupIntensity[k],
               footprintRunnerPopupActive[k], 850, 730, -90);
}

void PlayCatchSound() {
  if (soundOn == 1) {
    SetSoundVolume(SND_RUNNER_CAUGHT, 38);
    StartSound(SND_RUNNER_CAUGHT);
  }
}

void ParkRunner(int8_t side, int32_t& x, int32_t& y) {
  // y goes off every runner row as well as x. The runner keeps moving along x after being caught,
  // and y is what keeps it from coming back into play.
  x = y = side == 1 ? 800 : -100;
}

void CatchRunners() {
  for (int k = 1; k <= 4; ++k) {
    // Runners 1 to 3 share the first hit box and runner 4 has the second; the third belongs to the
    // footprint runners.
    const int box = k <= 3 ? row->runnerHitBoxes[0] : row->runnerHitBoxes[1];
    if (!SpritesOverlap(SPR_PICKUP_BOX, heroX, heroY, box, bonusRunnerX[k], bonusRunnerY[k]))
      continue;
    // The pop-up takes its place from the runner, so this must come before ParkRunner overwrites x
    // and y.
    bonusRunnerPopupX[k] = bonusRunnerX[k] - 10;
    bonusRunnerPopupY[k] = bonusRunnerY[k] + 45;
    bonusRunnerPopupActive[k] = 1;
    score += BonusRunnerValue(k);
    bonusRunnerPopupIntensity[k] = 255;
    ParkRunner(bonusRunnerSide[k], bonusRunnerX[k], bonusRunnerY[k]);
    PlayCatchSound();
  }
  for (int k = 1; k <= 2; ++k) {
    if (!SpritesOverlap(SPR_PICKUP_BOX, heroX, heroY, row->runnerHitBoxes[2], footprintRunnerX[k],
                        footprintRunnerY[k]))
      continue;
    footprintRunnerPopupX[k] = footprintRunnerX[k] - 10;
    footprintRunnerPopupY[k] = footprintRunnerY[k] + 45;
    footprintRunnerPopupActive[k] = 1;
    score += 10;
    // Fewer steps mean a larger step bonus: going from 900 to 500 steps lifts it from 700 to 834.
    // The count stops at 0, so the bonus cannot pass 1000.
    stepCount -= 400;
    if (stepCount < 0) stepCount = 0;
    footprintRunnerPopupIntensity[k] = 255;
    ParkRunner(footprintRunnerSide[k], footprintRunnerX[k], footprintRunnerY[k]);
    PlayCatchSound();
  }
}

// ---- HUD, banner and window title -----------------------------------------------------------
// Whole percentage of score against a hall-of-fame score; 0 where the
// quotient is not a finite number (a table score of 0).
float ScorePercent(int32_t of) {
  const double q = double(score) / double(of) * 100.0;
  if (!std::isfinite(q)) return 0.0f;
  // The clamp keeps a huge quotient, such as a large score against a table score of 1, within the
  // 32-bit range.
  return float(Truncate(std::clamp(q, -2147483648.0, 2147483647.0)));
}

void SetLevelWindowTitle() {
  hiscorePercent = ScorePercent(hofScores[1]);
  tablePercent = ScorePercent(hofScores[10]);
  const Text title = u" Level " + FormatInt(row->levelNumber) + MakeSpaces(5) + u"Hiscore: " +
                     FormatInt(int64_t(hiscorePercent)) + u" %" + MakeSpaces(3) + u"Table: " +
                     FormatInt(int64_t(tablePercent)) + u" %";
  SetMainWindowTitle(title);
}

uint8_t RoundHalfEven(double v) { return uint8_t(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

// Draws the digits of `text` from its last character to its first, character
// i (from 1) at x0 + 14 i; anything that is not a digit keeps its place blank.
void DrawDigits(const Text& text, int x0, int y, int opacity, uint32_t tint) {
  for (int i = TextLength(text); i >= 1; --i) {
    const int c = text[size_t(i - 1)];
    if (c >= '0' && c <= '9') DrawSprite(SPR_FONT_DIGIT_0 + (c - '0'), x0 + 14 * i, y, opacity, tint);
  }
}

void DrawStatusBar() {
  DrawSprite(SPR_STATUS_BAR, 0, 23, RoundHalfEven(playfieldFade * 0.961));
  // The + 4 rounds the division by 8 to the nearest whole number; a full fade of 255 gives 223.
  DrawSprite(SPR_TITLE_TEXT, 234, 29, (playfieldFade * 7 + 4) / 8);
}

void DrawHud() {
  const int fade = playfieldFade;
  const uint32_t yellow = MakeColour(213, 223, 124);
  DrawSprite(SPR_HUD_SCORE_LABEL, 6, 5, fade);
  DrawSprite(SPR_HUD_HIGH_LABEL, 657, 5, fade);
  DrawDigits(scoreText, 76, 5, fade, yellow);
  DrawDigits(hofScoreTexts[1], 713, 5, fade, yellow);
  DrawSprite(SPR_HUD_LEVEL_LABEL, 340, 5, fade);
  const uint32_t green = MakeColour(114, 177, 75);
  const int n = row->levelNumber;
  if (n >= 10) {
    // Level 15 shows its 1 at x 382 and its 5 at 396; a single digit takes the first place alone.
    DrawSprite(SPR_FONT_DIGIT_0 + n / 10, 382, 5, fade, green);
    DrawSprite(SPR_FONT_DIGIT_0 + n % 10, 396, 5, fade, green);
  } else {
    DrawSprite(SPR_FONT_DIGIT_0 + n, 382, 5, fade, green);
  }
  DrawSprite(SPR_HUD_FOOTPRINT, 461, 5, fade);
  if (levelComplete == 0) {
    DrawSprite(SPR_HUD_STEP_TRACK, 507, 6, fade);
    // The marker slides left as steps are used up: a bonus of 1000 puts it at 607, a bonus of 1 at
    // 497. Once the level is complete, the bonus is shown as a number instead.
    const int m = int(std::nearbyint(497.0 + stepBonus * 0.11));
    DrawSprite(stepBonus != 0 ? SPR_HUD_STEP_MARKER : SPR_HUD_STEP_EMPTY, m, 6, 254);
  } else {
    DrawSprite(SPR_FONT_PLUS, 507, 5, fade, yellow);
    DrawDigits(stepBonusText, 507, 5, fade, yellow);
  }
  // More than four lives still show four hearts, and a count of 0 or -1 shows none.
  const int hearts = std::min<int>(4, livesLeft);
  for (int i = 1; i <= hearts; ++i) DrawSprite(SPR_LIFE_HEART, 169 + 20 * i, 4, fade);
}

void MoveLevelBanner() {
  if (bannerX >= 1000) return;
  // The banner slides in from -350, waits at bannerStopX and leaves once frameCounter passes 200.
  // From 1000 on it is neither moved nor drawn.
  if (bannerX < row->bannerStopX) bannerX += 5;
  if (frameCounter > 200) bannerX += 5;
}

// ---- floors, walls and the whole frame -----------------------------------------------------
void DrawWallSprite(int sprite, int x, int y) {
  if (row->wallIntensity >= 255)
    DrawSprite(sprite, x, y);
  else
    DrawSprite(sprite, x, y, row->wallIntensity);
}

void DrawFloorsAndWalls() {
  // A step of 0 means the row has no repeated floor; without this test the loop would never end.
  if (row->floorStepX > 0)
    for (int x = 0; x <= row->floorLastX; x += row->floorStepX) {
      DrawWallSprite(row->floorSprite, x, row->bottomFloorY);
      DrawWallSprite(row->floorSprite, x, 53);
    }
  // A wall segment with sprite 0 ends the list.
  for (int i = 0; i < kMaxWallSegments && row->wallSegments[i].sprite != 0; ++i)
    DrawWallSprite(row->wallSegments[i].sprite, row->wallSegments[i].x, row->wallSegments[i].y);
}

// Later calls paint over earlier ones, so the order is the stacking: hero over enemies, enemies
// over runners, and the banner and pause sign on top.
void DrawLevelFrame() {
  ClearFrame(0);
  DrawStarfield(stars);
  DrawStatusBar();
  DrawFloorsAndWalls();
  DrawLadders();
  DrawApples();
  DrawRunners();
  DrawEnemies();
  DrawHero();
  DrawApplePopups();
  DrawHud();
  if (bannerX < 1000)
    DrawSprite(SPR_LEVEL_BANNER + row->levelNumber, bannerX, 294, 244, MakeColour(190, 190, 196));
  if (paused == 1) DrawSprite(SPR_PAUSE, 359, 289, 240);
}

// ---- set-up ------------------------------------------------------------------------------
void PickLevelTune() {
  if (soundOn != 1) return;
  if (row->musicOnEntry == MusicOnEntry::stopTitleTune) {
    HaltSound(SND_TITLE_MUSIC);
    tunePick = int8_t(RandomBetween(5, 1));
  } else {
    // The old tune must be halted before currentTune is overwritten, as nothing else remembers
    // which sound is playing.
    HaltSound(currentTune);
    int pick;
    // Draws until the tune differs from the last one, so two levels in a row do not share a tune.
    do {
      pick = RandomBetween(5, 1);
    } while (pick == tunePick);
    tunePick = int8_t(pick);
  }
  currentTune = int8_t(kTuneSound[tunePick]);
  tuneVolume = int8_t(kTuneVolume[tunePick]);
  SetSoundVolume(currentTune, tuneVolume);
  StartSound(currentTune, true);
}

void SetUpLevel(const LevelLayout& layout) {
  // Comes first because DeriveSets, SetUpRunners, ResetEnemies and PickLevelTune all read the
  // layout through row.
  row = &layout;
  paused = 0;
  for (int k = 0; k <= 4; ++k) {
    bonusRunnerKind[k] = 0;
    bonusRunnerPopupX[k] = bonusRunnerPopupY[k] = bonusRunnerPopupActive[k] = 0;
    bonusRunnerPopupIntensity[k] = 0;
  }
  for (int k = 0; k <= 2; ++k) {
    footprintRunnerPopupX[k] = footprintRunnerPopupY[k] = footprintRunnerPopupActive[k] = 0;
    footprintRunnerPopupIntensity[k] = 0;
  }
  starCountNear = 5;
  starCountMid = 10;
  starCountFar = 25;
  gameStarted = 1;
  bannerX = -350;
  appleZoom = 121;
  frameCounter = 1;
  enemyAnimTicks = 0;
  heroWalkTicks = 0;
  if (layout.scoreOnEntry == ScoreOnEntry::resetScore)
    score = 0;
  else
    score += stepBonus;
  ApplyTestEntryOverrides();
  stepCount = 1;
  stepBonus = 1;
  // Otherwise the animation carries on from where the previous level left it.
  if (layout.enemyAnimOnEntry == EnemyAnimOnEntry::restartEnemyAnim) {
    enemyAnimFrame = 1;
    enemyAnimFalling = 0;
  }
  levelNumber = int8_t(layout.levelNumber);
  playfieldFade = 0;
  levelComplete = 0;
  for (int i = 0; i < 18; ++i) ladderSlotX[i] = 0;
  // ladderSlotX counts from 1, so ladder i of the row goes to slot i + 1.
  for (int i = 0; i < kMaxLadders && layout.ladders[i].band != 0; ++i)
    ladderSlotX[i + 1] = layout.ladders[i].x;
  DeriveSets();
  enemyMinX = layout.enemyMinX;
  enemyMaxX = layout.enemyMaxX;
  heroMinX = layout.heroMinX;
  heroMaxX = layout.heroMaxX;
  SetUpRunners();
  PlaceHeroAtStart();
  heroWalkFrame = 1;
  ResetEnemies();
  // Needs the clearance sets from DeriveSets; with empty sets apples could land on ladders.
  PlaceApples();
  PickLevelTune();
  SetUpStarfield(stars, kLevelStars);
}

// The update phase of an unpaused frame (steps 5 to 14). Returns the
// hand-over it reaches, or -1 to go on.
int UpdateLevel() {
  MoveStarfield(stars, kLevelStars);
  MoveLevelBanner();
  ShrinkApples();
  // The check comes one frame after LoseLife, so the frame without hearts is shown before the
  // screen changes.
  if (livesLeft < 0) {
    SleepMs(301);
    return GameEndScreen;
  }
  AdvanceEnemyAnimation();
  AdvanceHeroWalkFrame();
  // 255 is 85 steps of 3, so the fade lands exactly on 255 and on 0 and the 8-bit value never
  // wraps. Both LoseLife and SetUpLevel restart it at 0, which keeps it a multiple of 3.
  if (playfieldFade < 255 && levelComplete == 0) {
    playfieldFade = uint8_t(playfieldFade + 3);
  } else if (playfieldFade > 0 && levelComplete == 1) {
    playfieldFade = uint8_t(playfieldFade - 3);
  } else if (playfieldFade == 0 && levelComplete == 1) {
    // Reached only after the fade-out has come down to 0, so a finished level runs on while it
    // darkens.
    if (row->nextScreen == kGameEnd) {
      gameCompleted = 1;
      return GameEndScreen;
    }
    return LevelScreen(row->nextScreen);
  }
  FadeApplePopups();
  MoveRunners();
  MoveEnemies();
  return -1;
}

// Steps 17 to 20 of an unpaused frame: the hero, collisions and counters.
void PlayLevelStep() {
  MoveHero();
  // Enemies do no harm during the fade-out. A hit moves the hero to the start before TakeApples
  // runs, so an apple at the place of the hit is not taken.
  if (levelComplete != 1 && EnemyTouchesHero()) LoseLife();
  TakeApples();
  CheckLevelComplete();
  CatchRunners();
  scoreText = FormatInt(score);
  ++frameCounter;
  ++enemyAnimTicks;
  // Each 3 steps cost one point: 2999 steps leave 1 and 3000 leave 0. Completion freezes the
  // value, so steps during the fade-out do not change what the next level pays out.
  if (levelComplete != 1) stepBonus = stepCount < 3000 ? 1000 - stepCount / 3 : 0;
  stepBonusText = FormatInt(stepBonus);
  // Runs after apples and runners have been counted, so points won in this frame can earn the life
  // at once.
  AwardExtraLife();
}

}  // namespace

// Runs the level until it hands over to another screen. Each pass draws first, then updates the
// world, reads the keys and moves the hero, so the picture shows the state left by the previous
// pass. Window events and Esc still work during a pause.
ScreenId RunLevel(const LevelLayout& layout) {
  SetUpLevel(layout);
  for (;;) {
    SetLevelWindowTitle();
    if (PollWindowEvent() == kCloseRequest) return QuitProgram;
    DrawLevelFrame();
    PresentFrame();
    if (paused != 1) {
      const int next = UpdateLevel();
      if (next >= 0) return ScreenId(next);
    }
    ReadKeyboard();
    if (IsKeyDown(KEY_ESCAPE)) {
      SleepMs(301);
      return TitleScreen;
    }
    if (IsKeyDown(KEY_P) || IsKeyDown(KEY_PAUSE)) {
      // Pausing skips the PlayLevelStep that belongs to the update just made, and the pass that
      // ends the pause plays it without a new update. The two halves of a frame stay paired, and
      // no runner start frame is missed.
      paused = paused == 1 ? 0 : 1;
      // The wait spaces out the toggles; without it a key held for a few frames would switch the
      // pause on and off.
      SleepMs(301);
    }
    if (paused == 1) continue;
    PlayLevelStep();
  }
}

void SetUpLevelForBenchmark(const LevelLayout& layout) { SetUpLevel(layout); }

// Plays one frame as RunLevel does, but without presenting it, reading the keyboard or handling
// window events and pause. SetUpLevelForBenchmark must have run first. Returns the next screen, or
// -1 while the level goes on.
int RunLevelFrameForBenchmark() {
  SetLevelWindowTitle();
  DrawLevelFrame();
  const int next = UpdateLevel();
  if (next >= 0) return next;
  PlayLevelStep();
  return -1;
}

}  // namespace wimbolt
