/* The colour fits' record (art/common/fit_results.h), as the fit recorder
   wrote it; wimbolt_fit_record_end closes the block. The file is found
   through the assembler's include path (-Wa,-I). */

  .section .rodata.wimbolt_fit_record, "a", @progbits
  .balign 16
  .globl wimbolt_fit_record
  .hidden wimbolt_fit_record
  .type wimbolt_fit_record, @object
wimbolt_fit_record:
  .incbin "fit_record.bin"
  .size wimbolt_fit_record, . - wimbolt_fit_record
  .globl wimbolt_fit_record_end
  .hidden wimbolt_fit_record_end
wimbolt_fit_record_end:
  .byte 0  /* not part of the record */

  .section .note.GNU-stack, "", @progbits
