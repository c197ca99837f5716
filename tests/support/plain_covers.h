// Every cover of some free cells, found by the plain search's loops alone.
#pragma once

#include "engine/bitboard.h"
#include "engine/covers.h"

#include <cstdint>
#include <string>
#include <vector>

// Every cover of the free cells by the pieces (one bit per piece index), in the order
// in which they come: the plain search's loops over those pieces, in index order, run
// to their end instead of stopping at the first cover. Slow, but plainly right. The
// other pieces keep their placements from laid.
std::vector<Cover> coversInSearchOrder(Bitboard freeCells, std::uint32_t pieces,
                                       std::uint16_t options, const Cover& laid = Cover{});

// Placements no search would write, so that a piece left alone shows.
Cover untouched();

// "(column,row,orientation)" for each piece in index order, for failure messages and
// comparisons of whole covers.
std::string coverText(const Cover& cover);
