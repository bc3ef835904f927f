/* The recorded sprites (art/common/recorded_sprites.h), as the sprite
   recorder wrote them; wimbolt_recorded_sprites_end closes the block. The file is found
   through the assembler's include path (-Wa,-I). */

  .section .rodata.wimbolt_recorded_sprites, "a", @progbits
  .balign 16
  .globl wimbolt_recorded_sprites
  .hidden wimbolt_recorded_sprites
  .type wimbolt_recorded_sprites, @object
wimbolt_recorded_sprites:
  .incbin "sprites.bin"
  .size wimbolt_recorded_sprites, . - wimbolt_recorded_sprites
  .globl wimbolt_recorded_sprites_end
  .hidden wimbolt_recorded_sprites_end
wimbolt_recorded_sprites_end:
  .byte 0  /* not part of the record */

  .section .note.GNU-stack, "", @progbits
