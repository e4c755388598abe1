#include "walkthrough/PrintedParts.h"

namespace kz {
namespace {

// The words' column beside an 85 mm board on A4 holds about 46 ASCII places
// a line; a part keeps to 34 lines, room left for its heading and margins.
constexpr int PlacesPerLine = 46;
constexpr int LinesPerPart = 34;

class Packer {
  public:
    void Add(const WordsPiece& piece) {
        if (used_ > 0 && used_ + piece.lines > LinesPerPart) EndPart();
        if (piece.heading != heading_ || used_ == 0) {
            CloseBlock();
            heading_ = piece.heading;
            if (!heading_.empty()) {
                part_ += "<dl class=\"blocks\">" + heading_;
                used_ += 1;
            }
        }
        part_ += piece.html;
        used_ += piece.lines;
    }

    std::vector<std::string> Finish() {
        if (used_ > 0) EndPart();
        return std::move(parts_);
    }

  private:
    void CloseBlock() {
        if (!heading_.empty() && used_ > 0) part_ += "</dl>";
    }
    void EndPart() {
        CloseBlock();
        parts_.push_back(std::move(part_));
        part_.clear();
        used_ = 0;
    }

    std::vector<std::string> parts_;
    std::string part_;
    std::string heading_;
    int used_ = 0;
};

}  // namespace

int PrintedLines(const std::string& text) {
    int places = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) places += 1;
        // The lead byte of a multi-byte character: two places.
        if (byte >= 0xC0) places += 2;
    }
    return places / PlacesPerLine + 1;
}

std::vector<std::string> PackWords(const std::vector<WordsPiece>& pieces) {
    Packer packer;
    for (const WordsPiece& piece : pieces) packer.Add(piece);
    return packer.Finish();
}

}  // namespace kz
