// The shapes every level draws or tests: the ladder, the apple, the star, the
// empty enemy hit boxes; and the small marks of the title and loading screens.
#include <array>

#include "art/builders.h"
#include "art/common/cell_grid.h"
#include "art/common/shaded.h"
#include "art/text/glyphs.h"

namespace wimbolt {

namespace {

// One period of the ladder, 31 rows: two rails with a rung-filled hollow
// between them, a hook-shaped peg on the left under each rung and one on the
// right on top of each rung.
const char* const kLadderPeriod[31] = {
    "####.........#################...........",  // 0-3: left post; rails and rung
    "####.........#################...........",
    "####.........#################...........",
    "####.........#################...........",
    "#################.........####...........",  // 4-5: left arm joins the left rail
    "#################.........####...........",
    ".............####.........####...........",  // 6-7: rails only
    ".............####.........####...........",
    ".............####.........####.......####",  // 8-11: right post
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............############################",  // 12-13: rung, right arm and post
    ".............############################",
    ".............#################...........",  // 14: rung
    "####.........#################...........",  // 15-18: left post; rung
    "####.........#################...........",
    "####.........#################...........",
    "####.........#################...........",
    "#################.........####...........",  // 19-20: left arm
    "#################.........####...........",
    ".............####.........####...........",  // 21-22: rails only
    ".............####.........####...........",
    ".............####.........####.......####",  // 23-26: right post
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............############################",  // 27-28: rung, right arm and post
    ".............############################",
    ".............#################...........",  // 29-30: rung
    ".............#################...........",
};
const GridInk kLadderInk[] = {{'#', 72, 58, 170}};

// The title emblem: a blue open C with a blue and a red bar level with its
// mouth. a, b body blues; c the cut ends of the arms; d, e, f dark edge
// blues; 1-6 edge blues; r the red bar, s, t, u the last pixel of its rows.
const char* const kEmblem[17] = {
    "....daaaaac.......",
    "...1aaaaaac.......",
    "..1aaaaaaac.......",
    ".1aaaaaaaac.......",
    ".2aaa6............",
    "2aaaa......bbbbbbb",
    "2aaa.......bbbbbb.",
    "3aaa.......bbbbb..",
    "3aaa..............",
    "3aaa.......rrrrs..",
    "4aaa.......rrrrrt.",
    "4aaa6......rrrrrru",
    ".4bbb6....f.......",
    ".5bbbbbbbbc.......",
    "..5bbbbbbbc.......",
    "...5baaaaac.......",
    "....eaaaaac.......",
};
const GridInk kEmblemInks[] = {
    {'a', 0, 92, 230},  {'b', 0, 92, 229},  {'c', 0, 103, 255}, {'d', 0, 45, 107},
    {'e', 0, 59, 135},  {'f', 0, 39, 91},   {'1', 0, 92, 233},  {'2', 0, 93, 233},
    {'3', 0, 93, 234},  {'4', 0, 94, 234},  {'5', 0, 94, 235},  {'6', 0, 95, 235},
    {'r', 255, 41, 51}, {'s', 255, 42, 52}, {'t', 254, 44, 55}, {'u', 250, 41, 54},
};

// The apple, one letter per pixel: r body red (P, Q its two commonest
// shades), d the dark outline (D, E its telling shades), h the shadowed
// hollow at the stem's foot, o the lit right side (O, L its telling shades),
// s the streak towards the highlight, p beside the stem,
// w the highlight, n brown (N, M its lightest and darkest), g the leaf crown
// and stem, k the near-black tip between the leaves. The light falls from the
// upper right.
const char* const kApple[25] = {
    "........ggggkgggg........",
    "..........gggggg.........",
    ".....dddddhNgnnndddd.....",
    ".....rrrrrrrgrrrrrrr.....",
    "..drrrrrhrrpgprrhrrroon..",
    ".drrrrrrhhhhnhhhhrrrooon.",
    ".drrorrrhhhhhhhhhrrrrooo.",
    ".drrorrrrhhhhhhhrrrrrooo.",
    "rrrrrssssssrrrrrrrrwroooo",
    "rrrrrrrsssssssrrrrwwwoLoo",
    "rrrrrrrrrssssssssswwwwooo",
    "rrrrrrrrrrrrsssssswwwrooo",
    "rrrrrQrrrrrrrrrrssrwrrOoo",
    "rrrrrrQrrrrrrrrrrrrrrrooo",
    "rrrrrrPrrrrrrrrrrrrrrrooo",
    "rrrrrrrPrrrrrrrrrrrrrroon",
    ".drrrrrrPrrrrrrQrrrrrooo.",
    ".drrrrrrrPrrrrrrQrrrrooo.",
    ".drrrrrrrrPrrrrrrQrrrrrM.",
    "..drrrrrrrrPrrPrrrQrrrd..",
    "..drrrrrrrrrPrrrrrrrrrd..",
    "....rrrrrrrrrPrrrrrrr....",
    "....drrrrrrrrrrrrrrrd....",
    ".....dddrrrrrrrrrddd.....",
    "........dddEDdddd........",
};

// The star, gold at the top to orange at the bottom, lit from the upper left:
// g gold (G in row 3), a amber (A at the body's middle), o and q orange on
// the left and the right leg, each deepening from where it leaves the body to
// its foot and towards its outer edge (O, R their telling shades; p the
// orange pixel under the right arm), h the highlight on the left arm (H its
// lightest), T and U the pale tip, e the dark rim at the outline's corners,
// olive at the top and a burnt orange on the legs (b its darkest, above the
// gap between the legs).
const char* const kStar[30] = {
    "..............................",
    "..............TU..............",
    "..............gg..............",
    ".............eGGe.............",
    ".............gggg.............",
    "............egggge............",
    "............gggggg............",
    "...........egggggge...........",
    "...........gggggggg...........",
    "...........gggggggg...........",
    ".......eggggggggaaaaaae.......",
    "egggggggggggggggaaagggggggggge",
    ".ggghhhhhgggggggaaaaaaaaggggg.",
    "..ghHHhhhhggggggaaaaaaaapggg..",
    "...ghhhhhhggggggaaaaaaaaggg...",
    "....aghhhhggggggaaaaaaaggg....",
    ".....aggggggggggaaaaaaggg.....",
    "......ggggggggggaaaaaaag......",
    ".......gggggggggaaaaaag.......",
    ".......egggggggaaaaaaae.......",
    ".......aaaaaaaAaaaaaaaa.......",
    ".......aaaaaaaaaaaaaaaa.......",
    ".......aaaaaaaaaaaaaaaa.......",
    ".......aaaaaaaaaaaaaaaa.......",
    "......eoaaaaaabeaaaaaaqe......",
    "......ooooooo....qqqqqqq......",
    "......Ooooo........qqqqR......",
    "......oooe..........eqqq......",
    "......oo..............qq......",
    "..............................",
};

// The badge: a red ring round a bright red C that opens to the right, a dark
// gap between them. H the grey highlight over the top of the ring, W its
// white core and the white glints low on the right; D the dark gap, the C's
// inside and its mouth (K the darkest, by the slot), E the dark end of the
// bottom edge; R the ring, lit from the upper left (M its darkest), C the
// letter (S its strongest red), P the pink glints; 6 to 9 the bluish glints;
// the orange to gold bottom edge in 1, o, q, r, s (upper row) and u, v.
const char* const kBadge[18] = {
    "......HHHHHH......",
    "....HHHWWWWHHH....",
    "..HHHHHWWWWHHHH...",
    "..HHDDDDDDDDDHHH..",
    ".HHDDDSCCCCCDDHH..",
    ".HRDDCCCCCCCCDRRH.",
    "RRRDCCCDDDDCCDDRR.",
    "RRRDCCDDDDDDDD.RRR",
    "RRRDCCDD..DKDD.RRR",
    "RRRDCCDD..DDDD.RRR",
    "RRRDCCDDDDDDDDDRRR",
    "MRRDCCCD8DDCCDDRWR",
    "RRWRDCCCCCCCCDDWPR",
    ".RRR6DCCCCCCDDWPR.",
    ".RRRR7DDDDDDDRRRR.",
    "..RRRRR9RRRRRRRR..",
    "...1oooqqqqqqrs...",
    ".....uuuuuvvE.....",
};
const ShadeInk kBadgeInks[] = {
    {'H', {238, 236, 236}, {128, 116, 116}, 8, 1, 8, 10, true},
    {'W', {255, 255, 255}, {255, 255, 255}, 0, 0, 0, 0, false},
    {'D', {64, 58, 58}, {12, 10, 10}, 8, 3, 8, 14, false},
    {'K', {0, 5, 5}, {0, 5, 5}, 0, 0, 0, 0, false},
    {'E', {70, 52, 48}, {70, 52, 48}, 0, 0, 0, 0, false},
    {'R', {236, 14, 12}, {112, 0, 0}, 5, 3, 15, 15, true},
    {'M', {98, 0, 0}, {98, 0, 0}, 0, 0, 0, 0, false},
    {'C', {242, 10, 8}, {176, 0, 2}, 6, 4, 12, 12, true},
    {'S', {244, 0, 0}, {244, 0, 0}, 0, 0, 0, 0, false},
    {'P', {250, 150, 156}, {255, 211, 214}, 15, 13, 16, 12, false},
    {'6', {31, 64, 66}, {31, 64, 66}, 0, 0, 0, 0, false},
    {'7', {94, 126, 133}, {94, 126, 133}, 0, 0, 0, 0, false},
    {'8', {181, 205, 205}, {181, 205, 205}, 0, 0, 0, 0, false},
    {'9', {198, 231, 254}, {198, 231, 254}, 0, 0, 0, 0, false},
    {'1', {126, 84, 51}, {126, 84, 51}, 0, 0, 0, 0, false},
    {'o', {126, 84, 51}, {255, 91, 32}, 3, 16, 6, 16, false},
    {'q', {255, 108, 34}, {255, 178, 45}, 7, 16, 12, 16, false},
    {'r', {252, 184, 96}, {252, 184, 96}, 0, 0, 0, 0, false},
    {'s', {255, 183, 140}, {255, 183, 140}, 0, 0, 0, 0, false},
    {'u', {150, 98, 54}, {235, 163, 49}, 5, 17, 9, 17, false},
    {'v', {226, 166, 84}, {204, 150, 108}, 10, 17, 11, 17, false},
};

// The badge's shading: 247 colours among its 258 pixels, the twelve whites
// the only repeats; the named colours keep their pixels.
const uint32_t kBadgeKept[] = {0xFFFFFF, 0x000505, 0x620000, 0xF40000, 0xFFD3D6, 0x7E5433, 0xFFB78C,
                               0xFF5B20, 0xFFB22D, 0xEBA331, 0x1F4042, 0x5E7E85, 0xB5CDCD, 0xC6E7FE};
const FitPart kBadgeFit = {nullptr, 247, 1, 0};

const ShadeInk kAppleInks[] = {
    {'r', {255, 100, 84}, {222, 12, 28}, 18, 9, 3, 24, true},
    {'P', {253, 47, 62}, {253, 47, 62}, 0, 0, 0, 0, false},
    {'Q', {250, 46, 61}, {250, 46, 61}, 0, 0, 0, 0, false},
    {'d', {150, 24, 34}, {103, 0, 6}, 19, 4, 5, 24, true},
    {'D', {105, 0, 6}, {105, 0, 6}, 0, 0, 0, 0, false},
    {'E', {103, 0, 6}, {103, 0, 6}, 0, 0, 0, 0, false},
    {'h', {177, 0, 0}, {214, 30, 40}, 10, 6, 16, 4, true},
    {'o', {255, 181, 110}, {230, 96, 36}, 19, 10, 23, 17, true},
    {'O', {255, 141, 39}, {255, 141, 39}, 0, 0, 0, 0, false},
    {'L', {255, 158, 44}, {255, 158, 44}, 0, 0, 0, 0, false},
    {'s', {232, 112, 88}, {255, 170, 124}, 5, 8, 17, 11, false},
    {'p', {219, 102, 77}, {219, 102, 77}, 0, 0, 0, 0, false},
    {'w', {252, 254, 228}, {246, 187, 138}, 19, 10, 21, 12, true},
    {'n', {174, 112, 40}, {108, 64, 18}, 13, 2, 24, 15, true},
    {'N', {145, 122, 42}, {145, 122, 42}, 0, 0, 0, 0, false},
    {'M', {103, 61, 16}, {103, 61, 16}, 0, 0, 0, 0, false},
    {'g', {127, 255, 121}, {16, 103, 19}, 14, 0, 12, 4, false},
    {'k', {5, 0, 0}, {5, 0, 0}, 0, 0, 0, 0, false},
};

// The apple's shading: 400 colours among its 504 pixels, the two commonest
// reds on 9 and 6 pixels, no other colour on more than five; the telling
// colours stay where they are painted.
const uint32_t kAppleKept[] = {0xFD2F3E, 0xFA2E3D, 0x050000, 0xFCFEE4, 0xB10000, 0x917A2A, 0x673D10,
                               0x690006, 0x670006, 0xFF8D27, 0xFF9E2C, 0xDB664D, 0x7FFF79, 0x106713};
const FitPart kAppleFit = {nullptr, 400, 5, 0};

// Gold and amber are one light falling from the upper left, so the body
// shades evenly from gold at the top point to amber low on the right, and on
// into the orange legs.
const ShadeInk kStarInks[] = {
    {'g', {255, 216, 103}, {244, 127, 30}, 14, 2, 22, 27, false},
    {'a', {255, 216, 103}, {244, 127, 30}, 14, 2, 22, 27, false},
    {'G', {255, 211, 93}, {255, 211, 93}, 0, 0, 0, 0, false},
    {'A', {255, 175, 49}, {255, 175, 49}, 0, 0, 0, 0, false},
    {'o', {255, 146, 50}, {246, 90, 0}, 11, 24, 6, 28, false},
    {'q', {252, 138, 44}, {238, 90, 0}, 18, 24, 23, 28, false},
    {'O', {255, 94, 0}, {255, 94, 0}, 0, 0, 0, 0, false},
    {'R', {255, 90, 0}, {255, 90, 0}, 0, 0, 0, 0, false},
    {'p', {247, 149, 58}, {247, 149, 58}, 0, 0, 0, 0, false},
    {'h', {255, 234, 192}, {253, 217, 141}, 4, 13, 10, 12, true},
    {'H', {255, 236, 196}, {255, 236, 196}, 0, 0, 0, 0, false},
    {'T', {232, 212, 138}, {232, 212, 138}, 0, 0, 0, 0, false},
    {'U', {233, 211, 138}, {233, 211, 138}, 0, 0, 0, 0, false},
    {'e', {178, 151, 80}, {172, 74, 17}, 14, 3, 14, 28, false},
    {'b', {119, 67, 17}, {119, 67, 17}, 0, 0, 0, 0, false},
};

// The star's shading: 362 colours among its 382 pixels; the telling colours
// stay where they are painted.
const uint32_t kStarKept[] = {0xFFD867, 0xFFD35D, 0xFFAF31, 0xFF5E00, 0xFF5A00,
                              0xFFECC4, 0xE8D48A, 0xE9D38A, 0xB29750, 0x774311};
const FitPart kStarFit = {nullptr, 362, 3, 0};

// The loading screen's caption: the game's title in three words of slanted
// joined-up script, as a round pen two pixels wide writes it, leaning one
// column to the right for every four rows. Each word opens with a tall looped
// capital over all 17 rows; the small letters sit on row 12 with their bodies
// in rows 6-12 and their ascenders up to row 0. White (A) in the middle of
// the strokes, with an edge that fades through fourteen greys (B to O).
const char* const kCaption[17] = {
    "......GBAAADI.......GAO....................EB......................NBE..........AAO...................EB..............BD..............NBG.........OBC.............................................GAN",
    "....NAAAAAAAAAH....JAAB...................GAAH....................JAAAI........NAA..O................GAAE............BAAO............NAAAH.......NAAA............................................KAAB",
    "...KAB..DA...DA....AAAD...................AAAI...................OAC.AE........DAB.HAD...............AAAG...........HAAA...OC........AB.CA......NAAAA......................C.....................AAAD",
    "...DC...AF...CA...IAAAK..................EAAA.....................C..AI........BAE.JAG..............EAAAO...........AAAA...CA.......KA..EA......ABDAN.....................GAO...................IAAAK",
    ".......HA...DAJ...AAAA...................AAAC.......................NAN..DC...NAAO..................AAAC...........KAAAJ..NAE...........AA.....CA.........................AB....................AAAA.",
    ".......AA.HAAH...OAAAM..................JAAA........................GA..KAA...DAB..................KAAAO...........CAAC.NAAAAAG.........AD....GAK.......................BAAAAC.................OAAAM.",
    "......NAAAAAO....EAAD..NC...B.....GD....CAAAM....FAC...OCKDE........BB..BAA...AAH.KCM..AGBAMGAC....CAAAI....GBAH...AAA..NAAAAAG.........AG....AD......MCCDG...FDEAF.....BAAAAD..KCMDJ...OCAG...EAAD..",
    "......DAAAAAD....AAA...CA..IA....GAA....AAAAA...DACAF..BAAAA........AG.KAAB..JAA..CAC.EAAAAAAAAO...AAAAADBCAAAAAANIAAG...AAN............AI...DA......EAAAAD...AAAAA.....DAG.....AAAAC..OAACA...AAA...",
    "......AE...HAC..OAAO..IAI..AB...GAAAM..HAAAAA..HACEAG.EAGGAC........AM.BAAE..CAC..AAIOAADNAAJHA...IAADAAAAAAG.ACAAAAD...EAA.............AL..LAI.....HAAAAAO..DAANEA....JAA.....CAIFAG..BADBA...AAN...",
    ".....JAO....JA..DAI..NAA..DAI..DAD.AH..AAAAAM..AAAAG.GAG..AI.......JA.NAHAE..AAJ.NAA.BAA.KAD.CA...BAM.EA..AG.OADAAAB...DAAH.............AN..AC.....MAAGDAC..KAAG.AC...JAAB....DAK.NAO.KAAABK..EAH....",
    ".....BB.....MAKDAA..FAAA.GAAIDAAD.MACCCAAAAFOCAAAGLFAAF..KABG......EA.CA.AG.GAA..DAB.AAG.DAO.AD.DAAH.OAE.MA..CAGAAAH.NBAAA..HAI........OAO.FAO....GAAM.AAGKBAAA..AD.DCAAAH.NBAAH..EABBAACKJCADAA..FG.",
    "....JAL.....CAAABACAACDADAAAAADABDAAAAAA..AAAACABDAAAF...DAAG......ACNAJ.AH.BAF..CAAAAA..AA..BAAAAAAAAA..OAAAAMFAAACBABOMAAAAD.........MA..AE.....GCAAAAAAAAAAD..AAAAAI.AAAABAI...AAAACADBAAAAAADAAG.",
    "...CAAG....DAAAK.CAD...BAG.DF..IAAAEGADG..NBI..GAAF......ICO.......ADDA..AHMAA...KAAAHF..DM..OBFAMFACH....MCD..ND.IABJ...GADN..........LAOCA........KBE.HCL..C...NAI....KCBI......DD...CABJOBJ.CAD...",
    ".DEAAAAAGBAAAE.....................................................AAAJ..ADBB..........................................................LBCBL.........................................................",
    "KBBBBBBBBBBBL......................................................BBB...BBBN..........................................................LBBE..........................................................",
    "NBBHNKLOIEI........................................................BBN...BBG...........................................................OBB...........................................................",
    ".N.................................................................MO.....O.............................................................N............................................................",
};
// The caption's inks: letters 'A' to 'O' in the greys of the pen ramp.
const std::array<GridInk, 15> kCaptionInks = [] {
  std::array<GridInk, 15> inks{};
  for (int i = 0; i < 15; ++i) inks[i] = {char('A' + i), kPenGreys[i], kPenGreys[i], kPenGreys[i]};
  return inks;
}();

constexpr int kHitBoxHeights[7] = {42, 36, 41, 38, 30, 37, 32};

void BuildEmptySprite(int number, int width, int height) {
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  EndDrawing();
}

}  // namespace

void BuildLadderSprite() {
  const char* rows[93];
  for (int y = 0; y < 93; ++y) rows[y] = kLadderPeriod[y % 31];
  BuildCellGridSprite(SPR_LADDER, 41, 93, rows, 1, 1, kLadderInk, 1);
}

void BuildAppleSprite() {
  BuildFittedShadedSprite(SPR_APPLE, 25, 25, kApple, kAppleInks, 18, kAppleFit, kAppleKept, Count(kAppleKept));
}
void BuildStarItemSprite() {
  BuildFittedShadedSprite(SPR_RUNNER_STAR, 30, 30, kStar, kStarInks, Count(kStarInks), kStarFit, kStarKept,
                          Count(kStarKept));
}

void BuildHitBoxAndIconSprites() {
  for (int i = 0; i < 7; ++i) BuildEmptySprite(SPR_ENEMY_HITBOX + i, 48, kHitBoxHeights[i]);
  BuildCellGridSprite(SPR_TITLE_EMBLEM, 18, 17, kEmblem, 1, 1, kEmblemInks, 16);
  BuildFittedShadedSprite(SPR_C_BADGE, 18, 18, kBadge, kBadgeInks, Count(kBadgeInks), kBadgeFit, kBadgeKept,
                          Count(kBadgeKept));
  BuildCellGridSprite(SPR_LOADING_CAPTION, 197, 17, kCaption, 1, 1, kCaptionInks.data(), 15);
  // The comet dot takes the drawing's front colour, white; screens tint it.
  NewSprite(SPR_COMET_DOT, 1, 1);
  BeginDrawing(SpriteDrawTarget(SPR_COMET_DOT));
  PlotPixel(0, 0);
  EndDrawing();
}

}  // namespace wimbolt
