// The game's title over the title menu and every level's status bar:
// "BLUSKER WIMBOLT VANTREL" in thin, forward-leaning capitals, as a fine felt
// pen writes them, white in the middle of each stroke with an anti-aliased
// edge of fourteen greys on both sides.
#include "art/builders.h"

#include <cstdint>

namespace wimbolt {

namespace {

constexpr int kTitleWidth = 331;
constexpr int kTitleHeight = 20;

// The grey of each letter key: A is the white core, B to O the edge, lighter
// the more of the pixel the stroke covers.
constexpr uint8_t kTitleGreys[15] = {255, 178, 151, 131, 115, 101, 88, 77, 66, 56, 47, 38, 30, 22, 15};

// One glyph image per distinct letter; a letter that recurs is stamped from
// the same image. Each image is as wide as its ink and spans all 20 rows: cap
// line on row 2, baseline on row 16, leg tails down to row 19.
struct TitleGlyph {
  char letter;
  int width;
  const char* rows[kTitleHeight];
};

const TitleGlyph kTitleGlyphs[] = {
    {'B', 14, {
        "..LM..........",
        "..NBFFFFFHK...",
        "...CAAAAAAACN.",
        "..OAAEFFFEAAD.",
        "..LAAO....LAAO",
        "..JAC.....KAB.",
        "..EAG.....CAE.",
        "..CAJ...MCAAM.",
        ".OAACDDBAAAK..",
        ".LAAAAAAAAAI..",
        ".JABJJJJHBAAK.",
        ".EAG......EAD.",
        ".CAJ......IAD.",
        "OAAM......CAH.",
        "LAAO....NDAAN.",
        "JABHHHHDAAAK..",
        "GAAAAAAAABL...",
        "MEEEEEEHL.....",
        "..............",
        "..............",
    }},
    {'L', 12, {
        "............",
        "...MHN......",
        "..NBAJ......",
        "..LAAL......",
        "..MAAN......",
        "..KAB.......",
        "..GAE.......",
        "..DAI.......",
        ".OAAL.......",
        ".MAAN.......",
        ".KAB........",
        ".GAE........",
        ".DAI........",
        "OAAL........",
        "MAAN......L.",
        "KAAHHHHHHBAO",
        "HAAAAAAAAAH.",
        "MEEEEEEEEJ..",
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
        "DAE....NCAAF...",
        "KAACHHDAAAAK...",
        ".IAAAAAACGDN...",
        "..MHEEHL.......",
        "...............",
        "...............",
    }},
    {'S', 14, {
        "..............",
        ".....OKHFHJN..",
        "....JAAAAAAAI.",
        "...HAAADFEBAAO",
        "..MAAGO....LI.",
        "..IAC.........",
        "..IAD.........",
        "..LAAEN.......",
        "...HAAADK.....",
        "....KCAAABK...",
        "......MFAAAI..",
        "........NEAAM.",
        "..........CAI.",
        "..........CAJ.",
        "LCJ.....OFAAN.",
        "NAABFHHEAAAI..",
        ".IAAAAAAABJ...",
        "..NJFEEHK.....",
        "..............",
        "..............",
    }},
    {'K', 14, {
        "..............",
        "...KI.........",
        "..NAAM....MCBO",
        "..KAAO...KAAC.",
        "..JAC...FAACN.",
        "..GAE.NCAAF...",
        "..CAJLBAAJ....",
        ".OAADAABM.....",
        ".MAAAAAF......",
        ".JAAADAAN.....",
        ".GABL.CAG.....",
        ".CAJ..KAAN....",
        "OAAL...BAH....",
        "MAAO...JAAN...",
        "JAC.....BAH...",
        "GAE.....JAB...",
        "DAJ.....OAAK..",
        "KEN......FAE..",
        ".........MAD..",
        "..........MI..",
    }},
    {'E', 12, {
        "............",
        "...KFFFFFHM.",
        "..NAAAAAAABO",
        "..LAAFFFFHM.",
        "..IAD.......",
        "..EAG.......",
        "..BAK.......",
        ".NAAM.......",
        ".LAADDDL....",
        ".IAAAAAB....",
        ".EADJJK.....",
        ".BAK........",
        "NAAM........",
        "LAAO........",
        "IAD.........",
        "EACHHHIL....",
        "CAAAAAAAK...",
        "KEEEEEEJ....",
        "............",
        "............",
    }},
    {'R', 15, {
        "...............",
        "...LFFFFFGIM...",
        "..NBAAAAAAAAD..",
        "..KAAEFFFFCAAH.",
        "..MAAO.....JAB.",
        "..JAC......LAAO",
        "..GAE......FAD.",
        "..CAJ.....HAAK.",
        ".OAAGJJJGBAAF..",
        ".MAAAAAAAAAI...",
        ".JAADDBAAJN....",
        ".GAE..MAAI.....",
        ".CAJ...IAAM....",
        "OAAL....CAC....",
        "MAAO....MAAJ...",
        "JAC......HABO..",
        "HAE......OBAI..",
        "MEM.......IAAO.",
        "...........CAM.",
        "............IM.",
    }},
    {'W', 16, {
        "................",
        "................",
        "NCL..........GE.",
        "IAE....N....KAAO",
        "JAD...IAK...DAE.",
        "JAD..NAAG..MAAL.",
        "JAD..IAAE..GAC..",
        "JAD.OBAAD.OAAK..",
        "JAD.IAAAC.JAB...",
        "KAC.BADAB.CAH...",
        "KACJAALAALAAN...",
        "KABBAHNAADAD....",
        "KAAAANOAAAAK....",
        "KAAAH.OAAAB.....",
        "LAAAN..BAAI.....",
        "LAAF...CAAN.....",
        "LAAN...DAF......",
        ".GJ....LEN......",
        "................",
        "................",
    }},
    {'I', 12, {
        "............",
        "...MGFFFFGL.",
        "...BAAAAAAAO",
        "...MGDAAFGL.",
        ".....IAD....",
        ".....DAH....",
        ".....BAK....",
        "....NAAN....",
        "....KAB.....",
        "....IAD.....",
        "....DAH.....",
        "....BAK.....",
        "...NAAN.....",
        "...KAB......",
        "...IAD......",
        "NIHCACHM....",
        "CAAAAAAAM...",
        "MEEEEEEJ....",
        "............",
        "............",
    }},
    {'M', 15, {
        "...............",
        "....JJ......IK.",
        "...NAAN....KAAO",
        "...KAAK...NBAC.",
        "...GAAI...HAAE.",
        "...CAAD..MAAAI.",
        "..OAAAB..DAAAK.",
        "..LAAAANKAAAAN.",
        "..IACAAKBABAAO.",
        "..DAHCABAAHAD..",
        "..BAKGAAAJFAG..",
        ".NAANJAAC.CAJ..",
        ".KAB.MAALOAAL..",
        ".GAE..HI.MAAN..",
        ".CAJ.....KAB...",
        "OAAM.....IAD...",
        ".DE......MBL...",
        "...............",
        "...............",
        "...............",
    }},
    {'O', 16, {
        "................",
        "......NKHGIM....",
        ".....HAAAAAAEN..",
        "...NCAABEFCAAD..",
        "...DAAI....KAAK.",
        "..IAAL......GAD.",
        ".NAAI.......KAB.",
        ".JAB........MAAO",
        ".DAH........LAB.",
        "OAAL........IAC.",
        "NAAN........DAH.",
        "MAAO.......MAAL.",
        "NAAN.......DAC..",
        ".BAK......IAAL..",
        ".GABN...OGAAH...",
        ".NBABGHEAAAF....",
        "..MBAAAAABK.....",
        "...OJEEGK.......",
        "................",
        "................",
    }},
    {'T', 13, {
        ".............",
        ".IFFFFFFFFGL.",
        "IAAAAAAAAAAAO",
        ".IFFEAAEFFGL.",
        "....LAAO.....",
        "....IAD......",
        "....EAG......",
        "....BAK......",
        "...NAAM......",
        "...LAAO......",
        "...IAD.......",
        "...EAG.......",
        "...BAK.......",
        "..NAAM.......",
        "..LAAO.......",
        "..IAD........",
        "..FAG........",
        "..LEM........",
        ".............",
        ".............",
    }},
    {'V', 16, {
        "................",
        "................",
        "NCJ..........FD.",
        "LAAO........IAAO",
        "NAAL.......MAAI.",
        ".CAI.......CAC..",
        ".HAD......IAAM..",
        ".LAAO....MAAI...",
        ".OAAL....DAC....",
        "..DAI...JAAM....",
        "..IAD..NAAH.....",
        "..LAAO.DAC......",
        "..OAALJAAL......",
        "...DAEAAH.......",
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
        ".....MAAKBAL..",
        ".....DAD.DAI..",
        "....KAAM.HAE..",
        "....BAF..KAC..",
        "...HAAGHHFAAO.",
        "..NAAAAAAAAAM.",
        "..DABEEEEEBAJ.",
        ".LAAL.....EAG.",
        ".CAE......IAD.",
        "KAAN......LAAO",
        "LBJ........DE.",
        "..............",
        "..............",
        "..............",
    }},
    {'N', 16, {
        "................",
        "...LI...........",
        "...BAJ.......FH.",
        "..NAAB......LAAO",
        "..KAAAJ.....JAC.",
        "..IAAAB.....EAG.",
        "..DAGAAJ....CAJ.",
        "..BAKHAB...OAAM.",
        ".NAANNAAJ..LAAO.",
        ".KAB..HAB..JAC..",
        ".IAD..NAAJ.EAG..",
        ".DAH...HAB.CAJ..",
        ".BAK...NAAIAAM..",
        "NAAN....HAAAAO..",
        "KAB.....NAAAC...",
        "IAD......HAAG...",
        "MBL......NAAJ...",
        "..........KFN...",
        "................",
        "................",
    }},
};

// The three words and the first column of each letter: tight, mostly one
// empty column between letters; ten empty columns after the first word and
// eight after the second.
struct TitleLetter {
  char letter;
  int x;
};
const TitleLetter kTitleLetters[21] = {
    {'B', 0}, {'L', 15}, {'U', 28}, {'S', 44}, {'K', 59}, {'E', 74}, {'R', 87},
    {'W', 112}, {'I', 129}, {'M', 142}, {'B', 158}, {'O', 173}, {'L', 190}, {'T', 203},
    {'V', 224}, {'A', 241}, {'N', 256}, {'T', 273}, {'R', 288}, {'E', 305}, {'L', 319},
};

const TitleGlyph& GlyphFor(char letter) {
  for (const TitleGlyph& glyph : kTitleGlyphs)
    if (glyph.letter == letter) return glyph;
  return kTitleGlyphs[0];
}

uint8_t GreyOf(char key) { return key >= 'A' && key <= 'O' ? kTitleGreys[key - 'A'] : 0; }

}  // namespace

void BuildTitleTextSprite() {
  // Letters are stamped into one grey image first; where two neighbours
  // reach the same pixel it keeps the brighter grey. Then every pixel is
  // plotted once, rows from the top and each row from left to right.
  uint8_t grey[kTitleHeight][kTitleWidth] = {};
  for (const TitleLetter& letter : kTitleLetters) {
    const TitleGlyph& glyph = GlyphFor(letter.letter);
    for (int y = 0; y < kTitleHeight; ++y)
      for (int x = 0; x < glyph.width; ++x) {
        const uint8_t v = GreyOf(glyph.rows[y][x]);
        uint8_t& pixel = grey[y][letter.x + x];
        if (v > pixel) pixel = v;
      }
  }
  NewSprite(SPR_TITLE_TEXT, kTitleWidth, kTitleHeight);
  BeginDrawing(SpriteDrawTarget(SPR_TITLE_TEXT));
  for (int y = 0; y < kTitleHeight; ++y)
    for (int x = 0; x < kTitleWidth; ++x)
      if (grey[y][x] != 0) PlotPixel(x, y, MakeColour(grey[y][x], grey[y][x], grey[y][x]));
  EndDrawing();
}

}  // namespace wimbolt
