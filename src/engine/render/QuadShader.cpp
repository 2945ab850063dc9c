/*
 * Builds and drives the GL program that draws a batch's quads. The features asked for become
 * `#define` lines in front of one shared fragment source, so the steps a batch doesn't use are
 * left out of its program. The constructor compiles, links and looks up the uniforms once; `use`
 * then makes the program current and sets what varies between batches. Picture and mask
 * coordinates both reach the shader scaled to the page's size.
 */
#include "engine/render/QuadShader.h"

#include "engine/render/TexturePage.h"

#include <GLES2/gl2.h>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// The mask coordinate comes from the vertex's position, not its texel, so the mask lies across the
// target however the picture is mapped onto the quad.
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
uniform mat3 projection;
uniform mat3 toMask;
uniform vec2 texelSize;
varying vec2 inPicture;
varying vec2 inMask;
varying vec4 colour;

void main() {
    gl_Position = vec4((projection * vec3(position, 1.0)).xy, 0.0, 1.0);
    inPicture = texel * texelSize;
    inMask = (toMask * vec3(position, 1.0)).xy;
    colour = tint;
})";

// Colours stay premultiplied throughout, so the mask's alpha scales all four channels. Recolouring
// clamps the channels to the opacity, except at zero opacity, where they may reach 1.
constexpr const char* FRAGMENT_SOURCE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec4 recolour[3];
uniform vec4 maskArea;
varying vec2 inPicture;
varying vec2 inMask;
varying vec4 colour;

void main() {
    vec4 result = colour;
#ifdef TEXTURED
    result *= texture2D(picture, inPicture);
#endif
#ifdef RECOLOURED
    // The colour is premultiplied, so the constant column is multiplied by the opacity as it should be.
    result.rgb = vec3(dot(recolour[0], result), dot(recolour[1], result), dot(recolour[2], result));
    result.rgb = clamp(result.rgb, 0.0, result.a > 0.0 ? result.a : 1.0);
#endif
#ifdef MASKED
    vec2 inside = step(maskArea.xy, inMask) * step(inMask, maskArea.zw);
    result *= texture2D(mask, inMask).a * inside.x * inside.y;
#endif
    gl_FragColor = result;
})";

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint build(QuadShader::Features features) {
    const auto define = [](bool wanted, const std::string& name) { return wanted ? "#define " + name + "\n" : ""; };
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VERTEX_SOURCE);
    attach(program, GL_FRAGMENT_SHADER,
           define(features.textured, "TEXTURED") + define(features.recoloured, "RECOLOURED") +
               define(features.masked, "MASKED") + FRAGMENT_SOURCE);
    // Attribute numbers take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, QuadShader::Position, "position");
    glBindAttribLocation(program, QuadShader::Texel, "texel");
    glBindAttribLocation(program, QuadShader::Tint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A source that failed to compile also ends here, since the program then cannot link.
    if (linked == GL_FALSE) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string{"the graphics driver refused a shader: "} + reason.data());
    }
    return program;
}

// GLES2 takes matrices column by column and cannot transpose them, so the translation goes last.
void setMatrix(GLint uniform, const Matrix& m) {
    const std::array<float, 9> columns{m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
    glUniformMatrix3fv(uniform, 1, GL_FALSE, columns.data());
}

/// From a page's pixels to the driver's texture coordinates.
Matrix normalising(const TexturePage& page) {
    return Matrix::scaling(1 / page.area().width, 1 / page.area().height);
}

} // namespace

QuadShader::QuadShader(Features features)
    : _program(build(features)), _projection(glGetUniformLocation(_program, "projection")),
      _texelSize(glGetUniformLocation(_program, "texelSize")), _recolour(glGetUniformLocation(_program, "recolour")),
      _toMask(glGetUniformLocation(_program, "toMask")), _maskArea(glGetUniformLocation(_program, "maskArea")) {
    // `glUniform` calls write to the current program. A uniform that these features leave out has
    // location -1, which GL ignores.
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "picture"), PictureUnit);
    glUniform1i(glGetUniformLocation(_program, "mask"), MaskUnit);
}

void QuadShader::use(const Matrix& projection, const TexturePage* page, const DrawList::Effects& effects) const {
    glUseProgram(_program);
    setMatrix(_projection, projection);
    if (page) {
        const Matrix scale = normalising(*page);
        // On a page 512 wide, texel 256 becomes 0.5.
        glUniform2f(_texelSize, scale.a, scale.d);
    }
    if (effects.recolour)
        glUniform4fv(_recolour, 3, effects.recolour->rows.front().data());
    if (effects.mask)
        setMask(*effects.mask);
}

// Scales the mask's rectangle and its matrix alike, so that the shader can compare them. On a 200
// by 100 page, texels from (50, 20) to (150, 60) give the area 0.25, 0.2, 0.75, 0.6, outside which
// nothing is drawn.
void QuadShader::setMask(const DrawList::Mask& mask) const {
    const Matrix scale = normalising(*mask.page);
    const Rect area = scale.apply(mask.texels);
    setMatrix(_toMask, scale * mask.toTexel);
    glUniform4f(_maskArea, area.x, area.y, area.right(), area.bottom());
}

} // namespace engine
