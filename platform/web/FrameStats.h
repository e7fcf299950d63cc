#pragma once
// What a frame of the browser version costs, split into the game's logic (input, the engine's
// frame) and drawing (building and submitting the draw lists), in milliseconds of the page's clock.
// The benchmark reads it from the page; it keeps sums and the worst frame since the last Reset.

#include <cstdint>
#include <string>

namespace eng::web {

class FrameStats {
public:
    void Add(double logicMs, double drawMs);
    void Reset() { *this = FrameStats(); }

    uint64_t Frames() const { return frames_; }
    double LogicMean() const { return frames_ ? logicSum_ / static_cast<double>(frames_) : 0; }
    double DrawMean() const { return frames_ ? drawSum_ / static_cast<double>(frames_) : 0; }
    double LogicMax() const { return logicMax_; }
    double DrawMax() const { return drawMax_; }
    // {"frames":N,"logicMean":ms,"logicMax":ms,"drawMean":ms,"drawMax":ms}
    std::string Json() const;

private:
    uint64_t frames_ = 0;
    double logicSum_ = 0, drawSum_ = 0, logicMax_ = 0, drawMax_ = 0;
};

}  // namespace eng::web
