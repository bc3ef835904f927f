/* The painted loading picture's pixel table: 8-byte records, one for every
   position that has one, rows from the top and each row by ascending x.
   wimbolt_loading_picture_end closes the block. The file is found through
   the assembler's include path (-Wa,-I). */

  .section .rodata.wimbolt_loading_picture, "a", @progbits
  .balign 16
  .globl wimbolt_loading_picture_records
  .hidden wimbolt_loading_picture_records
  .type wimbolt_loading_picture_records, @object
wimbolt_loading_picture_records:
  .incbin "loading_picture.bin"
  .size wimbolt_loading_picture_records, . - wimbolt_loading_picture_records
  .globl wimbolt_loading_picture_end
  .hidden wimbolt_loading_picture_end
wimbolt_loading_picture_end:
  .byte 0  /* not part of the picture */

  .section .note.GNU-stack, "", @progbits
