#include "tools/art/SkylinePacker.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace ArtTools {
namespace {

// One horizontal piece of the skyline: from x, `width` wide, everything below y is taken.
struct Segment {
    int x;
    int y;
    int width;
};

class Skyline {
public:
    Skyline(int width, int height) : width_(width), height_(height), segments_{{0, 0, width}} {}

    // The best place for a w x h rectangle, or nothing when none is free.
    std::optional<std::pair<PackPlace, std::size_t>> Find(int w, int h) const {
        std::optional<std::pair<PackPlace, std::size_t>> best;
        int bestTop = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + w > width_) break;
            const int y = RestingHeight(i, w);
            if (y + h > height_ || y + h >= bestTop) continue;
            bestTop = y + h;
            best = {{x, y}, i};
        }
        return best;
    }

    void Place(std::size_t at, PackPlace place, int w, int h) {
        const int right = place.x + w;
        segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(at),
                         {place.x, place.y + h, w});
        // The segments the new one covers shrink from the left or vanish.
        for (std::size_t i = at + 1; i < segments_.size();) {
            Segment& s = segments_[i];
            if (s.x >= right) break;
            const int end = s.x + s.width;
            if (end <= right) {
                segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            s.width = end - right;
            s.x = right;
            break;
        }
        MergeEqualNeighbours();
    }

private:
    // The height a rectangle of width w starting at segment i rests on: the highest segment under
    // it.
    int RestingHeight(std::size_t i, int w) const {
        int y = 0;
        for (int covered = 0; covered < w && i < segments_.size(); ++i) {
            y = std::max(y, segments_[i].y);
            covered += segments_[i].width;
        }
        return y;
    }

    void MergeEqualNeighbours() {
        for (std::size_t i = 0; i + 1 < segments_.size();) {
            if (segments_[i].y == segments_[i + 1].y) {
                segments_[i].width += segments_[i + 1].width;
                segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            } else {
                ++i;
            }
        }
    }

    int width_;
    int height_;
    std::vector<Segment> segments_;
};

}  // namespace

std::optional<std::vector<PackPlace>> PackSkyline(std::span<const PackSize> sizes, int pageWidth,
                                                  int pageHeight, int padding) {
    // Every rectangle carries the gap on its right and bottom; the page loses it on those sides
    // too, and everything moves by it, so gaps run between neighbours and along all four edges.
    Skyline skyline(pageWidth - padding, pageHeight - padding);
    std::vector<PackPlace> places(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width <= 0 || sizes[i].height <= 0)
            throw std::invalid_argument("a sprite has no pixels");
        const int w = sizes[i].width + padding;
        const int h = sizes[i].height + padding;
        const auto found = skyline.Find(w, h);
        if (!found) return std::nullopt;
        skyline.Place(found->second, found->first, w, h);
        places[i] = {found->first.x + padding, found->first.y + padding};
    }
    return places;
}

PackedPage PackOnSmallestPage(std::span<const PackSize> sizes, int padding, int maxSize) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps the skyline flat; the stable sort keeps equal sizes in the caller's
    // order, so the same input always gives the same page.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    std::vector<PackSize> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(sizes[i]);

    long long area = 0;
    for (const PackSize& s : sizes)
        area += static_cast<long long>(s.width + padding) * (s.height + padding);

    // Candidate pages from the smallest area up; at equal area the wider page first, since the
    // atlas is mostly short icons.
    std::vector<std::pair<int, int>> pages;
    for (int w = 16; w <= maxSize; w *= 2) {
        for (int h = 16; h <= maxSize; h *= 2) {
            if (static_cast<long long>(w) * h >= area) pages.emplace_back(w, h);
        }
    }
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        const long long areaA = static_cast<long long>(a.first) * a.second;
        const long long areaB = static_cast<long long>(b.first) * b.second;
        if (areaA != areaB) return areaA < areaB;
        return a.first > b.first;
    });
    for (const auto& [w, h] : pages) {
        if (w < h / 2 || h < w / 2) continue;  // long thin pages waste texture memory on some GPUs
        if (auto placed = PackSkyline(sorted, w, h, padding)) {
            PackedPage page{w, h, std::vector<PackPlace>(sizes.size())};
            for (std::size_t k = 0; k < order.size(); ++k) page.places[order[k]] = (*placed)[k];
            return page;
        }
    }
    throw std::runtime_error("the sprites do not fit on a " + std::to_string(maxSize) + " x " +
                             std::to_string(maxSize) + " page");
}

}  // namespace ArtTools
