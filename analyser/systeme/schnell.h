#pragma once

// The search's inner loops count bits all the time: on a processor that has
// the instructions, a second copy of each hot function uses them, chosen
// once at start, so the program still runs on any x86-64.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define SYSTEME_SCHNELL __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define SYSTEME_SCHNELL
#endif
