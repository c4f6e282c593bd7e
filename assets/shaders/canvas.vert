layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 ramp;

uniform vec2 screenSize;

out vec2 vUv;
out vec4 vColor;
flat out vec2 vRamp;

void main() {
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vRamp = ramp;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
