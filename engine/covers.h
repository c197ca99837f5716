// Every cover of a date, or of any free cells with any of the pieces: counting
// them, listing them in the order of the plain search, the first of them, the one
// at a given place in that order, and one chosen at random.
//
// Covers (engine/cover.h) come in the order in which the plain search would meet
// them (coverPrecedes). They are found by the exact-cover walk of engine/cover_walk.h,
// and the first one as engine/first_cover.h finds it, not by the plain search. Nothing
// here allocates.
#pragma once

#include "engine/bitboard.h"
#include "engine/cover.h"
#include "engine/pieces.h"
#include "engine/random.h"

#include <cstdint>

// The number of covers of the board for a month (1-12) and a day (1-31), with
// turned-over pieces only when the option word allows them. False, with count
// untouched, for a month or day out of range.
bool countCovers(std::int32_t month, std::int32_t day, std::uint16_t options, std::uint32_t& count);

// The first covers of the date in the order of the plain search, at most capacity of
// them, into the caller's buffer; listed says how many were written: all covers of
// the date when they fit. False, with nothing written, for a month or day out of
// range.
bool listCovers(std::int32_t month, std::int32_t day, std::uint16_t options, Cover* covers,
                std::uint32_t capacity, std::uint32_t& listed);

// The same questions for any free cells and any of the pieces (one bit per piece
// index), with turned-over pieces only when the option word allows them: a cover
// lays exactly those pieces on exactly those cells, in the order of the plain search
// over those pieces alone. With pieces already laid on a date, ask about the cells
// they leave free and the pieces not laid; whether lifting one of them leaves covers
// is the question with its cells and its piece given back.
//
// A question whose free cells hold one that is no board cell, or whose pieces hold a
// bit that is no piece, is refused: false, and nothing written. Free cells that are
// not as many as the pieces' cells have no cover. Only the placements of the pieces
// asked for are written: every cover in the list has the other pieces as in laid, and a single
// cover keeps them as they were, so a cover holding the laid pieces comes back
// completed. False from a single cover leaves it as it was.

// The number of covers.
bool countCoversOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options,
                   std::uint32_t& count);

// The first covers, at most capacity of them, in order into the caller's buffer;
// listed says how many were written: all covers when they fit.
bool listCoversOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, const Cover& laid,
                  Cover* covers, std::uint32_t capacity, std::uint32_t& listed);

// The first cover in order; false when refused or there is none.
bool firstCoverOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, Cover& cover);

// The cover at index (from 0) in order, found by counting the covers below each
// placement of each piece in turn, without listing them; false when refused or there
// are no more than index covers.
bool coverAtIndexOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, std::uint32_t index,
                    Cover& cover);

// A cover chosen with equal chances among all of them: the one at an index drawn
// with randomBelow from the generator, after counting them. False when refused or
// there is none; then the generator has not moved either. Seeded the same, the
// generator gives the same cover on every platform.
bool randomCoverOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, SplitMix64& random,
                   Cover& cover);
