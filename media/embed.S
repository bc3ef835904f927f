/* The game's media blocks, stored one after the other in the order sounds
   1 to 11, then the PAUSE picture. The length of a block is the distance from
   its start to the start of the next one; wimbolt_media_end closes the last.
   The files are found through the assembler's include path (-Wa,-I). */

#define BLOCK(sym, file) \
  .globl sym;            \
  .hidden sym;           \
  .type sym, @object;    \
sym:                     \
  .incbin file;          \
  .size sym, . - sym

  .section .rodata.wimbolt_media, "a", @progbits
  .balign 16
  BLOCK(wimbolt_media_block_01, "sound01.wav")
  BLOCK(wimbolt_media_block_02, "sound02.wav")
  BLOCK(wimbolt_media_block_03, "sound03.wav")
  BLOCK(wimbolt_media_block_04, "sound04.wav")
  BLOCK(wimbolt_media_block_05, "sound05.ogg")
  BLOCK(wimbolt_media_block_06, "sound06.ogg")
  BLOCK(wimbolt_media_block_07, "sound07.ogg")
  BLOCK(wimbolt_media_block_08, "sound08.ogg")
  BLOCK(wimbolt_media_block_09, "sound09.ogg")
  BLOCK(wimbolt_media_block_10, "sound10.ogg")
  BLOCK(wimbolt_media_block_11, "sound11.ogg")
  BLOCK(wimbolt_media_block_12, "pause.png")
  .globl wimbolt_media_end
  .hidden wimbolt_media_end
wimbolt_media_end:
  .byte 0  /* not part of any block */

  .section .note.GNU-stack, "", @progbits
