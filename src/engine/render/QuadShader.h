#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// The program that draws a batch. It is compiled with only the features that the batch uses, because on a machine
/// without a graphics card every instruction is paid for at every pixel. It dies with its graphics context.
class QuadShader {
public:
    struct Features {
        bool textured = false;
        bool recoloured = false;
        bool masked = false;

        friend auto operator<=>(const Features&, const Features&) = default;
    };

    /// The numbers of the vertex attributes, and of the texture units.
    enum Attribute : unsigned { Position, Texel, Tint };
    enum Unit : unsigned { PictureUnit, MaskUnit };

    explicit QuadShader(Features features);

    /// `projection` leads from the target's pixels to the driver's square from -1 to 1.
    void use(const Matrix& projection, const TexturePage* page, const DrawList::Effects& effects) const;

private:
    void setMask(const DrawList::Mask& mask) const;

    unsigned _program;
    int _projection;
    int _texelSize;
    int _recolour;
    int _toMask;
    int _maskArea;
};

} // namespace engine
