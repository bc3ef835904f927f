// The game's title over the title menu and every level's status bar:
// "BLUSKER WIMBOLT VANTREL" in thin, forward-leaning capitals, as a fine felt
// pen writes them, white in the middle of each stroke with an anti-aliased
// edge of fourteen greys on both sides.
#include "art/builders.h"
#include "art/text/glyphs.h"

#include <cstdint>

namespace wimbolt {

namespace {

// The last letter sets this width: the closing 'L' starts at column 319 and is 12 wide, so its
// final column is 330 and the sprite needs 331. Moving or widening that letter means changing this
// number too, because the grey buffer is sized by it and the stamping loop has no bounds check.
constexpr int kTitleWidth = 331;
// All twenty rows carry ink somewhere: the top of 'B' touches row 0 and the tails of 'K' and 'R'
// reach row 19. The same number sizes the glyph images, the grey buffer and the sprite, so a row
// index means the same in all three.
constexpr int kTitleHeight = 20;

// One glyph image per distinct letter; a letter that recurs is stamped from
// the same image. Each image is as wide as its ink and spans all 20 rows: cap
// line on row 2, baseline on row 16, leg tails down to row 19.
struct TitleGlyph {
  // Search key for GlyphFor, compared exactly, so it has to be the same capital as in
  // kTitleLetters.
  char letter;
  // Bounds the column loop in place of the string length. Every row string must hold at least this
  // many characters, or the loop would read past its end.
  int width;
  // One string per row, top to bottom. '.' is an empty cell and 'A' to 'O' are pen greys. All
  // twenty strings must be given, since an omitted one would be a null pointer that the stamping
  // loop then indexes.
  const char* rows[kTitleHeight];
};

// Fifteen images serve the 21 letters of the title, so an edit to 'L' shows in all three words.
// Order matters in one place only: the first entry doubles as GlyphFor's fallback.
const TitleGlyph kTitleGlyphs[] = {
    {'B', 14, {
        "..LM..........",
        "..NBFGGGGHK...",
        "...CAAAAAAACN.",
        "..OAAFGGGEAAE.",
        "..LAAO....KAAO",
        "..JAC.....KAB.",
        "..FAG.....CAF.",
        "..CAJ...MCAAM.",
        ".OAACDDBAAAK..",
        ".LAAAAAAAAAI..",
        ".JACJJJJGCAAK.",
        ".FAG......FAE.",
        ".CAJ......IAD.",
        "OAAM......CAH.",
        "LAAO....NDAAM.",
        "JABHHHHDAAAK..",
        "GAAAAAAAACK...",
        "MEEEEEFHL.....",
        "..............",
        "..............",
    }},
    {'L', 12, {
        "............",
        "...LHN......",
        "..NBAJ......",
        "..LAAL......",
        "..MAAN......",
        "..KAC.......",
        "..GAF.......",
        "..DAI.......",
        ".OAAL.......",
        ".MAAN.......",
        ".KAC........",
        ".GAF........",
        ".DAI........",
        "OAAL........",
        "MAAN......L.",
        "KAAHHHHHGBAO",
        "HAAAAAAAAAH.",
        "MFEEEEEEFJ..",
        "............",
        "............",
    }},
    {'U', 15, {
        "...............",
        "..KH........IK.",
        ".LAAK......LAAO",
        ".IAAM......JAC.",
        ".LAAO......FAF.",
        ".IAD.......CAJ.",
        ".EAH......OAAM.",
        ".BAK......LAAO.",
        "NAAM......JAC..",
        "LAAO......FAF..",
        "IAD.......CAJ..",
        "EAH......OAAM..",
        "CAK......KAAO..",
        "BAK.....NBAC...",
        "DAF....NCAAF...",
        "KAACHHEAAAAJ...",
        ".IAAAAAACGDN...",
        "..MHFEHL.......",
        "...............",
        "...............",
    }},
    {'S', 14, {
        "..............",
        ".....OKHGHJN..",
        "....JAAAAAAAI.",
        "...HAAAEGFCAAO",
        "..MAAGO....LI.",
        "..IAC.........",
        "..IAD.........",
        "..LAAFN.......",
        "...HAAADK.....",
        "....KCAAABK...",
        "......LGAAAI..",
        "........NEAAM.",
        "..........CAI.",
        "..........CAJ.",
        "LCJ.....OGAAN.",
        "MAABGHHEAAAI..",
        ".IAAAAAAABJ...",
        "..NJFEFHK.....",
        "..............",
        "..............",
    }},
    {'K', 14, {
        "..............",
        "...KI.........",
        "..MAAM....MDCO",
        "..JAAO...JAAC.",
        "..JAC...FAACN.",
        "..GAF.NCAAF...",
        "..CAJLBAAJ....",
        ".OAAEAABM.....",
        ".MAAAAAG......",
        ".JAAAEAAN.....",
        ".GABL.CAG.....",
        ".CAJ..KAAN....",
        "OAAL...BAH....",
        "MAAO...JAAN...",
        "JAC.....BAH...",
        "GAF.....JAB...",
        "DAJ.....OAAK..",
        "KFN......FAE..",
        ".........MAD..",
        "..........MI..",
    }},
    {'E', 12, {
        "............",
        "...IFGGGGHM.",
        "..LAAAAAAABO",
        "..JAAGGGGHM.",
        "..IAD.......",
        "..FAG.......",
        "..CAK.......",
        ".NAAM.......",
        ".LAADDDK....",
        ".IAAAAAB....",
        ".FADJJK.....",
        ".CAK........",
        "NAAM........",
        "LAAO........",
        "IAD.........",
        "FACHHHIL....",
        "CAAAAAAAK...",
        "KEEEEEEJ....",
        "............",
        "............",
    }},
    {'R', 15, {
        "...............",
        "...LGGGGGGIM...",
        "..NBAAAAAAAAE..",
        "..KAAFGGGFCAAG.",
        "..MAAO.....JAB.",
        "..JAC......LAAO",
        "..GAF......FAD.",
        "..CAJ.....HAAK.",
        ".OAAGJJJGBAAF..",
        ".MAAAAAAAAAI...",
        ".JAADDBAAJN....",
        ".GAF..MAAI.....",
        ".CAJ...IAAM....",
        "OAAL....CAC....",
        "MAAO....MAAJ...",
        "JAC......HABO..",
        "HAF......OBAI..",
        "MFM.......JAAO.",
        "...........DAM.",
        "............IM.",
    }},
    {'W', 16, {
        "................",
        "................",
        "NCL..........GF.",
        "IAE....N....KAAO",
        "JAD...IAK...DAF.",
        "JAD..NAAG..MAAL.",
        "JAD..IAAF..GAC..",
        "JAD.OBAAD.OAAJ..",
        "JAD.IAAAC.JAB...",
        "KAC.BADAB.CAH...",
        "KACJAALAALAAN...",
        "KABBAHNAADAD....",
        "KAAAANOAAAAK....",
        "KAAAH.OAAAB.....",
        "LAAAN..BAAI.....",
        "LAAG...CAAN.....",
        "LAAN...EAF......",
        ".GJ....LFN......",
        "................",
        "................",
    }},
    {'I', 12, {
        "............",
        "...MGGGGGGL.",
        "...BAAAAAAAO",
        "...MGDAAGGL.",
        ".....IAD....",
        ".....EAH....",
        ".....BAK....",
        "....NAAN....",
        "....KAB.....",
        "....IAD.....",
        "....EAH.....",
        "....BAK.....",
        "...NAAN.....",
        "...KAB......",
        "...IAD......",
        "NIHCACHL....",
        "CAAAAAAAM...",
        "MFEEEEEJ....",
        "............",
        "............",
    }},
    {'M', 15, {
        "...............",
        "....IH......GJ.",
        "...MAAM....JAAO",
        "...KAAK...NAAC.",
        "...GAAH...FAAF.",
        "...CAAE..MAAAJ.",
        "..OAAAB..CAAAL.",
        "..LAAAANKAAAAN.",
        "..IADAAKBABAB..",
        "..EAHDABABHAD..",
        "..BAKGAAAJFAG..",
        ".MAANJAAC.CAJ..",
        ".KAB.LAALOAAM..",
        ".GAF..HI.MAAO..",
        ".CAJ.....KAB...",
        "OAAM.....IAE...",
        ".EF......LBL...",
        "...............",
        "...............",
        "...............",
    }},
    {'O', 16, {
        "................",
        "......NKHGIM....",
        ".....HAAAAAAEN..",
        "...NCAABEFCAAD..",
        "...DAAJ....KAAK.",
        "..IAAL......GAD.",
        ".NAAI.......KAB.",
        ".JAB........LAAO",
        ".DAH........KAB.",
        "OAAL........IAD.",
        "NAAN........DAH.",
        "MAAO.......MAAL.",
        "NAAN.......EAC..",
        ".BAK......IAAL..",
        ".GABN...OGAAH...",
        ".NBABGHFAAAF....",
        "..MBAAAAABJ.....",
        "...OJFEGK.......",
        "................",
        "................",
    }},
    {'T', 13, {
        ".............",
        ".LFEEEEEEEEK.",
        "OAAAAAAAAAAAO",
        "NAFHHCACHHIL.",
        ".N...DAI.....",
        "....OAAL.....",
        "....MAAN.....",
        "....KAC......",
        "....GAF......",
        "....DAI......",
        "...OAAL......",
        "...MAAN......",
        "...KAC.......",
        "...GAF.......",
        "...DAI.......",
        "..OAAL.......",
        "..NAAN.......",
        "...HI........",
        ".............",
        ".............",
    }},
    {'V', 16, {
        "................",
        "................",
        "NCJ..........GD.",
        "LAAO........IAAO",
        "NAAL.......MAAI.",
        ".CAI.......CAC..",
        ".HAD......IAAM..",
        ".LAAO....MAAI...",
        ".OAAL....DAC....",
        "..DAI...JAAM....",
        "..IAD..MAAH.....",
        "..LAAO.DAC......",
        "..OAAKJAAL......",
        "...DAFAAH.......",
        "...IAAAB........",
        "...MAAAL........",
        "...OAAG.........",
        "....KF..........",
        "................",
        "................",
    }},
    {'A', 14, {
        "..............",
        "........MHN...",
        "........CAH...",
        ".......JAAD...",
        "......NBAAB...",
        "......GABAAN..",
        ".....MAAKBAK..",
        ".....DAD.DAI..",
        "....KAAM.GAF..",
        "....BAF..KAC..",
        "...HAAGHHFAAO.",
        "..NAAAAAAAAAL.",
        "..EABEEEEEBAJ.",
        ".LAAL.....FAG.",
        ".CAE......IAD.",
        "KAAN......LAAO",
        "LBJ........DF.",
        "..............",
        "..............",
        "..............",
    }},
    {'N', 16, {
        "................",
        "...KFN..........",
        "..NAAI.......DF.",
        "..KAABO.....LAAO",
        "..KAAAI.....IAD.",
        "..IAAABO....FAG.",
        "..EAGBAI....CAK.",
        "..BAKIABO..NAAM.",
        ".NAANOBAI..LAAO.",
        ".KAB..IAB..IAD..",
        ".IAD..OAAJ.FAG..",
        ".EAH...HAB.CAK..",
        ".BAK...NAAIAAM..",
        "NAAN....HAAAAO..",
        "KAB.....NAAAD...",
        "IAD......HAAG...",
        "MBL......NAAK...",
        "..........KFN...",
        "................",
        "................",
    }},
};

// The three words and the first column of each letter: tight, mostly one
// empty column between letters; ten empty columns after the first word and
// eight after the second.
struct TitleLetter {
  // Selects the image through GlyphFor. The same letter may appear in several entries, each with
  // its own column.
  char letter;
  // Left edge of the image box, not of the letter's top. Because the capitals lean, the ink may
  // meet this column only low down: 'B' starts at its column 2 in row 0 but at column 0 in row 13.
  int x;
};
// Each x follows from the letter before it: 'B' at 0 is 14 wide and fills columns 0 to 13, column
// 14 stays empty, and 'L' starts at 15. Changing a glyph's width therefore means shifting the
// letters after it. With fewer than 21 entries the rest would be zero-filled, and GlyphFor would
// turn each into a 'B' at column 0.
const TitleLetter kTitleLetters[21] = {
    {'B', 0}, {'L', 15}, {'U', 28}, {'S', 44}, {'K', 59}, {'E', 74}, {'R', 87},
    {'W', 112}, {'I', 129}, {'M', 142}, {'B', 158}, {'O', 173}, {'L', 190}, {'T', 203},
    {'V', 224}, {'A', 241}, {'N', 256}, {'T', 273}, {'R', 288}, {'E', 305}, {'L', 319},
};

// Returns a reference into the constant table, so nothing is copied and the result stays valid for
// the whole run.
const TitleGlyph& GlyphFor(char letter) {
  // A linear search is enough for fifteen entries. If a letter were listed twice, the first image
  // would win.
  for (const TitleGlyph& glyph : kTitleGlyphs)
    if (glyph.letter == letter) return glyph;
  // A letter with no image is drawn as the first entry, 'B', so the caller gets a usable glyph and
  // needs no check.
  return kTitleGlyphs[0];
}

// The range test keeps the index within 0 to 14, the fifteen entries of kPenGreys. 'A' gives 255,
// 'C' gives 151 and 'O' gives 15, while '.' or any other character gives 0. No pen grey is 0, so 0
// can stand for "no ink" in the buffer.
uint8_t GreyOf(char key) { return key >= 'A' && key <= 'O' ? kPenGreys[key - 'A'] : 0; }

}  // namespace

void BuildTitleTextSprite() {
  // Letters are stamped into one grey image first; where two neighbours
  // reach the same pixel it keeps the brighter grey. Then every pixel is
  // plotted once, rows from the top and each row from left to right.
  uint8_t grey[kTitleHeight][kTitleWidth] = {};
  for (const TitleLetter& letter : kTitleLetters) {
    const TitleGlyph& glyph = GlyphFor(letter.letter);
    // Images span the full sprite height, so y needs no offset and only the column is shifted by
    // letter.x.
    for (int y = 0; y < kTitleHeight; ++y)
      for (int x = 0; x < glyph.width; ++x) {
        // In row 1 of 'B', for example, column 2 holds 'N' and becomes 22, and column 3 holds 'B'
        // and becomes 178.
        const uint8_t v = GreyOf(glyph.rows[y][x]);
        uint8_t& pixel = grey[y][letter.x + x];
        // Keeping the larger value makes the result independent of the stamping order. It also
        // means an empty cell, which is 0, cannot erase ink that is already there.
        if (v > pixel) pixel = v;
      }
  }
  // The sprite has exactly the buffer's size, so buffer coordinates are used unchanged when
  // plotting. It is created before it is opened as the drawing target.
  NewSprite(SPR_TITLE_TEXT, kTitleWidth, kTitleHeight);
  BeginDrawing(SpriteDrawTarget(SPR_TITLE_TEXT));
  // Zero cells are skipped rather than plotted black, which leaves those pixels as NewSprite made
  // them. Equal red, green and blue keep the edges a neutral grey.
  for (int y = 0; y < kTitleHeight; ++y)
    for (int x = 0; x < kTitleWidth; ++x)
      if (grey[y][x] != 0) PlotPixel(x, y, MakeColour(grey[y][x], grey[y][x], grey[y][x]));
  EndDrawing();
}

}  // namespace wimbolt
