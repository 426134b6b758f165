#pragma once

// Searches of byte texts that test many bytes at a time where the processor can: the short
// fields of a large file are scanned faster than byte by byte.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where the bytes A, B or C, and the bytes Q, stand in a text, marked sixty-four bytes at a
// time: searches that mostly end a few bytes on, within the block the one before ended in, are
// then a bit test each rather than a scan of their own.
class TByteMarks {
public:
    TByteMarks(const char* Data, std::ptrdiff_t Size, char A, char B, char C, char Q)
        : data_(Data), size_(Size), a_(A), b_(B), c_(C), q_(Q) {}

    // The first position from From on whose byte is A, B or C; Size when there is none.
    std::ptrdiff_t NextOfThree(std::ptrdiff_t From) { return next<&TByteMarks::three_>(From); }
    // The first position from From on whose byte is Q; Size when there is none.
    std::ptrdiff_t NextQ(std::ptrdiff_t From) { return next<&TByteMarks::q_marks_>(From); }

private:
    template <std::uint64_t TByteMarks::*Marks>
    std::ptrdiff_t next(std::ptrdiff_t From) {
        if (From >= size_) return size_;
        std::ptrdiff_t block = From & ~std::ptrdiff_t(63);
        if (block != block_) load(block);
        std::uint64_t marks = (this->*Marks) & (~std::uint64_t(0) << (From - block));
        while (marks == 0) {
            block += 64;
            if (block >= size_) return size_;
            load(block);
            marks = this->*Marks;
        }
        return block + std::countr_zero(marks);
    }

    void load(std::ptrdiff_t Block) {
        block_ = Block;
        const std::ptrdiff_t left = size_ - Block;
        const char* bytes = data_ + Block;
        // The last block is read from a copy: nothing past the text is touched.
        alignas(16) char tail[64];
        if (left < 64) {
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, bytes, static_cast<size_t>(left));
            bytes = tail;
        }
        three_ = q_marks_ = 0;
#if defined(__SSE2__)
        const __m128i a = _mm_set1_epi8(a_), b = _mm_set1_epi8(b_), c = _mm_set1_epi8(c_), q = _mm_set1_epi8(q_);
        for (int i = 0; i < 64; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            const __m128i any = _mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_or_si128(_mm_cmpeq_epi8(v, b), _mm_cmpeq_epi8(v, c)));
            three_ |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(any))) << i;
            q_marks_ |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, q)))) << i;
        }
#else
        for (int i = 0; i < 64; ++i) {
            const char v = bytes[i];
            three_ |= std::uint64_t(v == a_ || v == b_ || v == c_) << i;
            q_marks_ |= std::uint64_t(v == q_) << i;
        }
#endif
        if (left < 64) {
            const std::uint64_t inside = (std::uint64_t(1) << left) - 1;
            three_ &= inside;
            q_marks_ &= inside;
        }
    }

    const char* data_;
    std::ptrdiff_t size_;
    char a_, b_, c_, q_;
    std::ptrdiff_t block_ = -1;
    std::uint64_t three_ = 0, q_marks_ = 0;
};
