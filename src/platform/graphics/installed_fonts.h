// The fonts installed on this computer, and which of them serve a request.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zelmora {

// The font of the program's own windows, and the first choice wherever another must stand in.
inline constexpr char kHouseFamily[] = "VL PGothic";

inline constexpr int kDefaultCharacterSet = 1;
inline constexpr int kShiftJisCharacterSet = 128;

struct FontRequest {
    std::string family;
    int points = 10;
    bool bold = false;
    bool italic = false;
    int characterSet = kDefaultCharacterSet;

    // Always at 96 pixels per inch: a firmware font must not depend on the screen it was made on.
    int PixelSize() const { return (points * 96 + 36) / 72; }

    bool operator==(const FontRequest&) const = default;
};

// One style of a family.
struct InstalledFace {
    static constexpr int kRegularWeight = 400;
    static constexpr int kBoldWeight = 700;
    static constexpr int kNormalWidth = 100;

    std::string family;
    std::string file;
    int indexInFile = 0;
    int weight = kRegularWeight;
    int width = kNormalWidth;
    bool italic = false;
    int bitmapSize = 0;  // In pixels for a face of bitmaps only; 0 for one with outlines.
    bool colour = false;
    bool japanese = false;
    std::function<bool(char32_t)> covers;
};

// Read once for the life of the process.
std::span<const InstalledFace> InstalledFaces();

// Reports each installed family once.
void EnumerateFamilies(const std::function<void(const std::string&)>& report);

// The face that serves the request, followed by the ones to try for characters that it lacks.
// The order is our own, since Fontconfig's follows the desktop's settings and locale.
std::vector<const InstalledFace*> RankFaces(std::span<const InstalledFace> faces,
                                            const FontRequest& request);

}  // namespace zelmora
