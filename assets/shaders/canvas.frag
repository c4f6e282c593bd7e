uniform sampler2D picture;

in vec2 vUv;
in vec4 vColor;
flat in vec2 vRamp;

out vec4 fragment;

void main() {
#ifdef PLAIN
    fragment = vColor;
#else
    // The bias keeps to the sharper of two mipmaps. The ramp turns a glyph's distance field into coverage.
    fragment = clamp(texture(picture, vUv, -0.6) * vRamp.x + vRamp.y, 0.0, 1.0) * vColor;
#endif
}
