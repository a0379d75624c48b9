#pragma once
// Function multi-versioning for the hot loops: a portable version marked DSP_PORTABLE_VERSION, and,
// where DSP_HAVE_PROCESSOR_VERSIONS, versions for the feature sets below beside it, all with the same
// signature. The one to run is chosen once, when the library is loaded, by the processor's features.
// They live in namespace dsp::detail rather than in an anonymous one: clang takes versions with internal
// linkage for unused and leaves out what only they call.
// The sets are named by their features rather than as "arch=x86-64-v3", which clang 14 cannot dispatch on.
//
// ThreadSanitizer instruments the load-time resolver that chooses, which then runs before the sanitizer is
// ready and crashes; its builds keep the portable version alone.

#if defined(__SANITIZE_THREAD__)
#define DSP_HAVE_PROCESSOR_VERSIONS 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DSP_HAVE_PROCESSOR_VERSIONS 0
#endif
#endif
#if !defined(DSP_HAVE_PROCESSOR_VERSIONS) && (defined(__x86_64__) || defined(__i386__))
#define DSP_HAVE_PROCESSOR_VERSIONS 1
#elif !defined(DSP_HAVE_PROCESSOR_VERSIONS)
#define DSP_HAVE_PROCESSOR_VERSIONS 0
#endif

#if DSP_HAVE_PROCESSOR_VERSIONS
#define DSP_PORTABLE_VERSION __attribute__((target("default")))
#else
#define DSP_PORTABLE_VERSION
#endif

// Three-operand encodings of 128- and 256-bit vector operations, without fused multiply-add.
#define DSP_AVX_FEATURES "avx"
// 256-bit vectors with fused multiply-add.
#define DSP_AVX2_FEATURES "avx2,fma"
// 512-bit vectors with fused multiply-add; "fma" so that scalar code fuses as the vectors do.
#define DSP_AVX512_FEATURES "avx512f,fma"
