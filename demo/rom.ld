MEMORY {
    rom (rx) : ORIGIN = 0x000000, LENGTH = 512K
    ram (rw) : ORIGIN = 0xFF0000, LENGTH = 64K
}

ENTRY(reset)
stack_top = ORIGIN(ram) + LENGTH(ram);

SECTIONS {
    .text : { *(.vectors) *(.text*) *(.rodata*) } > rom
    .data : { *(.data*) } > ram
    .bss : { *(.bss*) } > ram
}

ASSERT(SIZEOF(.data) == 0, "variables start at zero: nothing copies initial values to RAM")
