#pragma once

// Searches of byte texts that test sixteen bytes at a time where the processor can: the short
// fields of a large file are scanned faster than byte by byte.

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first position from From on, before Size, whose byte is A, B or C; Size when there is none.
inline std::ptrdiff_t FindAnyOfThree(const char* Data, std::ptrdiff_t From, std::ptrdiff_t Size, char A, char B, char C) {
    std::ptrdiff_t i = From;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(A), b = _mm_set1_epi8(B), c = _mm_set1_epi8(C);
    for (; i + 16 <= Size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Data + i));
        const __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi8(bytes, a), _mm_or_si128(_mm_cmpeq_epi8(bytes, b), _mm_cmpeq_epi8(bytes, c)));
        if (const int mask = _mm_movemask_epi8(hit)) return i + std::countr_zero(static_cast<unsigned>(mask));
    }
#endif
    for (; i < Size; ++i)
        if (Data[i] == A || Data[i] == B || Data[i] == C) return i;
    return Size;
}
