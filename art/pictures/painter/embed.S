/* The painted loading picture as a PNG: an opaque pixel for every position
   that has a record, alpha 0 where the picture is see-through without one.
   wimbolt_loading_picture_end closes the block. The file is found through
   the assembler's include path (-Wa,-I). */

  .section .rodata.wimbolt_loading_picture, "a", @progbits
  .balign 16
  .globl wimbolt_loading_picture_png
  .hidden wimbolt_loading_picture_png
  .type wimbolt_loading_picture_png, @object
wimbolt_loading_picture_png:
  .incbin "loading_picture.png"
  .size wimbolt_loading_picture_png, . - wimbolt_loading_picture_png
  .globl wimbolt_loading_picture_end
  .hidden wimbolt_loading_picture_end
wimbolt_loading_picture_end:
  .byte 0  /* not part of the picture */

  .section .note.GNU-stack, "", @progbits
