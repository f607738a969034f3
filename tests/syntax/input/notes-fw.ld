/*
 * Linker script of the Notes e-paper firmware (Cortex-M4, 512 KiB flash,
 * 128 KiB RAM). The bootloader occupies the first 32 KiB of flash.
 * FIXME: move the font tables to the external QSPI flash.
 */

OUTPUT_FORMAT("elf32-littlearm", "elf32-bigarm", "elf32-littlearm")
OUTPUT_ARCH(arm)
ENTRY(Reset_Handler)
SEARCH_DIR("lib")
INCLUDE common-symbols.ld
GROUP(-lc -lgcc -lnosys)

_min_heap_size  = 0x2000;	/* 8 KiB heap */
_min_stack_size = 4K;

MEMORY
{
  BOOT  (rx)  : ORIGIN = 0x08000000, LENGTH = 32K
  FLASH (rx)  : ORIGIN = 0x08008000, LENGTH = 512K - 32K
  RAM   (rwx) : ORIGIN = 0x20000000, LENGTH = 128K
  CCM   (rw!x) : org = 0x10000000, len = 64K
}

REGION_ALIAS("REGION_TEXT", FLASH);

_estack = ORIGIN(RAM) + LENGTH(RAM);

SECTIONS
{
  .isr_vector :
  {
    . = ALIGN(4);
    KEEP(*(.isr_vector))
    . = ALIGN(4);
  } > FLASH

  .text :
  {
    *(.text .text.* .gnu.linkonce.t.*)
    *(.glue_7) *(.glue_7t)
    *(EXCLUDE_FILE(*crtend.o *otherfile.o) .ctors)
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    *(.rodata .rodata* .srodata)
    . = ALIGN(4);
    _etext = .;
  } > REGION_TEXT

  .ARM.exidx : { __exidx_start = .; *(.ARM.exidx*) __exidx_end = .; } > FLASH

  _sidata = LOADADDR(.data);

  .data : AT (_sidata)
  {
    _sdata = .;
    *(.data .data.*)
    *(.ramfunc*)
    . = ALIGN(4);
    _edata = .;
  } > RAM AT > FLASH

  .bss (NOLOAD) :
  {
    _sbss = .;
    __bss_start__ = _sbss;
    *(.bss .bss.* COMMON)
    . = ALIGN(4);
    _ebss = .;
  } > RAM

  .heap_stack (NOLOAD) : ALIGN(8)
  {
    PROVIDE(end = .);
    PROVIDE_HIDDEN(_heap_start = .);
    . += _min_heap_size;
    . += _min_stack_size;
    FILL(0xDEADBEEF)
  } > RAM

  .fonts 0x10000000 : { *(.fonts) BYTE(1) LONG(0x0100) } > CCM

  /DISCARD/ :
  {
    libc.a ( * )
    *(.note.GNU-stack) *(.comment)
  }
}

ASSERT(_ebss <= ORIGIN(RAM) + LENGTH(RAM) - _min_stack_size, "RAM overflow: no room left for the stack")
ASSERT(DEFINED(Reset_Handler), "no reset handler")
