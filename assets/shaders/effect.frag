// Colours are premultiplied, so one draw both covers (alpha kept) and adds light (alpha lowered).
uniform sampler2D atlas;

centroid in vec2 texturePoint;
in vec4 tint;
out vec4 pixel;

void main() {
    pixel = tint * texture(atlas, texturePoint);
}
