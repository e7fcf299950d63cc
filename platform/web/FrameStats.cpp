/*
 * Adds up the logic and drawing times of each frame, keeps the largest of each, and writes them
 * with their means as one JSON line.
 */
#include "platform/web/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace eng::web {

void FrameStats::Add(double logicMs, double drawMs) {
    ++frames_;
    logicSum_ += logicMs;
    drawSum_ += drawMs;
    logicMax_ = std::max(logicMax_, logicMs);
    drawMax_ = std::max(drawMax_, drawMs);
}

std::string FrameStats::Json() const {
    // snprintf cuts the text to fit this buffer, so a longer format needs a larger one.
    char text[200];
    std::snprintf(text, sizeof text,
                  "{\"frames\":%llu,\"logicMean\":%.4f,\"logicMax\":%.4f,\"drawMean\":%.4f,\"drawMax\":%.4f}",
                  static_cast<unsigned long long>(frames_), LogicMean(), LogicMax(), DrawMean(), DrawMax());
    return text;
}

}  // namespace eng::web
