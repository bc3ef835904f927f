// Level 9's enemies: a round spectacled owl on stalked feet, bobbing as it
// walks on the spot, its zigzag crest changing with every step. Drawn on
// 4 x 2 cells, in the five flat enemy colours.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

// B body, W white, N brown.
const GridLegend kOwlInks[] = {
    {'B', kEnemyViolet}, {'W', kEnemyWhite}, {'N', kEnemyBrown}};

// Stalks, body and spectacles, cell rows 3 to 17 of the upright frames; the
// pupils stay open.
const char* const kHead[] = {
    ".B........B.",
    "..B......B..",
    "...BBBBBB...",
    "..BBBBBBBB..",
    "..BBBBBBBB..",
    ".WWWWBBWWWW.",
    ".BW.WBBW.WB.",
    "BBW.WWWW.WBB",
    "BBWWWBBWWWBB",
    "BBBBBBBBBBBB",
    "BBBBBBBBBBBB",
    "BBBBBBBBBBBB",
    ".BBBBBBBBBB.",
    "..BBBBBBBB..",
    "...BBBBBB...",
};

// The crest of each frame, from cell row 1 (frame 2: row 2).
const char* const kCrest1[] = {
    "..W..W..W...",
    ".W.WW.WW.WW.",
};
const char* const kCrest2[] = {
    "..W.W...W...",
    ".W.W.W.W.WW.",
    ".....W.W....",
    "......W.....",
};
const char* const kCrest3[] = {
    "..W.W.WW.W..",
    ".W.W.W..W.W.",
};

// The mouth, from cell row 13: closed, open with four teeth, stretched wide.
const char* const kMouth1[] = {
    ".....NN.....",
    "....NNNN....",
    "...WNNNNW...",
};
const char* const kMouth2[] = {
    ".....NN.....",
    "....WNNW....",
    "...NNNNNN...",
    "...WNNNNW...",
};
const char* const kMouth3[] = {
    ".....NN.....",
    "...NNNNNN...",
    "...WNNNNW...",
};

// Legs and feet: right foot raised from cell row 18; both feet down from row 19.
const char* const kLegsRightRaised[] = {
    "...B....B...",
    "...B....W...",
    "...W....WWW.",
    ".WWW........",
};
const char* const kLegsDown[] = {
    "...B....B...",
    "...W....W...",
    ".WWW....WWW.",
};

constexpr int kCell = 2;  // pixel rows per cell row

void Paint(Canvas& canvas, const char* const* rows, int rowCount, int firstRow) {
  PaintCellGrid(canvas, {rows, 12, rowCount, 4, 2, kOwlInks, 3, 0, (firstRow - 1) * kCell});
}

EnemyFrames PaintOwlPictures() {
  EnemyFrames p;
  Canvas* pictures = p.picture;
  for (int f = 0; f < 3; ++f) ClearCanvas(pictures[f], 48, 42);
  Paint(pictures[0], kHead, 15, 3);
  Paint(pictures[0], kCrest1, 2, 1);
  Paint(pictures[0], kMouth1, 3, 13);
  Paint(pictures[0], kLegsRightRaised, 4, 18);
  // Frame 2: the body bobs one cell row down and both feet come down.
  Paint(pictures[1], kHead, 15, 4);
  Paint(pictures[1], kCrest2, 4, 2);
  Paint(pictures[1], kMouth2, 4, 13);
  Paint(pictures[1], kLegsDown, 3, 19);
  // Frame 3: frame 1's body with the legs swapped over.
  Paint(pictures[2], kHead, 15, 3);
  Paint(pictures[2], kCrest3, 2, 1);
  Paint(pictures[2], kMouth3, 3, 13);
  MirrorCanvasRows(pictures[0], pictures[2], 34, 41);
  return p;
}

}  // namespace

void BuildOwlEnemySprites() {
  const EnemyFrames pictures = PaintOwlPictures();
  PlotBodyColourSet(SPR_ENEMY_OWL, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
