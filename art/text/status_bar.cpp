// The status bar behind the HUD: an 800 x 30 band of dark green whose level
// changes smoothly, darkest in a valley near the left edge and brightest in
// the top-right corner.
//
// The picture was worked out once from a bilinear blend of twelve control
// values (six columns, a top and a bottom value each; every pixel lies within
// one level of the blend) and then tuned by hand-checked steps: each level
// covers its fixed number of pixels, right of column 300 the level changes
// sit on a four-column lattice that moves with the row, and neighbouring
// pixels never differ by more than one level. It is kept here as the last
// column of every run of equal level. Along a row the level falls one step
// per run from column 0 to the row's darkest run and then rises one step per
// run to the right edge; the three bottom rows each dip back one level once.
#include "art/builders.h"

namespace wimbolt {

namespace {

constexpr int kBarWidth = 800;
constexpr int kBarHeight = 30;
constexpr int kMaxRuns = 36;

// Per row: the level at column 0 and the darkest level.
struct RowEnds {
  int left;
  int darkest;
};
const RowEnds kRowLevels[kBarHeight] = {
    {40, 38}, {39, 37}, {39, 37}, {39, 37}, {39, 37}, {39, 37}, {39, 37}, {39, 37},
    {39, 37}, {39, 37}, {39, 37}, {40, 37}, {40, 38}, {40, 38}, {40, 38}, {40, 38},
    {40, 38}, {40, 38}, {40, 38}, {40, 38}, {40, 38}, {40, 38}, {40, 38}, {40, 38},
    {40, 38}, {40, 38}, {41, 38}, {41, 38}, {41, 38}, {41, 38},
};

// The dips of the bottom rows: row and the first column of the lower run.
struct Notch {
  int row;
  int first;
};
const Notch kNotches[] = {{27, 668}, {28, 437}, {29, 407}};

// The last column of each run, row by row; every row ends at column 799.
const short kRunEnds[kBarHeight][kMaxRuns] = {
    // row 0
    {23, 55, 98, 116, 136, 156, 178, 198, 220, 242, 264, 286, 310, 332, 354, 378, 400, 422, 446,
     470, 494, 516, 540, 566, 590, 614, 642, 666, 698, 726, 738, 754, 770, 799},
    // row 1
    {34, 69, 84, 110, 130, 149, 172, 182, 205, 221, 264, 270, 287, 312, 332, 356, 380, 400, 424,
     448, 472, 496, 516, 540, 568, 592, 616, 644, 680, 716, 732, 748, 764, 799},
    // row 2
    {26, 63, 88, 111, 130, 149, 172, 182, 205, 222, 268, 270, 288, 318, 346, 373, 390, 414, 434,
     458, 478, 496, 522, 543, 570, 594, 626, 654, 690, 723, 738, 750, 774, 799},
    // row 3
    {42, 60, 93, 111, 130, 149, 172, 182, 204, 222, 268, 285, 293, 321, 351, 373, 395, 414, 437,
     460, 478, 502, 525, 545, 574, 601, 629, 669, 717, 733, 749, 769, 799},
    // row 4
    {42, 63, 94, 107, 126, 149, 172, 182, 204, 230, 285, 292, 295, 323, 351, 375, 395, 419, 439,
     463, 483, 503, 530, 555, 595, 627, 655, 703, 719, 738, 759, 799},
    // row 5
    {42, 66, 93, 107, 126, 149, 172, 182, 204, 230, 288, 293, 310, 330, 354, 378, 398, 422, 442,
     470, 494, 514, 550, 566, 602, 630, 686, 714, 730, 750, 774, 799},
    // row 6
    {42, 69, 92, 111, 126, 149, 168, 182, 204, 230, 290, 293, 328, 344, 368, 392, 416, 436, 456,
     480, 500, 528, 552, 576, 604, 648, 696, 720, 748, 768, 799},
    // row 7
    {42, 72, 89, 111, 126, 149, 161, 182, 204, 230, 290, 298, 331, 347, 371, 395, 419, 439, 459,
     487, 503, 531, 559, 599, 627, 687, 715, 731, 759, 799},
    // row 8
    {59, 76, 89, 117, 126, 149, 173, 201, 226, 247, 298, 317, 333, 349, 373, 397, 425, 445, 469,
     501, 525, 557, 573, 601, 649, 697, 717, 745, 777, 799},
    // row 9
    {60, 79, 89, 101, 126, 149, 173, 201, 247, 248, 298, 319, 335, 351, 375, 399, 427, 447, 471,
     503, 527, 563, 595, 631, 687, 715, 727, 767, 799},
    // row 10
    {60, 82, 89, 117, 126, 149, 173, 201, 226, 247, 298, 334, 350, 370, 390, 418, 442, 462, 482,
     506, 530, 566, 598, 685, 694, 718, 750, 799},
    // row 11
    {15, 60, 85, 88, 117, 126, 149, 173, 201, 226, 244, 298, 340, 352, 372, 392, 420, 444, 472,
     496, 528, 552, 580, 608, 688, 712, 736, 780, 799},
    // row 12
    {15, 63, 104, 126, 149, 173, 201, 234, 266, 314, 342, 354, 374, 394, 422, 446, 474, 498, 530,
     562, 602, 647, 694, 714, 758, 799},
    // row 13
    {20, 65, 104, 125, 149, 173, 201, 234, 274, 321, 345, 357, 377, 397, 425, 449, 481, 509, 537,
     565, 605, 693, 713, 749, 799},
    // row 14
    {24, 69, 104, 125, 149, 173, 201, 234, 274, 327, 355, 375, 391, 423, 447, 475, 503, 527, 563,
     599, 685, 711, 731, 787, 799},
    // row 15
    {33, 73, 104, 124, 144, 168, 196, 228, 272, 334, 358, 378, 402, 430, 454, 482, 510, 538, 574,
     614, 710, 730, 758, 799},
    // row 16
    {33, 76, 104, 125, 152, 173, 201, 228, 274, 336, 364, 380, 404, 432, 456, 488, 524, 560, 604,
     696, 716, 748, 799},
    // row 17
    {33, 79, 104, 125, 152, 173, 201, 228, 274, 338, 366, 382, 418, 446, 478, 506, 530, 566, 606,
     702, 722, 766, 799},
    // row 18
    {33, 81, 105, 125, 152, 173, 201, 228, 272, 340, 369, 397, 421, 449, 481, 521, 565, 601, 701,
     721, 757, 799},
    // row 19
    {38, 83, 109, 125, 152, 173, 201, 228, 274, 359, 387, 411, 443, 479, 507, 531, 579, 687, 719,
     747, 799},
    // row 20
    {38, 86, 108, 125, 148, 173, 201, 228, 274, 362, 390, 414, 454, 482, 522, 566, 606, 698, 722,
     770, 799},
    // row 21
    {42, 89, 108, 125, 148, 173, 201, 234, 274, 364, 392, 452, 472, 500, 528, 580, 692, 716, 756,
     799},
    // row 22
    {48, 93, 110, 125, 148, 173, 202, 234, 274, 366, 394, 454, 486, 522, 566, 606, 702, 722, 794,
     799},
    // row 23
    {48, 96, 112, 128, 156, 181, 224, 265, 329, 381, 409, 485, 521, 565, 605, 701, 721, 773, 799},
    // row 24
    {72, 97, 112, 128, 156, 181, 224, 265, 335, 383, 463, 495, 531, 579, 691, 719, 759, 799},
    // row 25
    {72, 101, 116, 128, 156, 181, 224, 265, 334, 386, 494, 530, 566, 606, 702, 738, 799},
    // row 26
    {31, 80, 104, 116, 128, 156, 181, 224, 265, 336, 400, 496, 540, 584, 692, 720, 780, 799},
    // row 27
    {31, 80, 105, 118, 128, 156, 181, 224, 265, 302, 478, 538, 582, 658, 667, 690, 718, 746, 799},
    // row 28
    {31, 80, 108, 120, 128, 156, 185, 224, 265, 333, 436, 465, 513, 541, 589, 701, 737, 799},
    // row 29
    {35, 81, 111, 123, 143, 164, 188, 219, 259, 335, 406, 487, 531, 587, 699, 727, 799},
};

bool NotchStartsAt(int y, int x) {
  for (const Notch& notch : kNotches)
    if (notch.row == y && notch.first == x) return true;
  return false;
}

}  // namespace

void BuildStatusBarSprite() {
  NewSprite(SPR_STATUS_BAR, kBarWidth, kBarHeight);
  if (BeginDrawing(SpriteDrawTarget(SPR_STATUS_BAR)) == 0) return;
  for (int y = 0; y < kBarHeight; ++y) {
    int level = kRowLevels[y].left;
    bool falling = level > kRowLevels[y].darkest;
    int x = 0;
    for (int run = 0; x < kBarWidth; ++run) {
      if (run > 0) {
        if (falling) {
          --level;
          falling = level > kRowLevels[y].darkest;
        } else {
          level += NotchStartsAt(y, x) ? -1 : 1;
        }
      }
      for (; x <= kRunEnds[y][run]; ++x) PlotPixel(x, y, MakeColour(0, level, 0));
    }
  }
  EndDrawing();
}

}  // namespace wimbolt
