#pragma once
// A TextSource for tests without GL: every text is a "texture" of 0.5 pixel size wide per character
// and one pixel size tall, numbered by the order in which distinct texts were first asked for.

#include <string>
#include <vector>

#include "platform/sdl/UiDrawList.h"

namespace eng::sdl::testing {

class FakeTextSource : public TextSource {
public:
    struct Request {
        std::string Content;
        int PixelSize;
        bool Bold;
        int WrapWidth;
        TextAlign Align;
    };

    TextTexture Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                    TextAlign align) override {
        if (Record) Requests.push_back({std::string(content), pixelSize, bold, wrapWidth, align});
        uint32_t id = 0;
        for (size_t i = 0; i < known_.size() && !id; ++i)
            if (known_[i] == content) id = static_cast<uint32_t>(i + 1);
        if (!id) {
            known_.emplace_back(content);
            id = static_cast<uint32_t>(known_.size());
        }
        return {100 + id, static_cast<int>(content.size()) * pixelSize / 2, pixelSize};
    }
    std::vector<Request> Requests;
    bool Record = true;  // off for allocation counts

private:
    std::vector<std::string> known_;
};

}  // namespace eng::sdl::testing
