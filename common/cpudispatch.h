#pragma once

// The loops that match tips against every draw of the history are a few
// instructions per draw, and the baseline x86-64 has no popcount
// instruction: there std::popcount becomes a library call. A function
// marked ZAHLORAK_CPU_CLONES is compiled three times, for x86-64-v3 (AVX2,
// BMI2, popcount), for popcount alone and for the baseline, and the loader
// picks the best one the processor has, once per process. So a distribution
// build runs on any x86-64 and is still fast where the processor allows.
//
// What such a function calls must be inlined into it to share its
// instruction set: ZAHLORAK_FORCE_INLINE marks the helpers of those loops.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ZAHLORAK_CPU_CLONES __attribute__((target_clones("arch=x86-64-v3", "popcnt", "default")))
#else
#define ZAHLORAK_CPU_CLONES
#endif

#if defined(__GNUC__)
#define ZAHLORAK_FORCE_INLINE [[gnu::always_inline]] inline
#define ZAHLORAK_FORCE_INLINE_LAMBDA __attribute__((always_inline))
#else
#define ZAHLORAK_FORCE_INLINE inline
#define ZAHLORAK_FORCE_INLINE_LAMBDA
#endif
