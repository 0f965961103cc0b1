/*
 * Builds a GL program from one GLSL file that holds both stages, and sets its uniforms. The
 * constructor reads the source, compiles it twice, links it and ties the samplers to fixed texture
 * units. The Set overloads share Locate's cache and write to whichever program is in use, so Use
 * must come first.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine::gl {
namespace {

/// What the player reads when a shipped shader is damaged.
constexpr std::string_view kRestore = "restore the assets folder and run ./play";

/// The driver's report, on one line.
std::string Trimmed(std::string_view problem) {
  // For a blank report the search gives npos, which wraps to 0 when 1 is added and leaves an empty
  // line.
  std::string line(problem.substr(0, problem.find_last_not_of(" \n") + 1));
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

// The version line has to stand first in the source, so the stage's macros and the caller's
// defines follow it. VERTEX is defined for the vertex stage alone, and VARYING turns into out
// there and in for the fragment stage.
void Attach(GLuint program, GLenum stage, const std::string& body, const std::string& file) {
  const char* pieces[] = {
      "#version 300 es\nprecision highp float;\n",
      stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n",
      body.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char problem[512] = "";
  glGetShaderInfoLog(shader, sizeof(problem), nullptr, problem);
  glAttachShader(program, shader);
  // An attached shader is only marked here, and lives on until the program lets go of it.
  glDeleteShader(shader);
  if (!compiled) {
    throw DamagedFile(
        fmt::format("The shader {} does not compile ({}); {}", file, Trimmed(problem), kRestore));
  }
}

}  // namespace

Program::Program(std::string_view name, const std::vector<std::string_view>& defines) {
  const std::string path = fmt::format("Shaders/{}", name);
  const std::optional<std::string> file = resources::Find(path, ".glsl");
  const std::optional<std::string> source = file ? files::Read(*file) : std::nullopt;
  if (!source) {
    throw DamagedFile(fmt::format("The shader {}.glsl is missing; {}", path, kRestore));
  }
  std::string body;
  for (const std::string_view define : defines) body += fmt::format("#define {}\n", define);
  // Restarts the count, so that the driver's messages give line numbers of the file itself, not
  // shifted by the lines put before it.
  body += "#line 1\n" + *source;

  name_ = glCreateProgram();
  Attach(name_, GL_VERTEX_SHADER, body, *file);
  Attach(name_, GL_FRAGMENT_SHADER, body, *file);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char problem[512] = "";
    glGetProgramInfoLog(name_, sizeof(problem), nullptr, problem);
    throw DamagedFile(
        fmt::format("The shader {} does not link ({}); {}", *file, Trimmed(problem), kRestore));
  }
  // glUniform1i writes to the program in use, so this has to precede the loop.
  Use();
  int unit = 0;
  // The order must match the Unit enum: uShadowMap gets 2, as Unit::ShadowMap is.
  for (const char* sampler : {"uTexture", "uLightmap", "uShadowMap", "uPanorama"}) {
    glUniform1i(Locate(sampler), unit++);
  }
}

void Program::Use() const { glUseProgram(name_); }

int Program::Locate(const char* uniform) {
  const auto [entry, added] = locations_.try_emplace(uniform);
  // A uniform the program lacks is cached as -1, which GL ignores when it is set, so variants may
  // leave some out.
  if (added) entry->second = glGetUniformLocation(name_, uniform);
  return entry->second;
}

void Program::Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }
void Program::Set(const char* uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }

void Program::Set(const char* uniform, const Mat4& value) {
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

// `values` must not be empty, as its first element is addressed.
void Program::Set(const char* uniform, std::span<const Vec3> values) {
  glUniform3fv(Locate(uniform), values.size(), &values[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
  glUniform4fv(Locate(uniform), values.size(), &values[0].x);
}

}  // namespace engine::gl
