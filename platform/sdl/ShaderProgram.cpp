/*
 * Turns a vertex and a fragment source into one linked GL program owned by a ShaderProgram object.
 * Build compiles the vertex stage, then the fragment stage, then links, and stops at the first
 * failure with a message in error, after deleting the GL objects made so far. The destructor
 * deletes the program, so building, using and destroying one all need the GL context current.
 */
#include "platform/sdl/ShaderProgram.h"

#include <epoxy/gl.h>

namespace eng::sdl {

namespace {

// ES fragment shaders have no default precision for floats, so that header must set one.
const char* Header(GlDialect dialect) {
    return dialect == GlDialect::Es30 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                      : "#version 330 core\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The buffer holds at least one byte even when GL reports no log. GL's length counts the
    // terminator, which is trimmed below with trailing newlines.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, GlDialect dialect, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* parts[] = {Header(dialect), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader, so it is read before the shader is deleted.
    error =
        std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(GlDialect dialect, const char* vertexSource,
                                                    const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, dialect, vertexSource, error);
    if (!vertex) return nullptr;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, dialect, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them with the program, so neither path below
    // has to.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader program: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace eng::sdl
