#pragma once
// A linked GL program from a vertex and a fragment source. The version line is prefixed here, so
// that the same sources serve OpenGL 3.3 core and, later, OpenGL ES 3.0. A source that does not
// compile or link yields no program and the driver's message.

#include <cstdint>
#include <memory>
#include <string>

namespace eng::sdl {

enum class GlDialect { Desktop33, Es30 };

class ShaderProgram {
public:
    static std::unique_ptr<ShaderProgram> Build(GlDialect dialect, const char* vertexSource,
                                                const char* fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    uint32_t Id() const { return program_; }
    void Use() const;
    // Location of a uniform, looked up once when the program is built and kept by the caller.
    int Uniform(const char* name) const;

private:
    explicit ShaderProgram(uint32_t program) : program_(program) {}
    uint32_t program_;
};

}  // namespace eng::sdl
