/*
 * Draws frames into renderbuffers instead of the window and reads them back as an image. Create
 * builds the framebuffer and leaves the window bound, so a caller calls Bind, draws, then
 * ReadPixels. All of it, the destructor included, needs the GL context current.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <epoxy/gl.h>

#include <cstring>

namespace eng::sdl {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        error = "an offscreen frame of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels is not possible here (at most " + std::to_string(maxSize) + " a side)";
        return nullptr;
    }
    // From here the unique_ptr owns the GL names, so a failed status check below frees them
    // through the destructor.
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget(width, height));
    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glGenRenderbuffers(1, &target->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->colour_);
    glGenRenderbuffers(1, &target->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
    // The check looks at the bound framebuffer, so it must come before the window is bound again.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen frame is incomplete (status " + std::to_string(status) + ")";
        return nullptr;
    }
    return target;
}

// GL ignores the name 0, so names that were never generated do no harm here.
OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void OffscreenTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void OffscreenTarget::ReadPixels(std::vector<uint8_t>& rgba) const {
    size_t row = static_cast<size_t>(width_) * 4;
    rgba.resize(row * static_cast<size_t>(height_));
    // Only the read binding changes, so draws keep their target; afterwards reads come from the
    // window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // A row is width * 4 bytes, already a multiple of 4, so GL adds no padding: 3 pixels take
    // exactly 12 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom.
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle row stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* top = rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* bottom = rgba.data() + static_cast<size_t>(height_ - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
}

}  // namespace eng::sdl
