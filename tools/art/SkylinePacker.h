#pragma once
// Places rectangles on an atlas page with the skyline bottom-left rule: each rectangle goes where
// its top edge ends lowest, leftmost on a tie. Fast, deterministic and tight for the mix of small
// icons and tall bottles the UI atlas holds.
#include <optional>
#include <span>
#include <vector>

namespace ArtTools {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlace {
    int x = 0;
    int y = 0;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<PackPlace> places;  // one per size, in the order given
};

// Places the sizes in the order given on a page of the given size, `padding` pixels apart and
// from the page's edges; nothing when they do not all fit.
std::optional<std::vector<PackPlace>> PackSkyline(std::span<const PackSize> sizes, int pageWidth,
                                                  int pageHeight, int padding);

// The smallest page, in powers of two up to maxSize on each side, that holds every size, tallest
// first. Throws std::runtime_error when even maxSize x maxSize is too small.
PackedPage PackOnSmallestPage(std::span<const PackSize> sizes, int padding, int maxSize);

}  // namespace ArtTools
