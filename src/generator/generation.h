// One generation: which cells of a set are redrawn, and how.
#pragma once

#include <bitset>
#include <functional>

#include "generator/character_list.h"
#include "generator/fit.h"
#include "sheet/preview.h"

namespace zelmora {

// One for each cell position, whatever the set: whether the generator may redraw it.
using ApplyFlags = std::bitset<kCellCount>;

struct FitOptions {
    bool proportional = false;
    Margins margins;
    bool emptyUnusedCells = false;  // A cell without character gets an empty glyph.
    bool spareSpaceCells = false;   // While emptying, the player's three spaces stay as they are.
};

struct Generation {
    int set;
    CharacterTable characters;
    ApplyFlags flags;
    FitOptions options;
};

// Gives the raster with the character printed on it.
using CharacterRenderer = std::function<const Surface&(Character)>;

// `preview` comes in as the set is now and goes out with the chosen cells and the strip redrawn.
Preview GeneratePreview(Preview preview, const Generation& generation,
                        const CharacterRenderer& render);

}  // namespace zelmora
