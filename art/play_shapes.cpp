// The shapes every level draws or tests: the ladder, the apple, the star, the
// empty enemy hit boxes; and the small marks of the title and loading screens.
#include "art/builders.h"
#include "art/cell_grid.h"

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
// shades), d the dark outline, h the shadowed hollow at the stem's foot, o the
// lit right side, s the streak towards the highlight, p beside the stem,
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
    "rrrrrrrsssssssrrrrwwwoooo",
    "rrrrrrrrrssssssssswwwwooo",
    "rrrrrrrrrrrrsssssswwwrooo",
    "rrrrrQrrrrrrrrrrssrwrrooo",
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
    "........ddddddddd........",
};

// The star, gold at the top to orange at the bottom, lit from the upper left:
// g gold (G in row 3), a amber (A at the body's middle), o orange on the legs
// (O, R their telling shades), h the highlight on the left arm (H its
// lightest), T and U the pale tip, e the dark rim at the outline's corners.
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
    "..ghHHhhhhggggggaaaaaaaaoggg..",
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
    "......eoaaaaaaeeaaaaaaoe......",
    "......ooooooo....ooooooo......",
    "......Ooooo........ooooR......",
    "......oooe..........eooo......",
    "......oo..............oo......",
    "..............................",
};

// The badge: r the red ring and C, k the dark gap between them, h the grey to
// white highlight of the top, w the white glints, o the orange to gold bottom
// edge, 1-4 the bluish glints.
const char* const kBadge[18] = {
    "......hhhhhh......",
    "....hhhhhhhhhh....",
    "..hhhhhhhhhhhhh...",
    "..hhhhhhhhhhhhhh..",
    ".rrrhhhhhhhhhhrr..",
    ".rrhhrrrrrrrrhhrr.",
    "rrkkkrrrrrrrrkkkr.",
    "rrkkrrrrrrrrkk.krr",
    "rrkkrrrr..rrkk.krr",
    "rrkkrrrr..rrkk.krr",
    "rrkkrrrrrrrrkkkkrr",
    "rrkkkrrr3rrwwkkkrr",
    "rrkkkrwrrrrwrkkrrr",
    ".rrk1kkrrrrkkkkrr.",
    ".rrrk2kkkkkkkkrrr.",
    "..rrrkk4kkkkrrrr..",
    "...ooooooooooor...",
    ".....oooooooo.....",
};

const ShadeInk kAppleInks[] = {
    {'r', {255, 100, 84}, {222, 12, 28}, 18, 9, 6, 20, true},
    {'P', {253, 47, 62}, {253, 47, 62}, 0, 0, 0, 0, false},
    {'Q', {250, 46, 61}, {250, 46, 61}, 0, 0, 0, 0, false},
    {'d', {150, 24, 34}, {103, 0, 6}, 19, 4, 8, 22, true},
    {'h', {177, 0, 0}, {214, 30, 40}, 10, 6, 16, 4, true},
    {'o', {255, 181, 110}, {230, 96, 36}, 19, 10, 23, 17, true},
    {'s', {232, 112, 88}, {255, 170, 124}, 5, 8, 17, 11, false},
    {'p', {219, 102, 77}, {219, 102, 77}, 0, 0, 0, 0, false},
    {'w', {252, 254, 228}, {246, 187, 138}, 19, 10, 21, 12, true},
    {'n', {174, 112, 40}, {108, 64, 18}, 13, 2, 24, 15, true},
    {'N', {145, 122, 42}, {145, 122, 42}, 0, 0, 0, 0, false},
    {'M', {103, 61, 16}, {103, 61, 16}, 0, 0, 0, 0, false},
    {'g', {127, 255, 121}, {16, 103, 19}, 14, 0, 12, 4, false},
    {'k', {5, 0, 0}, {5, 0, 0}, 0, 0, 0, 0, false},
};

const ShadeInk kStarInks[] = {
    {'g', {255, 216, 103}, {212, 158, 22}, 14, 2, 9, 19, false},
    {'G', {255, 211, 93}, {255, 211, 93}, 0, 0, 0, 0, false},
    {'a', {255, 200, 112}, {226, 112, 8}, 10, 12, 22, 24, true},
    {'A', {255, 175, 49}, {255, 175, 49}, 0, 0, 0, 0, false},
    {'o', {255, 149, 60}, {200, 92, 0}, 14, 24, 14, 28, false},
    {'O', {255, 94, 0}, {255, 94, 0}, 0, 0, 0, 0, false},
    {'R', {255, 90, 0}, {255, 90, 0}, 0, 0, 0, 0, false},
    {'h', {255, 234, 192}, {253, 217, 141}, 4, 13, 10, 12, true},
    {'H', {255, 236, 196}, {255, 236, 196}, 0, 0, 0, 0, false},
    {'T', {232, 212, 138}, {232, 212, 138}, 0, 0, 0, 0, false},
    {'U', {233, 211, 138}, {233, 211, 138}, 0, 0, 0, 0, false},
    {'e', {178, 151, 80}, {119, 67, 17}, 14, 3, 14, 24, false},
};

const ShadeInk kBadgeInks[] = {
    {'r', {150, 0, 0}, {244, 12, 12}, 8, 4, 8, 14, false},
    {'k', {0, 5, 5}, {92, 82, 82}, 8, 15, 8, 6, false},
    {'h', {255, 255, 255}, {168, 162, 162}, 8, 0, 8, 6, false},
    {'w', {255, 255, 255}, {255, 211, 214}, 11, 11, 10, 14, true},
    {'o', {126, 84, 51}, {255, 183, 140}, 2, 15, 12, 17, false},
    {'1', {31, 64, 66}, {31, 64, 66}, 0, 0, 0, 0, false},
    {'2', {94, 126, 133}, {94, 126, 133}, 0, 0, 0, 0, false},
    {'3', {181, 205, 205}, {181, 205, 205}, 0, 0, 0, 0, false},
    {'4', {198, 231, 254}, {198, 231, 254}, 0, 0, 0, 0, false},
};

// The loading screen's caption: the game's title in three words,
// white (A) with an edge that fades through fourteen greys (B to O).
const char* const kCaption[17] = {
    "AAAAAAAD....HA......................IA...........................BA.....AA.....AD.EB................IA..................A...........CAK........BA..................................................AA",
    "AABBBBAAB...HA......................IA...........................FA.....AA.....AH.EC................JA..................A...F.......NAC........AA.........................LE.......................AA",
    "AB.....DAK..HA......................IA...........................OAO...OAAO...OA....................JA..................A...AO.......AA.......MAF.........................DA.......................AA",
    "AB......AD..HA......................IA............................AG...GAAG...HA....................JA..................A...AO.......EAM......CA..........................DA.......................AA",
    "AB......AC..HA...N.....N.....GDF....IA....OO....IDF........JD.....AC...BEDB...DA.........GDK..JDG...JA.NDG......KDF.....A..HADO.......AC......AA....NEDEK.....O...EDG....KAAGO..N..OD.....GDFO.....AA",
    "AB......AG..HA...A.....AG..OAAAAAN..IA...IAK...AAAAAH...BFGAA.....CA...ANLA...AC..EB..DCBAAAGEAAAC..JAEAAAA....CAAAAN...A..AAAA.......AA.....OAF...AAAAAAA....ADHAAAAAO..AAAAB..AFJAAO..FAAAAAC....AA",
    "AB.....DA...HA...A.....AG..AA...AA..IA..NAG...BAO..CA...BAAM......HA...A..A...AG..EB..DAF..AAB..DA..JAAO.NAB..JAI..BA...A...AK........GAM....DA...CAG...FAG...AAA...JAB...CA....AAAH...IAC...DAD...AA",
    "AAAAAAAAN...HA...A.....AG..AK...LB..IA..AD....AN....AD..BA.........A..MA..AK..AO..EB..DA...IA....A..JAI...HA..BC....AL..A...AO.........AC....AA...AB.....AC...AAO....BA...DA....AAN....AA.....BA...AA",
    "AAAAAAAAB...HA...A.....AG..AE.......IA.AA....GA.....DA..BA.........AL.EB..BD.NA...EB..DC...MA....A..JA.....AN.AN....BD..A...AO.........AA....AF..........AC...AA.....DA...DA....AA.....AJ.....MAK..AA",
    "AB.....OAB..HA...A.....AG..BACN.....IAAAA....CAN.OO.CA..BC.........AF.BG..GA.GA...EB..DC...MA....A..JA.....AI.A.....DB..A...A..........GAL..EA.........KBAC...AB.....DA...DA....AC....IAG.....GAG..AA",
    "AB......GA..HA...A.....AG...DAAAC...IAAKAC...BAAAAAAAA..BD.........CB.AO..OA.CC...EB..DC...MA....A..JA.....AG.A.....FB..A...A...........AC..AA.....EAAAABAC...AB.....DA...DA....AC....GAAAAAAAAAG..AA",
    "AB......OAO.HA...A.....AG.....KCAA..IA..GA...BA.........BD.........GANA....AMAG...EB..DC...MA....A..JA.....AI.A.....EB..A...A...........BA..AG....AADO...AC...AB.....DA...DA....AC....GAK..........AA",
    "AB......MA..HA...A.....AG.......NAK.IA...AB..DA.........BD.........OACA....ACAN...EC..DC...MA....A..JA.....AN.AO....CD..A...A...........HAKGA....NAG.....AC...AB.....DA...DA....AC....MAO..........AA",
    "AB......CA..HA...A....OAG.OA.....AH.IA...GAO.KA.....BD..BD..........AAC....DAA....EC..DC...MA....A..JAN...NA..AE....AI..A...A............AAAA....IA......AC...AB.....DA...DA....AC.....AC.....EA...AA",
    "AAMNNNLCAE..HA...AE...BAG..AD...IA..IA....AB..AB...HAN..BD..........AAH....IAA....EC..DC...MA....A..JAA...AB..GA...EA...A...AN...........BAAG....NAE....BAC...AB.....DA...DA....AC.....DAH...MAB...AA",
    "AAAAAAAAD...HA...BABDAEAG..DAACBAC..IA....IAN.LAACBAD...BD..........CA......AC....FC..DC...MA....A..JABACAA....AACAAG...A...AAG..........JAA......BABECADAAF..AB.....DA...GABH..AC......BAACBAA....AA",
    "LKKKKKK......N....BAAG.O....EAAAF....N.....K...NAAAF....O............K......K...............N....L.....CAAN.....BAAG....L...GAA...........KM.......CAAAM.MAA..N.......M....AAB..M........EAAAD.....NO",
};
const GridInk kCaptionInks[15] = {
    {'A', 255, 255, 255},
    {'B', 178, 178, 178},
    {'C', 151, 151, 151},
    {'D', 131, 131, 131},
    {'E', 115, 115, 115},
    {'F', 101, 101, 101},
    {'G', 88, 88, 88},
    {'H', 77, 77, 77},
    {'I', 66, 66, 66},
    {'J', 56, 56, 56},
    {'K', 47, 47, 47},
    {'L', 38, 38, 38},
    {'M', 30, 30, 30},
    {'N', 22, 22, 22},
    {'O', 15, 15, 15},
};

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

void BuildBackFigureSprite() { BuildPlaceholderSprites(5); }
void BuildBackFigureMirrorSprite() { BuildPlaceholderSprites(6); }
void BuildAppleSprite() { BuildShadedSprite(SPR_APPLE, 25, 25, kApple, kAppleInks, 14); }
void BuildStarItemSprite() { BuildShadedSprite(SPR_RUNNER_STAR, 30, 30, kStar, kStarInks, 12); }

void BuildHitBoxAndIconSprites() {
  for (int i = 0; i < 7; ++i) BuildEmptySprite(SPR_ENEMY_HITBOX + i, 48, kHitBoxHeights[i]);
  BuildCellGridSprite(SPR_TITLE_EMBLEM, 18, 17, kEmblem, 1, 1, kEmblemInks, 16);
  BuildShadedSprite(SPR_C_BADGE, 18, 18, kBadge, kBadgeInks, 9);
  BuildCellGridSprite(SPR_LOADING_CAPTION, 197, 17, kCaption, 1, 1, kCaptionInks, 15);
  // The comet dot takes the drawing's front colour, white; screens tint it.
  NewSprite(SPR_COMET_DOT, 1, 1);
  BeginDrawing(SpriteDrawTarget(SPR_COMET_DOT));
  PlotPixel(0, 0);
  EndDrawing();
}

}  // namespace wimbolt
