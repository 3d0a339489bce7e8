#version 440

// The ink as painted (premultiplied), faded by the item's opacity; the
// pipeline's blend state does the multiplying with what lies beneath.

layout(location = 0) in vec2 texCoord;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D ink;

void main()
{
    fragColor = texture(ink, texCoord) * qt_Opacity;
}
