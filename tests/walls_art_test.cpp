// The stone walls of every level: each segment checked pixel by pixel against
// its tile and column rule, its shade counts, the column equalities its joins
// produce, and a few named pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "art/builders.h"
#include "platform/platform.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

// Shade letters: K darkest, D dark, M mid, B base, L light.
const char* const kTile[25] = {
    "DDDKKDDDKKKKDDDDD", "DLLBLBLLKLLLLBLLK", "DLBBBBBLKLBBBBBLD", "DBBBBBBLDBBBMMBLD", "DLBBBBBLDLBBMMBBD",
    "KBBBBBBBDLBBBBBLD", "DBBBBMBBDBBBBBBLD", "KDBBBBBBKBBBBBBBK", "DDDDDDDKKKDKDDDDK", "LBLLKLLLBLLLKLLBL",
    "BBBLDLBBBBBLDLBBB", "BMBLDLBBBBBLDLBBB", "BBBBDLBBBBBLDBBBM", "BBBLDBBBBBBBDBBBB", "BBBLKLBBBBBLDBMBB",
    "BBBBKDBBBBBBKBBBB", "DDDDKDDDDKDDKDDDD", "DLLBLBLLKLLLLBLLK", "DLBBBBBLKLBBBBBLD", "DBBBBBBLDBBBMBBLD",
    "DLBBBBBLDLBBBBBBD", "DBBBBBBBDLBBMMBLD", "DBBBMBBBDBBBBBBLD", "KDBBBBBBDBBBBBBBK", "DDDDDDDDKDKDDDDDK",
};
// Twelve columns by 25 rows in kTile's letters, indexed [y][column]. They follow twelve whole
// tiles (12 * 17 = 204), so column 0 lands at x = 204 and column 11 at x = 215. TealStrip reads
// the same table for both of its end pieces, so an edit here changes what the teal segments expect
// too.
const char* const kEnd[25] = {
    "DDKKDDDDDDKD", "LLBLBLLKLLLL", "LBBBBBLDLBBB", "BBBBBBLDBBBB", "LBBBBBLDLMMB",
    "BBBMBBBDLBMB", "BBBBBBBDBBBB", "DBBBBBBDBBBB", "DDDDDDKDDDDD", "BLLKLLLBLLLK",
    "BBLDLBBBBBLD", "BBLDLBBBBBLD", "MBBDLBBBMBLD", "MBLDBBBBMBBD", "BBLDLBBBBBLD",
    "BBBKDBBBBBBK", "DDDDDDDKKDDD", "LLBLBLLDLLLL", "LBBBBBLDLBBB", "BBBBBBLDBBBB",
    "LBBMBBLDLBBB", "BBBBBBBDLBMM", "BBBMBBBDBBBB", "DBBBBBBKBBBB", "DDDDDDDKKDDK",
};
// This is kTile turned by three columns: column c here is kTile column (c + 3) % 17, so an edit to
// one table needs the same edit in the other. The 225 segment reads columns 3 to 16 for x = 0 to
// 13, then goes on at x % 17. That makes x = 14, 15 and 16 read columns 14 to 16 a second time
// before x = 17 wraps to column 0.
const char* const kRoyalFloorTile[25] = {
    "KKDDDKKKKDDDDDDDD", "BLBLLKLLLLBLLKDLL", "BBBBLKLBBBBBLDDLB", "BBBBLDBBBMMBLDDBB", "BBBBLDLBBMMBBDDLB",
    "BBBBBDLBBBBBLDKBB", "BBMBBDBBBBBBLDDBB", "BBBBBKBBBBBBBKKDB", "DDDDKKKDKDDDDKDDD", "LKLLLBLLLKLLBLLBL",
    "LDLBBBBBLDLBBBBBB", "LDLBBBBBLDLBBBBMB", "BDLBBBBBLDBBBMBBB", "LDBBBBBBBDBBBBBBB", "LKLBBBBBLDBMBBBBB",
    "BKDBBBBBBKBBBBBBB", "DKDDDDKDDKDDDDDDD", "BLBLLKLLLLBLLKDLL", "BBBBLKLBBBBBLDDLB", "BBBBLDBBBMBBLDDBB",
    "BBBBLDLBBBBBBDDLB", "BBBBBDLBBMMBLDDBB", "BMBBBDBBBBBBLDDBB", "BBBBBDBBBBBBBKKDB", "DDDDDKDKDDDDDKDDD",
};
// This table has its own alphabet, in which B and D stand for other shades than in kTile, so its
// letters must pass through ShortBrownLetter before Rgb sees them. The join test wants the first
// 50 columns of the 56 segment to equal the 50 segment, which starts at kTile column 4, so this
// tile has to stay kTile turned by four columns.
const char* const kShortBrownTile[25] = {
    "DBBBDDDDBBBBBBBBD", "CACCDCCCCACCDBCCA", "AAACDCAAAAACBBCAA", "AAACBAAAEEACBBAAA", "AAACBCAAEEAABBCAA",
    "AAAABCAAAAACBDAAA", "AEAABAAAAAACBBAAA", "AAAADAAAAAAADDBAA", "BBBDDDBDBBBBDBBBB", "DCCCACCCDCCACCACC",
    "BCAAAAACBCAAAAAAC", "BCAAAAACBCAAAAEAC", "BCAAAAACBAAAEAAAA", "BAAAAAAABAAAAAAAC", "DCAAAAACBAEAAAAAC",
    "DBAAAAAADAAAAAAAA", "DBBBBDBBDBBBBBBBB", "CACCDCCCCACCDBCCA", "AAACDCAAAAACBBCAA", "AAACBAAAEAACBBAAA",
    "AAACBCAAAAAABBCAA", "AAAABCAAEEACBBAAA", "EAAABAAAAAACBBAAA", "AAAABAAAAAAADDBAA", "BBBBDBDBBBBBDBBBB",
};
// This is kTile turned by six columns, or kRoyalFloorTile turned by three. The 211 segment reads x
// = 0 to 13 directly and (x - 3) % 17 after that, so x = 14 goes back to column 11 and x = 17
// reaches column 14. The result is the same picture as the first 211 columns of the 225 segment,
// which the join test checks.
const char* const kRoyalPlatformTile[25] = {
    "DDKKKKDDDDDDDDKKD", "LLKLLLLBLLKDLLBLB", "BLKLBBBBBLDDLBBBB", "BLDBBBMMBLDDBBBBB", "BLDLBBMMBBDDLBBBB",
    "BBDLBBBBBLDKBBBBB", "BBDBBBBBBLDDBBBBM", "BBKBBBBBBBKKDBBBB", "DKKKDKDDDDKDDDDDD", "LLBLLLKLLBLLBLLKL",
    "BBBBBLDLBBBBBBLDL", "BBBBBLDLBBBBMBLDL", "BBBBBLDBBBMBBBBDL", "BBBBBBDBBBBBBBLDB", "BBBBBLDBMBBBBBLKL",
    "BBBBBBKBBBBBBBBKD", "DDDKDDKDDDDDDDDKD", "LLKLLLLBLLKDLLBLB", "BLKLBBBBBLDDLBBBB", "BLDBBBMBBLDDBBBBB",
    "BLDLBBBBBBDDLBBBB", "BBDLBBMMBLDDBBBBB", "BBDBBBBBBLDDBBBMB", "BBDBBBBBBBKKDBBBB", "DDKDKDDDDDKDDDDDD",
};
// The short brown piece's tile is written A base, B dark, C light, D darkest, E mid.
char ShortBrownLetter(int column, int y) {
  // For example, row 1, column 0 holds 'C' and comes out as 'L', the letter kTile has at row 1,
  // column 4.
  switch (kShortBrownTile[y][column]) {
    case 'A': return 'B';
    case 'B': return 'D';
    case 'C': return 'L';
    case 'D': return 'K';
    // 'E' ends up here, but so does a mistyped letter, which would then be expected as mid instead
    // of being reported.
    default: return 'M';
  }
}

// Only the column wraps: 204 gives column 0 and 211 gives column 7. The row must already be 0 to
// 24 and the column must not be negative.
char T(int column, int y) { return kTile[y][column % 17]; }

// The teal strip: twelve tiles and the end piece, twice, then the tile from its
// column 10.
char TealStrip(int x, int y) {
  // Only the 457 segment is wide enough to get here. x = 432 reads column 10 and x = 456 reads 34
  // % 17 = 0. This test must come before the modulo, since 432 % 216 is 0 and would start a third
  // repeat at column 0.
  if (x >= 432) return T(x - 422, y);
  const int u = x % 216;
  // A repeat is 204 tile columns and 12 end columns. So x = 420 gives u = 204, the first column of
  // the second end piece.
  return u < 204 ? T(u, y) : kEnd[y][u - 204];
}

// r, g, b of K, D, M, B, L.
struct Ramp { int rgb[5][3]; };
// The five colours of a ramp have to differ from each other. The histogram check counts pixels by
// colour, so two equal entries would merge and fail its test for five colours.
constexpr Ramp kBrown{{{39, 25, 31}, {62, 51, 55}, {83, 70, 57}, {104, 83, 78}, {129, 121, 113}}};
constexpr Ramp kRoyal{{{15, 17, 155}, {27, 40, 178}, {42, 59, 180}, {60, 71, 192}, {86, 109, 211}}};
constexpr Ramp kGreen{{{30, 67, 23}, {51, 101, 44}, {71, 121, 46}, {92, 134, 66}, {117, 166, 101}}};
constexpr Ramp kPurple{{{80, 33, 94}, {106, 61, 123}, {128, 81, 126}, {147, 94, 146}, {167, 132, 174}}};
constexpr Ramp kOchre{{{30, 18, 1}, {51, 41, 4}, {71, 58, 4}, {92, 71, 10}, {117, 109, 27}}};
constexpr Ramp kPlum{{{83, 19, 50}, {109, 41, 78}, {130, 60, 81}, {149, 73, 102}, {169, 110, 136}}};
constexpr Ramp kSteel{{{20, 52, 111}, {39, 85, 140}, {58, 105, 142}, {77, 118, 160}, {103, 153, 185}}};
constexpr Ramp kTeal{{{0, 69, 107}, {0, 103, 136}, {7, 123, 138}, {11, 136, 157}, {26, 168, 182}}};
constexpr Ramp kGrey{{{29, 29, 29}, {54, 54, 54}, {72, 72, 72}, {88, 88, 88}, {122, 122, 122}}};

// The order K, D, M, B, L is shared by the ramps, WallCase::counts and the "KDMBL" strings in the
// tests, so all of them must change together. An unknown letter falls through to the light shade.
int ShadeIndex(char letter) {
  switch (letter) {
    case 'K': return 0;
    case 'D': return 1;
    case 'M': return 2;
    case 'B': return 3;
    default: return 4;
  }
}

uint32_t Rgb(const Ramp& ramp, char letter) {
  const int* c = ramp.rgb[ShadeIndex(letter)];
  // Packs to 0xRRGGBB with the alpha bits clear; brown K (39, 25, 31) becomes 0x27191F. A
  // comparison with SpritePixel has to add the opaque alpha first.
  return uint32_t(c[0] << 16 | c[1] << 8 | c[2]);
}

// One expected segment. The shade function gives the letter wanted at any x from 0 to width - 1
// and y from 0 to 24, while build may produce several segments at once, which is why rows share a
// builder.
struct WallCase {
  int number, width;
  void (*build)();
  const Ramp* ramp;
  // Where given, the five add up to width * 25: for the 216 segment 423 + 1180 + 156 + 2723 + 918
  // = 5400.
  int counts[5];  // K, D, M, B, L; all 0 where no count is fixed
  char (*shade)(int x, int y);
};

// Many long segments are not plain repeats, and their shade functions place the breaks. Brown 357
// restarts at x = 211, where T alone would give column 7. Purple 326 restarts at 169, going from
// column 15 straight to 0. Ochre 289 adds 2 from x = 199 on, so column 11 is followed by 14. The
// lambdas capture nothing, which lets them convert to the plain function pointer in WallCase.
const WallCase kWalls[] = {
    {SPR_WALL_BROWN_216, 216, BuildBrownWallSprites, &kBrown, {423, 1180, 156, 2723, 918},
     [](int x, int y) { return x < 204 ? T(x, y) : kEnd[y][x - 204]; }},
    {SPR_WALL_BROWN_96, 96, BuildBrownWallSprites, &kBrown, {192, 511, 63, 1222, 412},
     [](int x, int y) { return T(x + 1, y); }},
    {SPR_WALL_BROWN_357, 357, BuildBrownWallSprites, &kBrown, {710, 1960, 246, 4501, 1508},
     [](int x, int y) { return x < 211 ? T(x, y) : T(x - 211, y); }},
    {SPR_WALL_ROYAL_225, 225, BuildBlueWallSprite, &kRoyal, {445, 1238, 157, 2836, 949},
     [](int x, int y) { return kRoyalFloorTile[y][x < 14 ? x + 3 : x % 17]; }},
    {SPR_WALL_BROWN_50, 50, BuildBrownWall50Sprite, &kBrown, {101, 276, 36, 626, 211},
     [](int x, int y) { return T(x + 4, y); }},
    {SPR_WALL_GREEN_19, 19, BuildShortGreenWallSprites, &kGreen, {37, 114, 13, 232, 79},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_GREEN_90, 90, BuildShortGreenWallSprites, &kGreen, {179, 499, 62, 1133, 377},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_BROWN_56, 56, BuildBrownWall56Sprite, &kBrown, {116, 307, 38, 704, 235},
     [](int x, int y) { return ShortBrownLetter(x % 17, y); }},
    {SPR_WALL_GREEN_99, 99, BuildGreenWallSprites, &kGreen, {198, 538, 70, 1251, 418},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_GREEN_160, 160, BuildGreenWallSprites, &kGreen, {315, 880, 111, 2021, 673},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_GREEN_210, 210, BuildGreenWallSprites, &kGreen, {417, 1155, 147, 2645, 886},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_PURPLE_326, 326, BuildPurpleWallSprites, &kPurple, {644, 1783, 228, 4113, 1382},
     [](int x, int y) { return x < 169 ? T(x, y) : T(x - 169, y); }},
    {SPR_WALL_PURPLE_122, 122, BuildPurpleWallSprites, &kPurple, {239, 664, 85, 1544, 518},
     [](int x, int y) { return T(x + 1, y); }},
    {SPR_WALL_OCHRE_199, 199, BuildOchreWallSprites, &kOchre, {},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_OCHRE_38, 38, BuildOchreWallSprites, &kOchre, {},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_OCHRE_289, 289, BuildOchreWallSprites, &kOchre, {},
     [](int x, int y) { return x < 199 ? T(x, y) : T(x + 2, y); }},
    {SPR_WALL_OCHRE_111, 111, BuildOchreWallSprites, &kOchre, {},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_PLUM_109, 109, BuildPlumWallSprites, &kPlum, {213, 601, 75, 1379, 457},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_PLUM_53, 53, BuildPlumWallSprites, &kPlum, {105, 300, 37, 660, 223},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_PLUM_282, 282, BuildPlumWallSprites, &kPlum, {556, 1550, 193, 3566, 1185},
     [](int x, int y) { return T(x % 109, y); }},
    {SPR_WALL_STEEL_457, 457, BuildSteelWallSprites, &kSteel, {905, 2519, 318, 5760, 1923},
     [](int x, int y) { return T(x % 211, y); }},
    {SPR_WALL_STEEL_386, 386, BuildSteelWallSprites, &kSteel, {766, 2123, 269, 4866, 1626},
     [](int x, int y) { return T(x % 211, y); }},
    {SPR_WALL_STEEL_242, 242, BuildSteelWallSprites, &kSteel, {479, 1325, 169, 3058, 1019},
     [](int x, int y) { return T(x % 211, y); }},
    {SPR_WALL_STEEL_93, 93, BuildSteelWallSprites, &kSteel, {180, 511, 63, 1177, 394},
     [](int x, int y) { return T(x % 211, y); }},
    {SPR_WALL_STEEL_19, 19, BuildSteelWallSprites, &kSteel, {37, 114, 13, 232, 79},
     [](int x, int y) { return T(x % 211, y); }},
    {SPR_WALL_TEAL_457, 457, BuildTealWallSprites, &kTeal, {896, 2504, 333, 5754, 1938}, TealStrip},
    {SPR_WALL_TEAL_386, 386, BuildTealWallSprites, &kTeal, {763, 2110, 276, 4863, 1638}, TealStrip},
    {SPR_WALL_TEAL_242, 242, BuildTealWallSprites, &kTeal, {475, 1329, 171, 3051, 1024}, TealStrip},
    {SPR_WALL_TEAL_93, 93, BuildTealWallSprites, &kTeal, {180, 511, 63, 1177, 394}, TealStrip},
    {SPR_WALL_TEAL_19, 19, BuildTealWallSprites, &kTeal, {37, 114, 13, 232, 79}, TealStrip},
    {SPR_WALL_GREY_390, 390, BuildGreyWallSprites, &kGrey, {775, 2145, 270, 4917, 1643},
     [](int x, int y) { return x < 211 ? T(x, y) : T(x - 211, y); }},
    {SPR_WALL_GREY_211, 211, BuildGreyWallSprites, &kGrey, {417, 1159, 147, 2663, 889},
     [](int x, int y) { return T(x, y); }},
    {SPR_WALL_ROYAL_211, 211, BuildRoyalWallSprite, &kRoyal, {423, 1159, 145, 2653, 895},
     [](int x, int y) { return kRoyalPlatformTile[y][x < 14 ? x : (x - 3) % 17]; }},
};

// A builder runs once for each row that names it, so BuildBrownWallSprites runs three times here.
// The named pixel and join tests therefore also rely on rebuilding being harmless.
void BuildAllWalls() {
  for (const WallCase& c : kWalls) c.build();
}

// Compares full pixels, alpha included, over all 25 rows and stops at the first difference. a and
// b may be the same sprite, which is how repeats within one segment are checked. The caller keeps
// both ranges inside their sprites, and a count of 0 would pass.
bool SameColumns(int a, int ax, int b, int bx, int count) {
  for (int i = 0; i < count; ++i)
    for (int y = 0; y < 25; ++y)
      if (SpritePixel(a, ax + i, y) != SpritePixel(b, bx + i, y)) return false;
  return true;
}

TEST(WallArt, EverySegmentHasItsSizeTileColumnsAndShadeCounts) {
  for (const WallCase& c : kWalls) {
    SCOPED_TRACE(c.number);
    // Building inside the loop lets each case stand without the ones before it.
    c.build();
    // A wrong size ends the whole test here, before the loops below use c.width to read pixels.
    ASSERT_EQ(SpriteWidth(c.number), c.width);
    ASSERT_EQ(SpriteHeight(c.number), 25);
    // Counts every mismatch, but only the first three are printed with their position, so a
    // shifted tile does not flood the log with thousands of lines.
    int wrong = 0;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < c.width; ++x) {
        const uint32_t want = 0xFF000000u | Rgb(*c.ramp, c.shade(x, y));
        if (SpritePixel(c.number, x, y) != want && wrong++ < 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(test::OpaqueCount(c.number), c.width * 25);
    // A zero K count marks a row without fixed counts, as in the four ochre rows. Those are still
    // checked pixel by pixel above.
    if (c.counts[0] == 0) continue;
    const auto histogram = test::ColourHistogram(c.number);
    EXPECT_EQ(histogram.size(), 5u);
    const char letters[] = "KDMBL";
    for (int s = 0; s < 5; ++s) {
      // A shade that is absent from the picture has no entry, so the lookup result is tested
      // against end() and read as 0.
      const auto it = histogram.find(Rgb(*c.ramp, letters[s]));
      EXPECT_EQ(it == histogram.end() ? 0 : it->second, c.counts[s]) << letters[s];
    }
  }
}

// These letters are written out by hand instead of coming from the tables, so a mistake made alike
// in a table and in the art still shows. Most sit at joins and edges: purple x = 169 in row 1 must
// be D from the restarted column 0, where an unbroken repeat would give K from column 16.
TEST(WallArt, NamedPixels) {
  BuildAllWalls();
  struct Named { int number, x, y; const Ramp* ramp; char shade; };
  const Named kNamed[] = {
      {SPR_WALL_ROYAL_225, 14, 1, &kRoyal, 'D'},  {SPR_WALL_ROYAL_225, 17, 1, &kRoyal, 'B'},
      {SPR_WALL_ROYAL_225, 17, 0, &kRoyal, 'K'},  {SPR_WALL_ROYAL_225, 224, 0, &kRoyal, 'D'},
      {SPR_WALL_ROYAL_225, 224, 1, &kRoyal, 'L'}, {SPR_WALL_ROYAL_225, 224, 24, &kRoyal, 'D'},
      {SPR_WALL_PURPLE_326, 169, 1, &kPurple, 'D'}, {SPR_WALL_PURPLE_326, 168, 1, &kPurple, 'L'},
      {SPR_WALL_OCHRE_289, 199, 3, &kOchre, 'B'}, {SPR_WALL_OCHRE_289, 199, 9, &kOchre, 'L'},
      {SPR_WALL_OCHRE_289, 288, 1, &kOchre, 'L'},
      {SPR_WALL_STEEL_242, 211, 1, &kSteel, 'D'}, {SPR_WALL_STEEL_242, 212, 1, &kSteel, 'L'},
      {SPR_WALL_STEEL_19, 3, 0, &kSteel, 'K'},    {SPR_WALL_STEEL_93, 12, 3, &kSteel, 'M'},
      {SPR_WALL_TEAL_457, 456, 24, &kTeal, 'D'},  {SPR_WALL_TEAL_386, 385, 24, &kTeal, 'K'},
      {SPR_WALL_TEAL_242, 241, 24, &kTeal, 'K'},  {SPR_WALL_TEAL_19, 18, 24, &kTeal, 'D'},
      {SPR_WALL_GREY_390, 0, 9, &kGrey, 'L'},     {SPR_WALL_GREY_390, 211, 1, &kGrey, 'D'},
      {SPR_WALL_GREY_390, 211, 3, &kGrey, 'D'},   {SPR_WALL_GREY_390, 389, 1, &kGrey, 'K'},
      {SPR_WALL_ROYAL_211, 2, 0, &kRoyal, 'K'},   {SPR_WALL_ROYAL_211, 0, 1, &kRoyal, 'L'},
      {SPR_WALL_ROYAL_211, 6, 3, &kRoyal, 'M'},   {SPR_WALL_ROYAL_211, 14, 1, &kRoyal, 'D'},
      {SPR_WALL_ROYAL_211, 17, 1, &kRoyal, 'B'},  {SPR_WALL_ROYAL_211, 20, 1, &kRoyal, 'L'},
      {SPR_WALL_GREEN_160, 159, 24, &kGreen, 'D'},
  };
  for (const Named& n : kNamed)
    EXPECT_EQ(test::PixelRgb(n.number, n.x, n.y), Rgb(*n.ramp, n.shade))
        << n.number << " (" << n.x << ", " << n.y << ")";
}

TEST(WallArt, JoinsRepeatTheColumnsTheyShould) {
  BuildAllWalls();
  struct Same { int a, ax, b, bx, count; };
  // Each entry follows from the shade rules. Purple 122 starts at tile column 1, and x = 204 of
  // purple 326 is 204 - 169 = 35, also column 1, so all 122 columns agree. Steel 457 is two runs
  // of 211 and a rest of 35, hence the entry at 422.
  const Same kSame[] = {
      {SPR_WALL_BROWN_96, 0, SPR_WALL_BROWN_357, 1, 96},
      {SPR_WALL_BROWN_357, 0, SPR_WALL_BROWN_216, 0, 204},
      {SPR_WALL_BROWN_56, 0, SPR_WALL_BROWN_50, 0, 50},
      {SPR_WALL_ROYAL_225, 11, SPR_WALL_ROYAL_225, 14, 3},
      {SPR_WALL_ROYAL_225, 0, SPR_WALL_ROYAL_225, 224, 1},
      {SPR_WALL_ROYAL_211, 0, SPR_WALL_ROYAL_225, 0, 211},
      {SPR_WALL_ROYAL_211, 14, SPR_WALL_ROYAL_211, 11, 3},
      {SPR_WALL_ROYAL_211, 207, SPR_WALL_ROYAL_211, 0, 4},
      {SPR_WALL_ROYAL_211, 207, SPR_WALL_ROYAL_211, 20, 4},
      {SPR_WALL_GREEN_90, 0, SPR_WALL_GREEN_19, 0, 19},
      {SPR_WALL_GREEN_160, 153, SPR_WALL_GREEN_160, 0, 7},
      {SPR_WALL_PURPLE_122, 0, SPR_WALL_PURPLE_326, 204, 122},
      {SPR_WALL_OCHRE_38, 0, SPR_WALL_OCHRE_199, 0, 38},
      {SPR_WALL_OCHRE_111, 0, SPR_WALL_OCHRE_199, 0, 111},
      {SPR_WALL_OCHRE_289, 0, SPR_WALL_OCHRE_199, 0, 199},
      {SPR_WALL_OCHRE_289, 199, SPR_WALL_OCHRE_199, 14, 90},
      {SPR_WALL_PLUM_53, 0, SPR_WALL_PLUM_109, 0, 53},
      {SPR_WALL_PLUM_282, 0, SPR_WALL_PLUM_109, 0, 109},
      {SPR_WALL_PLUM_282, 109, SPR_WALL_PLUM_109, 0, 109},
      {SPR_WALL_PLUM_282, 218, SPR_WALL_PLUM_109, 0, 64},
      {SPR_WALL_STEEL_457, 211, SPR_WALL_STEEL_457, 0, 211},
      {SPR_WALL_STEEL_457, 422, SPR_WALL_STEEL_457, 0, 35},
      {SPR_WALL_STEEL_386, 0, SPR_WALL_STEEL_457, 0, 386},
      {SPR_WALL_STEEL_242, 0, SPR_WALL_STEEL_457, 0, 242},
      {SPR_WALL_STEEL_93, 0, SPR_WALL_STEEL_457, 0, 93},
      {SPR_WALL_STEEL_19, 0, SPR_WALL_STEEL_457, 0, 19},
      {SPR_WALL_STEEL_19, 17, SPR_WALL_STEEL_19, 0, 2},
      {SPR_WALL_TEAL_457, 216, SPR_WALL_TEAL_457, 0, 216},
      {SPR_WALL_TEAL_386, 0, SPR_WALL_TEAL_457, 0, 386},
      {SPR_WALL_TEAL_242, 0, SPR_WALL_TEAL_457, 0, 242},
      {SPR_WALL_TEAL_93, 0, SPR_WALL_TEAL_457, 0, 93},
      {SPR_WALL_TEAL_19, 0, SPR_WALL_TEAL_457, 0, 19},
      {SPR_WALL_TEAL_457, 456, SPR_WALL_TEAL_457, 0, 1},
      {SPR_WALL_GREY_390, 0, SPR_WALL_GREY_211, 0, 211},
      {SPR_WALL_GREY_390, 211, SPR_WALL_GREY_211, 0, 179},
  };
  for (const Same& s : kSame)
    EXPECT_TRUE(SameColumns(s.a, s.ax, s.b, s.bx, s.count))
        << s.a << " from " << s.ax << " against " << s.b << " from " << s.bx;

  // A plain repeat would put tile column 7 at the restarts, not column 0.
  EXPECT_FALSE(SameColumns(SPR_WALL_BROWN_357, 211, SPR_WALL_BROWN_357, 7, 1));
  EXPECT_FALSE(SameColumns(SPR_WALL_GREY_390, 211, SPR_WALL_GREY_390, 7, 1));
  // Teal differs from the two above: its third part begins at tile column 10, so it must not match
  // column 0, where another repeat of 216 would begin.
  EXPECT_FALSE(SameColumns(SPR_WALL_TEAL_457, 432, SPR_WALL_TEAL_457, 0, 1));

  // The end piece of the 216 segment: columns 204, 207, 208 and 211..215 are
  // columns the tile does not have; its other four are tile columns.
  for (int x = 204; x < 216; ++x) {
    bool tileColumn = false;
    // The first 17 columns of the segment are the tile itself, so they serve as the reference to
    // search.
    for (int c = 0; c < 17; ++c) tileColumn |= SameColumns(SPR_WALL_BROWN_216, x, SPR_WALL_BROWN_216, c, 1);
    const bool own = x == 204 || x == 207 || x == 208 || x >= 211;
    // Checks both ways: the eight own columns must match no tile column, and 205, 206, 209 and 210
    // must each match one.
    EXPECT_EQ(tileColumn, !own) << x;
  }
  // It holds 15 darkest, 64 dark, 12 mid, 155 base and 54 light pixels.
  const int kEndCounts[5] = {15, 64, 12, 155, 54};
  const char letters[] = "KDMBL";
  for (int s = 0; s < 5; ++s) {
    // The five expected counts add up to 300, which is 12 columns by 25 rows, so a pixel of any
    // sixth colour would leave one of them short.
    int n = 0;
    for (int y = 0; y < 25; ++y)
      for (int x = 204; x < 216; ++x)
        n += test::PixelRgb(SPR_WALL_BROWN_216, x, y) == Rgb(kBrown, letters[s]);
    EXPECT_EQ(n, kEndCounts[s]) << letters[s];
  }
}

TEST(WallArt, BuildingAgainGivesTheSamePictures) {
  BuildAllWalls();
  // Holds one copy per row of kWalls, in the same order, taken before the second build so that
  // there is something to compare it with.
  std::vector<std::vector<uint32_t>> first;
  for (const WallCase& c : kWalls) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < c.width; ++x) pixels.push_back(SpritePixel(c.number, x, y));
    first.push_back(pixels);
  }
  BuildAllWalls();
  for (size_t i = 0; i < first.size(); ++i) {
    const WallCase& c = kWalls[i];
    ASSERT_EQ(SpriteWidth(c.number), c.width);
    // k steps through the saved pixels row by row, so these loops must run in the same order as
    // the ones that filled the vector. Pixel (x, y) sits at y * width + x.
    size_t k = 0;
    // &= always evaluates its right side, so k keeps advancing after a mismatch, and each segment
    // gives one result rather than one per pixel.
    bool same = true;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < c.width; ++x) same &= SpritePixel(c.number, x, y) == first[i][k++];
    EXPECT_TRUE(same) << c.number;
  }
}

}  // namespace
}  // namespace wimbolt
