#pragma once

// The two indexes of a column and of a row. A column is shown at its place on the screen and
// stored at its real index (its place with nothing hidden), where it stays while hidden. A row is
// shown at its place in the cell store and known by its real index to the marks kept by row.
// Each is a type of its own, so that one handed where the other is asked does not compile; only
// the grid's mapping (TExStringGridPrivate::real and shown, and for columns the base grid's
// storedCol and shownCol beneath it) turns one into the other.

#include <compare>

template <class Kind>
struct TGridIndex {
    constexpr TGridIndex() = default;
    constexpr explicit TGridIndex(int Index) : Value(Index) {}

    friend constexpr auto operator<=>(TGridIndex, TGridIndex) = default;
    constexpr TGridIndex operator+(int N) const { return TGridIndex(Value + N); }
    constexpr TGridIndex operator-(int N) const { return TGridIndex(Value - N); }
    // How far apart two indexes of one kind are.
    constexpr int operator-(TGridIndex Other) const { return Value - Other.Value; }
    constexpr TGridIndex& operator++() {
        ++Value;
        return *this;
    }

    int Value = -1;
};

using TShownCol = TGridIndex<struct TShownColKind>;
using TRealCol = TGridIndex<struct TRealColKind>;
using TShownRow = TGridIndex<struct TShownRowKind>;
using TRealRow = TGridIndex<struct TRealRowKind>;

// A rectangle of shown cells, as a selection is.
struct TShownRect {
    TShownCol Left, Right;
    TShownRow Top, Bottom;
};
